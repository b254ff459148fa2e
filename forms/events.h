// What a host reports. It only translates: what an event means is decided in this layer.
#pragma once

#include <variant>

#include "forms/geometry.h"

namespace forms {

enum class MouseButton { left, other };
enum class Key { space, enter, tab, other };

struct PointerMoved {
  Point at;
};
struct PointerPressed {
  Point at;
  MouseButton button = MouseButton::left;
};
struct PointerReleased {
  Point at;
  MouseButton button = MouseButton::left;
};
struct KeyPressed {
  Key key = Key::other;
  bool shift = false;
  bool repeat = false;  // the key was down already
};
struct KeyReleased {
  Key key = Key::other;
};
// The window has lost the pointer or the keyboard focus.
struct InputLost {};
// The window has to be painted anew, and this is its size now.
struct Exposed {
  Size size;
};
// The desktop asks for the window to be closed.
struct Closed {};

using Event = std::variant<PointerMoved, PointerPressed, PointerReleased, KeyPressed, KeyReleased,
                           InputLost, Exposed, Closed>;

}  // namespace forms
