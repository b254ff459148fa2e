#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "forms/host.h"

namespace forms {

class Form;

// Ticks once an interval while it is enabled, which it is from the start.
class Timer {
 public:
  struct Layout {
    std::chrono::milliseconds interval{};
  };

  Timer(Form& form, const Layout& layout);
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  Truth enabled() const { return deadline_ ? True : False; }
  void set_enabled(Truth enabled);

  // When the next tick is due; none while the timer is disabled.
  std::optional<Time> deadline() const { return deadline_; }
  // Begins the running interval anew.
  void rewind();
  void tick_if_due();

  std::function<void()> on_timer;

 private:
  const Host& host_;
  Time interval_;
  std::optional<Time> deadline_;
};

}  // namespace forms
