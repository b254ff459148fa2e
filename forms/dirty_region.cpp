#include "forms/dirty_region.h"

#include <algorithm>

namespace forms {

void DirtyRegion::add(Rect area) {
  if (area.empty()) return;
  const auto overlaps = [&area](Rect other) { return !intersection(area, other).empty(); };
  // Each one swallowed may make the area reach one that it missed before.
  for (auto other = std::ranges::find_if(areas_, overlaps); other != areas_.end();
       other = std::ranges::find_if(areas_, overlaps)) {
    area = bounding_box(area, *other);
    areas_.erase(other);
  }
  areas_.push_back(area);
}

}  // namespace forms
