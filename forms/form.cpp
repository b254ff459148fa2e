/*
 * Drives the window's event loop. `show` raises Load, opens the window and paints it once; each
 * `turn` then waits for events or the nearest timer deadline, passes the events on, lets the
 * timers tick and paints the areas that were invalidated. Handlers may change which buttons are
 * usable, so the input is settled after each event and each timer. Controls and timers are held as
 * plain pointers, which have to stay valid as long as the loop runs.
 */
#include "forms/form.h"

#include <algorithm>

#include "forms/control.h"
#include "forms/timer.h"

namespace forms {
namespace {

// Its letters are as wide as those of Times New Roman; what a host picks by itself may not be.
constexpr const char* stand_in_typeface = "Liberation Serif";

// Of pointer moves that have queued up in a row, only the last is worth painting.
std::vector<Event> with_moves_merged(const std::vector<Event>& events) {
  const auto is_move = [](const Event& event) {
    return std::holds_alternative<PointerMoved>(event);
  };
  std::vector<Event> merged;
  for (const Event& event : events) {
    // Only neighbours merge: move, move, press, move keeps the second move, the press and the last
    // move, so a press still follows the move before it.
    if (is_move(event) && !merged.empty() && is_move(merged.back())) merged.pop_back();
    merged.push_back(event);
  }
  return merged;
}

}  // namespace

Form::Form(Host& host, Layout layout)
    : host_(host),
      layout_(std::move(layout)),
      scale_(host.screen(), layout_.design_area),
      area_(whole(host.screen().size)) {
  if (!host.has_typeface(layout_.typeface)) layout_.typeface = stand_in_typeface;
}

void Form::show() {
  if (on_load) on_load();
  // Load may have disabled or hidden buttons, so the first focus is chosen after it and before the
  // first painting.
  input_.settle();
  host_.open_window(layout_.caption);
  invalidate(area_);
  paint();
  // A slow start must not come out of the first interval.
  for (Timer* timer : timers_) timer->rewind();
}

void Form::turn() {
  for (const Event& event : with_moves_merged(host_.wait(time_to_next_tick()))) {
    std::visit([this](auto what) { handle(what); }, event);
    // The rest of the batch, the timers and the painting are dropped once the program has ended.
    if (ended_) return;
    input_.settle();
  }
  for (Timer* timer : timers_) {
    timer->tick_if_due();
    if (ended_) return;
    input_.settle();
  }
  paint();
}

ScreenFont Form::screen_font(const std::optional<Font>& font) const {
  const auto [points, bold, italic] = font.value_or(layout_.font);
  return {layout_.typeface, scale_.font_pixels(points), bold, italic};
}

void Form::add(Control& control, const Control* container) {
  // A control goes directly in front of its container and so lies above it. Without a container
  // the search runs to the end, and the control goes below all earlier ones: A, then B, then C
  // inside A gives C, A, B.
  controls_.insert(std::ranges::find(controls_, container), &control);
}

Control* Form::control_at(Point point) const {
  if (!area_.contains(point)) return nullptr;
  const auto hit = std::ranges::find_if(controls_, [point](const Control* control) {
    return control->visible() == True && control->unclipped().contains(point);
  });
  return hit != controls_.end() ? *hit : nullptr;
}

std::optional<std::chrono::milliseconds> Form::time_to_next_tick() const {
  std::optional<Time> next;
  for (const Timer* timer : timers_) {
    const std::optional<Time> deadline = timer->deadline();
    if (deadline && (!next || *deadline < *next)) next = deadline;
  }
  if (!next) return std::nullopt;
  // Rounded up, since 1,200 microseconds cut to 1 ms could end the wait before the deadline. A
  // deadline already past gives 0.
  return std::chrono::ceil<std::chrono::milliseconds>(std::max(*next - host_.now(), Time{0}));
}

void Form::handle(Exposed event) {
  area_ = whole(event.size);
  invalidate(area_);
}

void Form::paint() {
  std::vector<Rect> areas = dirty_.take();
  for (Rect& area : areas) area = intersection(area, area_);
  std::erase_if(areas, std::mem_fn(&Rect::empty));
  if (areas.empty()) return;
  Canvas& canvas = host_.canvas();
  for (const Rect area : areas) paint(canvas, area);
  host_.present(areas);
}

void Form::paint(Canvas& canvas, Rect area) const {
  canvas.clip(area);
  canvas.fill(area, layout_.back_colour);
  // From the bottom up, so that higher controls cover lower ones.
  for (auto control = controls_.rbegin(); control != controls_.rend(); ++control) {
    const Rect part = intersection(area, (*control)->unclipped());
    if ((*control)->visible() == False || part.empty()) continue;
    canvas.clip(part);
    (*control)->paint(canvas);
  }
  input_.paint_drag_image(canvas, area);
}

}  // namespace forms
