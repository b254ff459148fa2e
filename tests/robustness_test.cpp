// How the program ends, and that a child can't break it.
#include <random>
#include <set>
#include <utility>

#include "forms/start.h"
#include "tests/pupil.h"

namespace tests {
namespace {

// The load handler asks for 2 on a bar that ends at 1, so the error leaves the form's own code
// with nothing here to catch it.
struct OverfullForm : Form {
  explicit OverfullForm(Host& host) : Form(host, {.design_area = {0, 0, 900, 900}}) {
    on_load = [this] { bar.set_value(2); };
  }
  ProgressBar bar{*this, {.max = 1}};
};

TEST(Run, AnUntrappedErrorIsShownAndFailsTheProgram) {
  FakeHost host;
  testing::internal::CaptureStderr();
  EXPECT_NE(run<OverfullForm>(host), 0);
  // Built from the box's text, so both outlets must carry the same message. The next line pins its
  // words.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Tavorin: " + host.error_box + '\n');
  EXPECT_EQ(host.error_box, "a value lies outside the bar's range");
}

class Child : public PupilTest {
 protected:
  void do_anything() {
    // Of 100 draws, 25 move the pointer, 23 press, 23 release, 5 push a key, 5 let one go and 1
    // loses the input.
    const int choice = below(100);
    const MouseButton button = below(5) == 0 ? MouseButton::other : MouseButton::left;
    const auto key = static_cast<Key>(below(4));
    if (choice < 25) return send(PointerMoved{somewhere()});
    if (choice < 48) return send(PointerPressed{somewhere(), button});
    if (choice < 71) return send(PointerReleased{somewhere(), button});
    if (choice < 76) return send(KeyPressed{key, below(2) == 0, below(4) == 0});
    if (choice < 81) return send(KeyReleased{key});
    if (choice < 82) return send(InputLost{});
    // The other 18 let time pass: 82 to 98 by under 300 ms, 99 by up to 30 s.
    host.clock += std::chrono::milliseconds(below(choice < 99 ? 300 : 30'000));
    form.turn();
  }

  // Chance alone would hardly ever win an attempt or sit one out.
  void get_lucky() {
    send(InputLost{});
    if (below(2) == 0) return wait(18s);
    answer(right_words);
  }

  // A plain remainder, since the standard distributions may differ between libraries. With the
  // fixed seed, a failing event number can be reached again. The limit must not be 0.
  int below(int limit) { return static_cast<int>(dice_() % static_cast<unsigned>(limit)); }

 private:
  Point somewhere() {
    // One point in four falls anywhere from -100 to 1099 across and -100 to 899 down, mostly to
    // try misses.
    if (below(4) == 0) return {below(1200) - 100, below(1000) - 100};
    const auto controls = form.controls();
    const Rect area = controls[dice_() % controls.size()]->bounds();
    return {area.left + below(area.width), area.top + below(area.height)};
  }

  std::mt19937 dice_{2026};
};

TEST_F(Child, HammersAMillionTimes) {
  // A random click on this button would end the form early, so its handler is set aside and put
  // back for the last press.
  const auto exit = std::exchange(form.Command2.on_click, nullptr);
  std::set<State> seen;
  for (int event = 1; event <= 1'000'000; ++event) {
    do_anything();
    seen.insert(state());
    ASSERT_NE(state(), State::impossible) << "at event " << event;
    ASSERT_TRUE(time_left() >= 0 && time_left() <= 100) << "at event " << event;
    for (const Label* slot : slots) {
      ASSERT_TRUE(slot->caption().empty() || std::ranges::count(right_words, slot->caption()) == 1);
    }
    if (event % 1000 == 0) {
      // The picture built up by partial repaints must equal one painted afresh, or some change
      // went unpainted.
      const Image built_up = host.shown;
      repaint_all();
      ASSERT_TRUE(host.shown.pixels == built_up.pixels) << "at event " << event;
      get_lucky();
    }
  }
  // The loop has ruled out the impossible state, so these are four others. A run that never
  // reached one of them would have proved little.
  EXPECT_EQ(seen.size(), 4);

  form.Command2.on_click = exit;
  press(form.Command2);
  EXPECT_TRUE(form.ended());
}

}  // namespace
}  // namespace tests
