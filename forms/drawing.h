// Frames and captions, made of the canvas's operations.
#pragma once

#include <string_view>

#include "forms/canvas.h"

namespace forms {

// Each frame lies just inside `area`, and returns what it leaves of it. `line` is the thickness of
// one edge; the sunken and the raised frame have two.
Rect draw_outline(Canvas& canvas, Rect area, int line, Colour colour);
Rect draw_sunken_frame(Canvas& canvas, Rect area, int line);
Rect draw_raised_frame(Canvas& canvas, Rect area, int line);
constexpr Rect inside_frame(Rect area, int line) { return area.inset(2 * line); }

void draw_focus_mark(Canvas& canvas, Rect area, int line);

// Draws `caption` from the top of `area` down, wrapped at blanks, each line centred. Fonts differ
// by a few pixels from host to host, so a line that is just too wide isn't broken: its blanks give
// way, by up to half their width.
void draw_caption(Canvas& canvas, Rect area, const ScreenFont& font, Colour colour,
                  std::string_view caption);

}  // namespace forms
