// Points, sizes and rectangles in pixels, measured from the window's top-left corner.
#pragma once

#include <algorithm>

namespace forms {

struct Point {
  int x = 0;
  int y = 0;

  bool operator==(const Point&) const = default;
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
};

struct Size {
  int width = 0;
  int height = 0;

  bool operator==(const Size&) const = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  bool operator==(const Rect&) const = default;

  // The first column and the first row outside the rectangle.
  constexpr int right() const { return left + width; }
  constexpr int bottom() const { return top + height; }

  constexpr Point corner() const { return {left, top}; }
  constexpr Size size() const { return {width, height}; }
  // A negative width or height counts as empty too; `intersection` and `inset` can return such
  // rectangles.
  constexpr bool empty() const { return width <= 0 || height <= 0; }

  // The right and bottom edges are outside: a rectangle from 0 with width 10 holds column 9 but
  // not 10, so of two that touch only one contains a given point.
  constexpr bool contains(Point point) const {
    return point.x >= left && point.x < right() && point.y >= top && point.y < bottom();
  }
  constexpr Rect moved(Point by) const { return {left + by.x, top + by.y, width, height}; }
  constexpr Rect inset(int by) const {
    return {left + by, top + by, width - 2 * by, height - 2 * by};
  }
};

constexpr Rect whole(Size size) { return {0, 0, size.width, size.height}; }

// `bottom_right` is the first point outside. Nothing is clamped, so swapped corners give negative
// sizes.
constexpr Rect between(Point top_left, Point bottom_right) {
  return {top_left.x, top_left.y, bottom_right.x - top_left.x, bottom_right.y - top_left.y};
}

// Rectangles that don't meet give an empty result: columns 0 to 9 and 20 to 24 make left 20 and
// width 10 - 20 = -10.
constexpr Rect intersection(Rect a, Rect b) {
  return between({std::max(a.left, b.left), std::max(a.top, b.top)},
                 {std::min(a.right(), b.right()), std::min(a.bottom(), b.bottom())});
}

// An empty rectangle isn't skipped; its position still stretches the box.
constexpr Rect bounding_box(Rect a, Rect b) {
  return between({std::min(a.left, b.left), std::min(a.top, b.top)},
                 {std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())});
}

constexpr Rect centred(Size size, Rect within) {
  return {within.left + (within.width - size.width) / 2,
          within.top + (within.height - size.height) / 2, size.width, size.height};
}

}  // namespace forms
