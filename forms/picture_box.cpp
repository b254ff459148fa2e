#include "forms/picture_box.h"

#include "forms/drawing.h"

namespace forms {

PictureBox::PictureBox(Form& form, const Layout& layout)
    : Control(form, layout.place, layout.tab_index, True, layout.container) {
  if (layout.picture.plain.empty()) return;
  image_ = fit_picture(layout.picture, room().size(), system_colour::button_face);
}

void PictureBox::paint(Canvas& canvas) const {
  canvas.fill(draw_sunken_frame(canvas, bounds(), line()), system_colour::button_face);
  if (!image_.pixels.empty()) canvas.put_pixels(centred(image_.size, room()).corner(), image_);
}

// As much of the inner area as shows, so that a container cuts nothing off the picture.
Rect PictureBox::room() const { return intersection(inside_frame(bounds(), line()), unclipped()); }

}  // namespace forms
