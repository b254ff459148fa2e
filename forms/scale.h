// From the layout's twips and points to the screen's pixels.
#pragma once

#include "forms/geometry.h"
#include "forms/values.h"

namespace forms {

inline constexpr int plain_dpi = 96;

struct Screen {
  Size size;
  int dpi = plain_dpi;  // as the desktop is set, not as the glass measures
};

class Scale {
 public:
  // The desktop's scale, but no larger than lets `design_area` fit the screen, and never below 1.
  Scale(Screen screen, Place design_area);

  Rect pixels(Place place) const;
  int font_pixels(double points) const;
  // The thickness of a fine line.
  int line() const { return dpi_ / plain_dpi; }

 private:
  int pixels(int twips) const;

  int dpi_;
};

}  // namespace forms
