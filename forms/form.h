#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "forms/dirty_region.h"
#include "forms/host.h"
#include "forms/input.h"

namespace forms {

class Control;
class Timer;

// The full-screen window and its event loop. A program derives from it, with its controls as
// members.
class Form {
 public:
  struct Layout {
    Text caption{};
    Colour back_colour{};
    Place design_area{};
    Text typeface{};
    Font font{};
  };

  Form(Host& host, Layout layout);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  virtual ~Form() = default;

  // Raises Load, then opens the window.
  void show();
  // One round of the event loop: waits, raises the events that are due, and paints what changed.
  void turn();
  // Ends the program: no further event is raised.
  void end() { ended_ = true; }
  bool ended() const { return ended_; }

  std::function<void()> on_load;

  // For the controls and for `Input`.
  Host& host() const { return host_; }
  const Scale& scale() const { return scale_; }
  Rect area() const { return area_; }
  ScreenFont screen_font(const std::optional<Font>& font) const;
  void add(Control& control, const Control* container);
  void add(Timer& timer) { timers_.push_back(&timer); }
  std::span<Control* const> controls() const { return controls_; }
  Control* control_at(Point point) const;
  void invalidate(Rect area) { dirty_.add(area); }

 private:
  std::optional<std::chrono::milliseconds> time_to_next_tick() const;
  void handle(auto input_event) { input_.handle(input_event); }
  void handle(Exposed event);
  void handle(Closed /*event*/) { end(); }
  void paint();
  void paint(Canvas& canvas, Rect area) const;

  Host& host_;
  Layout layout_;
  Scale scale_;
  Rect area_;
  std::vector<Control*> controls_;  // the topmost first
  std::vector<Timer*> timers_;
  DirtyRegion dirty_;
  Input input_{*this};
  bool ended_ = false;
};

}  // namespace forms
