// The kinds of value that the properties of a control hold.
#pragma once

#include <cstdint>
#include <string>

namespace forms {

enum Truth : std::int16_t { False = 0, True = -1 };

using Text = std::string;  // UTF-8

struct Colour {
  std::uint32_t bgr = 0;  // 0x00BBGGRR

  bool operator==(const Colour&) const = default;
  constexpr std::uint8_t red() const { return static_cast<std::uint8_t>(bgr); }
  constexpr std::uint8_t green() const { return static_cast<std::uint8_t>(bgr >> 8); }
  constexpr std::uint8_t blue() const { return static_cast<std::uint8_t>(bgr >> 16); }
};

// The system's colours are fixed, so that no desktop theme can make the exercise unreadable.
namespace system_colour {
inline constexpr Colour window_text{0x000000};
inline constexpr Colour button_text{0x000000};
inline constexpr Colour grey_text{0x808080};
inline constexpr Colour button_face{0xF0F0F0};
inline constexpr Colour highlight{0xD77800};
inline constexpr Colour bright_edge{0xFFFFFF};
inline constexpr Colour light_edge{0xE3E3E3};
inline constexpr Colour shadow{0xA0A0A0};
inline constexpr Colour dark_shadow{0x696969};
}  // namespace system_colour

// A size and style of the form's typeface.
struct Font {
  double points = 0;
  bool bold = false;
  bool italic = false;
};

// Where the layout puts a control: twips, from the corner of its container's inner area.
struct Place {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

}  // namespace forms
