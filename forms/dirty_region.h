#pragma once

#include <utility>
#include <vector>

#include "forms/geometry.h"

namespace forms {

// What has to be painted again, as rectangles that don't overlap.
class DirtyRegion {
 public:
  void add(Rect area);
  std::vector<Rect> take() { return std::exchange(areas_, {}); }

 private:
  std::vector<Rect> areas_;
};

}  // namespace forms
