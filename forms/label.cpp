/*
 * Paints a label through one routine, `paint_at`, for both its own place and the image that
 * follows the pointer, so the two look alike.
 */
#include "forms/label.h"

#include "forms/drawing.h"
#include "forms/form.h"

namespace forms {

Label::Label(Form& form, const Layout& layout)
    : Control(form, layout.place, layout.tab_index, layout.visible),
      caption_(layout.caption),
      font_(form.screen_font(layout.font)),
      fore_colour_(layout.fore_colour),
      back_colour_(layout.back_colour),
      drag_mode_(layout.drag_mode) {}

// The outline sets the image off from labels of its own colour.
void Label::paint_drag_image(Canvas& canvas, Rect area) const {
  // The outline has to come second, or the background would cover it.
  paint_at(canvas, area);
  draw_outline(canvas, area, line(), system_colour::dark_shadow);
}

void Label::paint_at(Canvas& canvas, Rect area) const {
  if (back_colour_) canvas.fill(area, *back_colour_);
  draw_caption(canvas, area, font_, fore_colour_, caption_);
}

}  // namespace forms
