#pragma once

#include <windows.h>

#include <map>

#include "forms/canvas.h"
#include "forms/owned.h"

namespace win32_host {

// Draws into a back buffer, so that the window never shows a half-painted control.
class GdiCanvas final : public forms::Canvas {
 public:
  GdiCanvas();

  int dpi() const;
  bool has_typeface(const forms::Text& name) const;
  // Takes a new back buffer in the colours of `window`.
  void resize(HDC window, forms::Size size);
  void copy_to(HDC window, forms::Rect area) const;

  void clip(forms::Rect area) override;
  void fill(forms::Rect area, forms::Colour colour) override;
  forms::Size measure(const forms::ScreenFont& font, std::string_view line) override;
  void draw_text(forms::Point corner, const forms::ScreenFont& font, forms::Colour colour,
                 std::string_view line) override;
  void put_pixels(forms::Point corner, const forms::Image& image) override;

 private:
  void use(const forms::ScreenFont& font);

  std::map<forms::ScreenFont, forms::Owned<HFONT__, DeleteObject>> fonts_;
  forms::Owned<HBITMAP__, DeleteObject> buffer_;
  forms::Owned<HDC__, DeleteDC> context_;  // last: what is selected into it can't be deleted
};

}  // namespace win32_host
