#pragma once

#include <optional>
#include <vector>

#include "forms/canvas.h"
#include "forms/events.h"

namespace forms {

class CommandButton;
class Form;
class Label;

// Turns the pointer and the keys into drags, clicks and moves of the focus. One gesture runs at a
// time: while the pointer holds a label or a button, the keys do nothing.
class Input {
 public:
  explicit Input(Form& form) : form_(form) {}

  void handle(PointerMoved event);
  void handle(PointerPressed event);
  void handle(PointerReleased event);
  void handle(KeyPressed event);
  void handle(KeyReleased event);
  void handle(InputLost event);

  // Takes the focus and any press away from a button that a handler has disabled or hidden.
  void settle();

  void paint_drag_image(Canvas& canvas, Rect area) const;

 private:
  struct Drag {
    const Label* source;
    Point grip;  // where the pointer holds the image
    Rect image;
  };
  enum class Holder { pointer, space_bar };
  struct Press {
    CommandButton* button;
    Holder holder;
  };

  // The press that is under way, if it is `holder`'s.
  const Press* held_by(Holder holder) const {
    return press_ && press_->holder == holder ? &*press_ : nullptr;
  }
  void begin_press(CommandButton& button, Holder holder);
  void end_gesture();

  std::vector<CommandButton*> tab_order() const;
  void set_focus(CommandButton* button);
  void tab(bool backwards);

  Form& form_;
  std::optional<Drag> drag_;
  std::optional<Press> press_;
  CommandButton* focus_ = nullptr;
};

}  // namespace forms
