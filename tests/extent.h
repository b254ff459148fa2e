#pragma once

#include <optional>

#include "forms/geometry.h"

namespace tests {

// The smallest rectangle around the points of `area` that `counts`; empty if there are none.
forms::Rect extent(forms::Rect area, auto counts) {
  std::optional<forms::Rect> found;
  for (int y = area.top; y < area.bottom(); ++y) {
    for (int x = area.left; x < area.right(); ++x) {
      const forms::Rect dot{x, y, 1, 1};
      if (counts(dot.corner())) found = bounding_box(found.value_or(dot), dot);
    }
  }
  return found.value_or(forms::Rect{});
}

}  // namespace tests
