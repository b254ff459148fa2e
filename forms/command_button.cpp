/*
 * Paints a push button from the outside in: each frame returns the area left inside it, which the
 * next step fills or marks.
 */
#include "forms/command_button.h"

#include "forms/drawing.h"
#include "forms/form.h"

namespace forms {

CommandButton::CommandButton(Form& form, const Layout& layout)
    : Control(form, layout.place, layout.tab_index, layout.visible),
      caption_(layout.caption),
      font_(form.screen_font(layout.font)),
      back_colour_(layout.back_colour),
      inherits_focus_(layout.inherits_focus) {}

void CommandButton::paint(Canvas& canvas) const {
  Rect face = bounds();
  if (focused_) face = draw_outline(canvas, face, line(), system_colour::button_text);
  face = (pressed_ ? draw_sunken_frame : draw_raised_frame)(canvas, face, line());
  canvas.fill(face, back_colour_);
  if (focused_) draw_focus_mark(canvas, face.inset(2 * line()), line());

  // Centred on the whole button, not on `face`, which the focus outline makes smaller; so the
  // caption moves only when the button is pressed.
  Rect text = centred(canvas.measure(font_, caption_), bounds());
  if (pressed_) text = text.moved({line(), line()});
  canvas.draw_text(text.corner(), font_,
                   enabled_ == True ? system_colour::button_text : system_colour::grey_text,
                   caption_);
}

}  // namespace forms
