/*
 * Works out a control's pixels from its twips and enters it in its form.
 */
#include "forms/control.h"

#include "forms/drawing.h"
#include "forms/form.h"

namespace forms {

Control::Control(Form& form, Place place, int tab_index, Truth visible, const Control* container)
    : form_(form),
      bounds_(form.scale().pixels(place)),
      unclipped_(bounds_),
      tab_index_(tab_index),
      visible_(visible) {
  if (container != nullptr) {
    // A contained control's place counts from inside the container's frame. What sticks out over
    // that frame stays in `bounds_` but not in `unclipped_`, the area that `change` repaints.
    const Rect inner_area = inside_frame(container->bounds(), line());
    bounds_ = bounds_.moved(inner_area.corner());
    unclipped_ = intersection(bounds_, inner_area);
  }
  form.add(*this, container);
}

int Control::line() const { return form_.scale().line(); }

void Control::invalidate(Rect area) const { form_.invalidate(area); }

}  // namespace forms
