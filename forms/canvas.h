// The few drawing operations that a host supplies; all that shows is made of these.
#pragma once

#include <compare>
#include <cstdint>
#include <string_view>
#include <vector>

#include "forms/geometry.h"
#include "forms/values.h"

namespace forms {

// A font as it is drawn on this screen.
struct ScreenFont {
  std::string_view typeface;
  int pixels = 0;  // the height of the em square
  bool bold = false;
  bool italic = false;

  // NOLINTNEXTLINE: clang-tidy 14 finds fault with the code that the compiler writes for this
  auto operator<=>(const ScreenFont&) const = default;
};

struct Image {
  Image() = default;
  explicit Image(Size extent)
      : size(extent), pixels(static_cast<std::size_t>(extent.width * extent.height)) {}

  Size size;
  std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, rows from the top down
};

class Canvas {
 public:
  Canvas() = default;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  virtual ~Canvas() = default;

  // Confines all drawing to `area`, in place of any earlier clip.
  virtual void clip(Rect area) = 0;
  virtual void fill(Rect area, Colour colour) = 0;
  virtual Size measure(const ScreenFont& font, std::string_view line) = 0;
  virtual void draw_text(Point corner, const ScreenFont& font, Colour colour,
                         std::string_view line) = 0;
  virtual void put_pixels(Point corner, const Image& image) = 0;
};

}  // namespace forms
