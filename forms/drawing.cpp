/*
 * Builds the frames, focus marks and captions of controls from plain fills and runs of text. A
 * frame is two edges, one inside the other, and each edge returns the area within it for whatever
 * comes next. A caption is split at its blanks, line by line, and a line slightly too wide is set
 * with narrower blanks rather than broken.
 */
#include "forms/drawing.h"

#include <algorithm>

namespace forms {
namespace {

// The bottom and right strips are filled last, so their colour takes the two corners that both
// colours share.
Rect draw_edge(Canvas& canvas, Rect area, int line, Colour top_left, Colour bottom_right) {
  canvas.fill({area.left, area.top, area.width, line}, top_left);
  canvas.fill({area.left, area.top, line, area.height}, top_left);
  canvas.fill({area.left, area.bottom() - line, area.width, line}, bottom_right);
  canvas.fill({area.right() - line, area.top, line, area.height}, bottom_right);
  return area.inset(line);
}

int blanks_in(std::string_view line) { return static_cast<int>(std::ranges::count(line, ' ')); }

// How much narrower `line` may be set than it measures.
int give(Canvas& canvas, const ScreenFont& font, std::string_view line) {
  // Half of each blank: three blanks of 5 pixels can give 3 * 5 / 2 = 7.
  return blanks_in(line) * canvas.measure(font, " ").width / 2;
}

// As many words from the start of `text` as fit into `width`, and at least one.
std::string_view first_line(Canvas& canvas, const ScreenFont& font, std::string_view text,
                            int width) {
  // Drops the last word, with the blank before it, until the rest fits. Without a blank left, the
  // text is returned however wide it is.
  while (blanks_in(text) > 0 &&
         canvas.measure(font, text).width - give(canvas, font, text) > width) {
    text = text.substr(0, text.rfind(' '));
  }
  return text;
}

// Draws `line` word by word, its blanks `squeeze` pixels narrower in all.
void draw_squeezed(Canvas& canvas, Point corner, const ScreenFont& font, Colour colour,
                   std::string_view line, int squeeze) {
  for (std::size_t start = 0; start < line.size();) {
    const std::string_view before = line.substr(0, start);
    const std::string_view word = line.substr(start, line.find(' ', start) - start);
    // Each word moves left by the share of the blanks before it: a squeeze of 7 over three blanks
    // shifts the words after them by 2, 4 and 7. Multiplying first keeps the rounding from adding
    // up. `line` must contain a blank, or this divides by zero.
    const int offset =
        canvas.measure(font, before).width - squeeze * blanks_in(before) / blanks_in(line);
    canvas.draw_text({corner.x + offset, corner.y}, font, colour, word);
    start += word.size() + 1;
  }
}

}  // namespace

Rect draw_outline(Canvas& canvas, Rect area, int line, Colour colour) {
  return draw_edge(canvas, area, line, colour, colour);
}

Rect draw_sunken_frame(Canvas& canvas, Rect area, int line) {
  area = draw_edge(canvas, area, line, system_colour::shadow, system_colour::bright_edge);
  return draw_edge(canvas, area, line, system_colour::dark_shadow, system_colour::light_edge);
}

Rect draw_raised_frame(Canvas& canvas, Rect area, int line) {
  area = draw_edge(canvas, area, line, system_colour::bright_edge, system_colour::dark_shadow);
  return draw_edge(canvas, area, line, system_colour::light_edge, system_colour::shadow);
}

void draw_focus_mark(Canvas& canvas, Rect area, int line) {
  const auto dot = [&](int x, int y) {
    canvas.fill({x, y, line, line}, system_colour::button_text);
  };
  for (int x = area.left; x + line <= area.right(); x += 2 * line) {
    dot(x, area.top);
    dot(x, area.bottom() - line);
  }
  for (int y = area.top; y + line <= area.bottom(); y += 2 * line) {
    dot(area.left, y);
    dot(area.right() - line, y);
  }
}

void draw_caption(Canvas& canvas, Rect area, const ScreenFont& font, Colour colour,
                  std::string_view caption) {
  for (int top = area.top; !caption.empty() && top < area.bottom();) {
    const std::string_view line = first_line(canvas, font, caption, area.width);
    const Size size = canvas.measure(font, line);
    // In a width of 100, a line of 106 that can give 7 was kept whole, and is now squeezed by 6. A
    // single word that is too wide has no blanks to narrow.
    if (size.width > area.width && blanks_in(line) > 0) {
      draw_squeezed(canvas, {area.left, top}, font, colour, line, size.width - area.width);
    } else {
      canvas.draw_text({centred(size, area).left, top}, font, colour, line);
    }
    top += size.height;
    // Skips the blank at the break as well; the last line has none, hence the minimum.
    caption.remove_prefix(std::min(line.size() + 1, caption.size()));
  }
}

}  // namespace forms
