#include "forms/timer.h"

#include "forms/form.h"

namespace forms {

Timer::Timer(Form& form, const Layout& layout)
    : host_(form.host()), interval_(layout.interval), deadline_(host_.now() + interval_) {
  form.add(*this);
}

void Timer::set_enabled(Truth enabled) {
  if (enabled == this->enabled()) return;
  deadline_ = enabled == True ? std::optional(host_.now() + interval_) : std::nullopt;
}

void Timer::rewind() {
  if (deadline_) deadline_ = host_.now() + interval_;
}

void Timer::tick_if_due() {
  const Time now = host_.now();
  if (!deadline_ || now < *deadline_) return;
  // Each deadline follows from the last, so lateness doesn't add up. After a stall, though, the
  // ticks that were missed are dropped: the pupil couldn't use that time.
  *deadline_ += interval_;
  if (*deadline_ <= now) rewind();
  if (on_timer) on_timer();
}

}  // namespace forms
