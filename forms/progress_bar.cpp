/*
 * Shows a value as a fill whose width is its share of the range. `filled` is the one source of
 * that width, for painting as well as for finding what a new value changes.
 */
#include "forms/progress_bar.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "forms/drawing.h"

namespace forms {

ProgressBar::ProgressBar(Form& form, const Layout& layout)
    : Control(form, layout.place, layout.tab_index),
      min_(layout.min),
      max_(layout.max),
      value_(layout.min) {}

void ProgressBar::set_value(float value) {
  if (value < min_ || value > max_) throw std::out_of_range("a value lies outside the bar's range");
  if (value == value_) return;
  // Has to be read before `value_` changes.
  const int old_end = filled().right();
  value_ = value;
  // Only the strip between the two ends changes.
  const Rect fill = filled();
  invalidate(
      {std::min(old_end, fill.right()), fill.top, std::abs(fill.right() - old_end), fill.height});
}

void ProgressBar::paint(Canvas& canvas) const {
  canvas.fill(draw_sunken_frame(canvas, bounds(), line()), system_colour::button_face);
  canvas.fill(filled(), system_colour::highlight);
}

Rect ProgressBar::filled() const {
  Rect fill = inside_frame(bounds(), line());
  const float share = (value_ - min_) / (max_ - min_);
  // With a range of 0 to 10 and 200 pixels inside the frame, 2.5 fills 50.
  fill.width = static_cast<int>(std::lround(share * static_cast<float>(fill.width)));
  return fill;
}

}  // namespace forms
