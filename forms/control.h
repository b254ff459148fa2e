#pragma once

#include "forms/canvas.h"

namespace forms {

class Form;

// What all controls with a place on the form share. A control joins its form as it is built, and
// lies beneath those built before it, except for its own container.
class Control {
 public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control() = default;

  Truth visible() const { return visible_; }
  void set_visible(Truth visible) { change(visible_, visible); }

  int tab_index() const { return tab_index_; }
  Rect bounds() const { return bounds_; }
  // What the container leaves to be seen of the bounds.
  Rect unclipped() const { return unclipped_; }

  virtual void paint(Canvas& canvas) const = 0;

 protected:
  Control(Form& form, Place place, int tab_index, Truth visible = True,
          const Control* container = nullptr);

  Form& form() const { return form_; }
  // The thickness of a fine line on this screen.
  int line() const;
  void invalidate(Rect area) const;

  // Stores a property that shows.
  template <typename Value>
  void change(Value& property, const Value& value) {
    if (property == value) return;
    property = value;
    invalidate(unclipped_);
  }

 private:
  Form& form_;
  Rect bounds_;
  Rect unclipped_;
  int tab_index_;
  Truth visible_;
};

}  // namespace forms
