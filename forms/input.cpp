/*
 * Keeps at most one gesture, a drag or a press, and the button that has the focus. A pointer press
 * starts a gesture, moves update it, and the release ends it with a drop or a click; the space bar
 * presses the focused button in the same way, while Enter clicks at once. A gesture is ended
 * before the program's handler is called, so that the handler finds none under way. `settle` has
 * to follow the handlers, since they can make the pressed or focused button unusable.
 */
#include "forms/input.h"

#include <algorithm>

#include "forms/command_button.h"
#include "forms/form.h"
#include "forms/label.h"

namespace forms {
namespace {

void click(const CommandButton& button) {
  if (button.on_click) button.on_click();
}

}  // namespace

void Input::handle(PointerMoved event) {
  // Off the button it looks released, but the press goes on: moving back shows it pressed again.
  if (const Press* press = held_by(Holder::pointer)) {
    press->button->show_pressed(form_.control_at(event.at) == press->button);
  }
  if (!drag_) return;
  // Leaving the window cancels the drag without a drop.
  if (!form_.area().contains(event.at)) return end_gesture();
  // Both the old and the new place need painting. The grip keeps the image under the pointer: held
  // at (5, 3) with the pointer at (105, 53), its corner goes to (100, 50).
  form_.invalidate(drag_->image);
  drag_->image = whole(drag_->image.size()).moved(event.at - drag_->grip);
  form_.invalidate(drag_->image);
}

void Input::handle(PointerPressed event) {
  if (event.button != MouseButton::left) return;
  // A press by the space bar may still be under way; it ends without a click.
  end_gesture();
  Control* const control = form_.control_at(event.at);
  if (auto* button = dynamic_cast<CommandButton*>(control); button != nullptr && button->usable()) {
    set_focus(button);
    begin_press(*button, Holder::pointer);
  } else if (const auto* label = dynamic_cast<Label*>(control);
             label != nullptr && label->drag_mode() == DragMode::automatic) {
    drag_ = {label, event.at - label->bounds().corner(), label->bounds()};
    form_.invalidate(drag_->image);
  }
}

void Input::handle(PointerReleased event) {
  if (event.button != MouseButton::left) return;
  const Control* const control = form_.control_at(event.at);
  if (drag_) {
    // Refers to the label itself, so it outlives the reset of `drag_` in `end_gesture`.
    const Label& source = *drag_->source;
    end_gesture();
    const auto* target = dynamic_cast<const Label*>(control);
    if (target != nullptr && target->on_drag_drop) target->on_drag_drop(source);
  } else if (const Press* press = held_by(Holder::pointer)) {
    const CommandButton& button = *press->button;
    end_gesture();
    // A release anywhere but on the pressed button clicks nothing.
    if (control == &button) click(button);
  }
}

void Input::handle(KeyPressed event) {
  if (drag_ || held_by(Holder::pointer) != nullptr) return;
  if (event.key == Key::tab) {
    end_gesture();
    tab(event.shift);
  }
  // Stands after the Tab step, so a held Tab keeps moving the focus, while a held Enter clicks
  // once. A press found here is the space bar's.
  if (event.repeat || press_ || focus_ == nullptr) return;
  if (event.key == Key::space) begin_press(*focus_, Holder::space_bar);
  if (event.key == Key::enter) click(*focus_);
}

void Input::handle(KeyReleased event) {
  const Press* press = held_by(Holder::space_bar);
  if (event.key != Key::space || press == nullptr) return;
  const CommandButton& button = *press->button;
  end_gesture();
  click(button);
}

void Input::handle(InputLost /*event*/) { end_gesture(); }

void Input::settle() {
  if (press_ && !press_->button->usable()) end_gesture();
  if (focus_ != nullptr && focus_->usable()) return;
  const std::vector<CommandButton*> buttons = tab_order();
  // The focus passes to the first usable button in tab order that accepts it this way, or to none.
  const auto heir = std::ranges::find_if(buttons, &CommandButton::inherits_focus);
  set_focus(heir != buttons.end() ? *heir : nullptr);
}

void Input::paint_drag_image(Canvas& canvas, Rect area) const {
  if (!drag_) return;
  const Rect part = intersection(area, drag_->image);
  if (part.empty()) return;
  canvas.clip(part);
  drag_->source->paint_drag_image(canvas, drag_->image);
}

void Input::begin_press(CommandButton& button, Holder holder) {
  press_ = {&button, holder};
  button.show_pressed(true);
}

void Input::end_gesture() {
  // Needs the image's place, so it comes before the reset.
  if (drag_) form_.invalidate(drag_->image);
  if (press_) press_->button->show_pressed(false);
  drag_.reset();
  press_.reset();
}

// The buttons that can take the focus now.
std::vector<CommandButton*> Input::tab_order() const {
  std::vector<CommandButton*> buttons;
  for (Control* control : form_.controls()) {
    auto* button = dynamic_cast<CommandButton*>(control);
    if (button != nullptr && button->usable()) buttons.push_back(button);
  }
  std::ranges::sort(buttons, {}, &Control::tab_index);
  return buttons;
}

void Input::set_focus(CommandButton* button) {
  if (button == focus_) return;
  if (focus_ != nullptr) focus_->show_focused(false);
  focus_ = button;
  if (focus_ != nullptr) focus_->show_focused(true);
}

void Input::tab(bool backwards) {
  std::vector<CommandButton*> buttons = tab_order();
  if (buttons.empty()) return;
  if (backwards) std::ranges::reverse(buttons);
  // A focus that is absent from the list ends the search at `end`, as does stepping past the last
  // button; both lead to the front. With A, B, C and the focus on C, Tab gives A; backwards from
  // A, the reversed list gives C.
  auto next = std::ranges::find(buttons, focus_);
  if (next != buttons.end()) ++next;
  set_focus(next != buttons.end() ? *next : buttons.front());
}

}  // namespace forms
