// The exercise on the fake host, and what a pupil can do to it.
#pragma once

#include <gtest/gtest.h>

#include <array>

#include "exercise/form1.h"
#include "tests/fake_host.h"

namespace forms {

// GoogleTest finds this by the namespace of its argument, so it has to be in `forms`, where Rect
// is.
inline void PrintTo(Rect area, std::ostream* out) {
  *out << area.width << 'x' << area.height << " at " << area.left << ',' << area.top;
}

}  // namespace forms

namespace tests {

using Words = std::array<std::string, 5>;
// In the order of `slots`, from left to right.
inline const Words right_words{"rabbit", "dog", "tiger", "cow", "elephant"};
inline const Words no_words{};

enum class State { running, all_right, some_wrong, timed_out, impossible };

// An empty rectangle centred in the bounds has its corner at their middle.
inline Point middle(const Control& control) { return centred({}, control.bounds()).corner(); }

// Plays the exercise by queueing events and letting the form take its turns. The order of the
// members matters: `form` is built on `host`, and the two arrays point into `form`.
class Pupil {
 public:
  Pupil() { form.show(); }
  // Lets `arrange` prepare the host before the exercise is built.
  explicit Pupil(const auto& arrange, Screen screen = {.size = {1024, 768}})
      : host(screen), form((arrange(host), host)) {
    form.show();
  }

  void send(Event event) {
    host.queue.push_back(event);
    form.turn();
  }
  void hold(const Control& control) { send(PointerPressed{middle(control)}); }
  void release_over(const Control& control) {
    // The move comes first, as with a real mouse, which doesn't jump at the moment of release.
    send(PointerMoved{middle(control)});
    send(PointerReleased{middle(control)});
  }
  void drag(const Control& source, const Control& target) {
    hold(source);
    release_over(target);
  }
  void drag(const std::string& word, const Control& target) { drag(card(word), target); }
  void press(const Control& button) { drag(button, button); }
  void type(Key key, bool shift = false) {
    send(KeyPressed{key, shift});
    send(KeyReleased{key});
  }
  void answer(const Words& words) {
    for (std::size_t i = 0; i < words.size(); ++i) {
      // An empty word leaves its slot as it is.
      if (!words[i].empty()) drag(words[i], *slots[i]);
    }
  }
  void wait(Time time) {
    // The fake clock stops at the horizon, so the loop ends on the exact moment. Between calls the
    // clock is at or past the horizon, and send() takes no time.
    host.horizon = host.clock + time;
    while (host.clock < host.horizon) form.turn();
  }

  const Label& card(const std::string& word) const {
    for (const Label* label : cards) {
      if (label->caption() == word) return *label;
    }
    // A misspelt word stops the test here, where it would otherwise pass for a drag that did
    // nothing.
    throw std::logic_error("no card says " + word);
  }
  Words answers() const {
    Words words;
    std::ranges::transform(slots, words.begin(), &Label::caption);
    return words;
  }
  float time_left() const { return form.ProgressBar1.value(); }

  State state() const {
    const std::array flags{form.Timer1.enabled(),   form.Timer2.enabled(), form.Command1.enabled(),
                           form.Command3.visible(), form.Label3.visible(), form.Label4.visible()};
    // Three times enabled, then three times visible. Only when all is right does Command1 stay
    // enabled after the round, so Done can be clicked again.
    if (flags == std::array{True, True, True, False, False, False}) return State::running;
    if (flags == std::array{False, False, True, True, False, False}) return State::all_right;
    if (flags == std::array{False, False, False, True, False, True}) return State::some_wrong;
    if (flags == std::array{False, False, False, True, True, False}) return State::timed_out;
    return State::impossible;
  }

  void repaint_all() { send(Exposed{host.screen().size}); }

  FakeHost host;
  exercise::Form1 form{host};
  const std::array<const Label*, 5> slots{&form.Label13, &form.Label14, &form.Label15,
                                          &form.Label16, &form.Label17};
  const std::array<const Label*, 5> cards{&form.Label8, &form.Label7, &form.Label6, &form.Label10,
                                          &form.Label9};
};

// GoogleTest makes a new object for each test, so each starts with a fresh form and clock.
class PupilTest : public testing::Test, public Pupil {};

}  // namespace tests
