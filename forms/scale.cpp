#include "forms/scale.h"

#include <algorithm>

namespace forms {
namespace {

constexpr int twips_per_inch = 1440;
constexpr int points_per_inch = 72;

}  // namespace

Scale::Scale(Screen screen, Place design_area)
    : dpi_(std::max(plain_dpi,
                    std::min({screen.dpi, screen.size.width * twips_per_inch / design_area.width,
                              screen.size.height * twips_per_inch / design_area.height}))) {}

// Edges are rounded, not sizes, so that what lines up in twips lines up in pixels.
Rect Scale::pixels(Place place) const {
  return between({pixels(place.left), pixels(place.top)},
                 {pixels(place.left + place.width), pixels(place.top + place.height)});
}

// Rounded down, so that a caption grows no faster than its label.
int Scale::font_pixels(double points) const {
  return static_cast<int>(points * dpi_ / points_per_inch);
}

int Scale::pixels(int twips) const { return (twips * dpi_ + twips_per_inch / 2) / twips_per_inch; }

}  // namespace forms
