// What the pointer and the keys do, and what they must not.
#include <set>
#include <utility>

#include "tests/pupil.h"

namespace tests {
namespace {

using Dragging = PupilTest;
using Buttons = PupilTest;
using Keys = PupilTest;

TEST_F(Dragging, TheImageFollowsThePointerAndLeavesNoTrace) {
  const Image before = host.shown;
  send(PointerPressed{{26, 346}});  // 10 pixels into the card "cow", each way
  // The image keeps its hold on the pointer: 10 pixels up and left of {810, 20} its corner is at
  // {800, 10}. The two pixels checked lie just inside and just outside that corner.
  send(PointerMoved{{810, 20}});
  EXPECT_EQ(host.pixel({801, 11}), 0x80FF80);
  EXPECT_EQ(host.pixel({799, 9}), 0xC0FFC0);
  EXPECT_EQ(host.back_buffer.texts.back().text, "cow");
  send(PointerReleased{{810, 20}});
  EXPECT_TRUE(host.shown.pixels == before.pixels);
}

TEST_F(Dragging, OnlyCardsAndSlotsDragAndOnlySlotsTakeADrop) {
  const Image before = host.shown;
  for (const Control* control : form.controls()) {
    // Slots are left out because a drop there would rightly change the picture. Cards are left out
    // of the second drag for the same reason, as Label13 would take them.
    if (std::ranges::count(slots, control) != 0) continue;
    drag("cow", *control);
    if (std::ranges::count(cards, control) == 0) drag(*control, form.Label13);
  }
  // The focus shows on a button, so it must be back on Command1 before the pixels are compared.
  // Losing the input then cancels the press, which would otherwise count as Done.
  send(PointerPressed{middle(form.Command1)});  // puts the focus back
  send(InputLost{});
  EXPECT_TRUE(host.shown.pixels == before.pixels);
  EXPECT_FALSE(form.ended());
}

TEST_F(Dragging, ASlotTakesADropUpToItsEdge) {
  // The first slot covers x from 16 to 184 and y from 280 to 320. The first four points miss it by
  // one pixel on each side, the fifth is the first pixel of the second slot, and the last is the
  // final pixel of the third.
  for (const Point at :
       {Point{15, 280}, {16, 279}, {185, 320}, {184, 321}, {208, 280}, {568, 320}}) {
    hold(card("dog"));
    send(PointerReleased{at});
  }
  EXPECT_EQ(answers(), (Words{"", "dog", "dog"}));
}

TEST_F(Dragging, OtherButtonsAndKeysDoNothing) {
  for (const Control* control : std::array<const Control*, 2>{&card("cow"), &form.Command2}) {
    send(PointerPressed{middle(*control), MouseButton::other});
    send(PointerReleased{middle(*control), MouseButton::other});
    release_over(form.Label13);
  }
  // A drag with the left button goes on through a click of another button over Label13 and through
  // Enter, and ends with the drop on Label14.
  hold(card("dog"));
  send(PointerPressed{middle(form.Label13), MouseButton::other});
  send(PointerReleased{middle(form.Label13), MouseButton::other});
  type(Key::enter);
  release_over(form.Label14);
  EXPECT_EQ(answers(), (Words{"", "dog"}));
  EXPECT_EQ(state(), State::running);
  EXPECT_FALSE(form.ended());
}

TEST_F(Dragging, EndsWithoutADropWhenThePointerOrTheFocusIsLost) {
  const Image before = host.shown;
  // On a screen 1024 wide the last column is 1023, so the second loss is a pointer one pixel off
  // the right edge.
  for (const Event& loss : {Event{InputLost{}}, Event{PointerMoved{{1024, 300}}}}) {
    hold(card("cow"));
    send(PointerMoved{middle(form.Label16)});
    send(loss);
    release_over(form.Label16);
    EXPECT_TRUE(host.shown.pixels == before.pixels);
  }
}

TEST_F(Dragging, QueuedMovesAreNotPainted) {
  hold(card("cow"));
  // One turn receives all 160 moves at once. The image ends far from the card, so the two areas of
  // 169 by 49 don't overlap and their sizes simply add up.
  for (int x = 100; x < 900; x += 5) host.queue.emplace_back(PointerMoved{{x, 360 - x / 3}});
  form.turn();
  int painted = 0;
  for (const Rect area : host.presented) painted += area.width * area.height;
  EXPECT_EQ(painted, 2 * 169 * 49) << "where the image was, and where it is";
}

TEST_F(Buttons, AClickIsAPressAndAReleaseOnTheSameUsableButton) {
  drag(form.Command1, form.Command2);
  drag(form.Command2, form.Command1);
  drag("cow", form.Label13);
  press(form.Command3);  // hidden
  EXPECT_EQ(answers(), Words{"cow"});
  EXPECT_EQ(state(), State::running);

  hold(form.Command1);
  // The time runs out while the button is down. A click on release would have led to some_wrong
  // instead of timed_out.
  wait(20s);  // disabled under the pupil's finger
  release_over(form.Command1);
  EXPECT_EQ(state(), State::timed_out);
  EXPECT_FALSE(form.ended());
}

TEST_F(Buttons, LookFocusedPressedAndDisabled) {
  const auto look = [this] {
    std::vector<std::uint32_t> pixels;
    const Rect area = form.Command1.bounds();
    for (int y = area.top; y < area.bottom(); ++y) {
      for (int x = area.left; x < area.right(); ++x) pixels.push_back(host.pixel({x, y}));
    }
    return pixels;
  };
  const auto focused = look();
  type(Key::tab);
  const auto plain = look();
  hold(form.Command1);
  const auto pressed = look();
  send(PointerMoved{{0, 0}});
  EXPECT_TRUE(look() == focused) << "it springs back when the pointer slides off";
  release_over(form.Command1);
  const auto disabled = look();
  // A set keeps equal pictures once, so a size of 4 means that no two looks are the same.
  EXPECT_EQ((std::set{focused, plain, pressed, disabled}).size(), 4);
}

TEST_F(Keys, SpaceAndEnterPressOnceHoweverLongTheyAreHeld) {
  for (const Key key : {Key::space, Key::enter}) {
    send(KeyPressed{key});
    // After the first press the focus is on Try again, so a repeat that pressed would start a new
    // round and the state would be running.
    for (int i = 0; i < 3; ++i) send(KeyPressed{.key = key, .repeat = true});
    send(KeyReleased{key});
    EXPECT_EQ(state(), State::some_wrong);
    press(form.Command3);
  }
}

TEST_F(Keys, AHeldSpaceDiesWithItsButtonOrTheWindowsFocus) {
  send(KeyPressed{Key::space});
  send(InputLost{});
  send(KeyReleased{Key::space});
  EXPECT_EQ(state(), State::running);

  send(KeyPressed{Key::space});
  wait(20s);
  // By now Try again is there to be pressed, but neither a repeat nor the release of a space that
  // began on Done may do it.
  send(KeyPressed{.key = Key::space, .repeat = true});
  send(KeyReleased{Key::space});
  EXPECT_EQ(state(), State::timed_out);
}

TEST_F(Keys, TheFocusNeverFallsOnExit) {
  for (int round = 0; round < 2; ++round) {
    // Each round goes by Done to some_wrong, by Try again to running, by the clock to timed_out,
    // and by Try again to running. A space on Exit would end the form.
    type(Key::space);
    EXPECT_EQ(state(), State::some_wrong);
    type(Key::space);
    wait(20s);
    type(Key::space);
    EXPECT_EQ(state(), State::running);
  }
  EXPECT_FALSE(form.ended());
}

TEST_F(Keys, TabGoesRoundTheUsableButtons) {
  std::string clicked;
  form.Command1.on_click = [&] { clicked += '1'; };
  form.Command2.on_click = [&] { clicked += '2'; };
  form.Command3.on_click = [&] { clicked += '3'; };
  // The ring is 1, 2, 3, and a tour starts from where the last one ended. From 1, with 3 hidden,
  // it visits 2, 1, 2. With 3 visible it goes on from 2 to 3, 1, 2, and backwards from 2 to 1, 3,
  // 2.
  const auto tour = [&](bool shift) {
    for (int i = 0; i < 3; ++i) {
      type(Key::tab, shift);
      type(Key::enter);
    }
    return std::exchange(clicked, "");
  };
  EXPECT_EQ(tour(false), "212");
  form.Command3.set_visible(True);
  EXPECT_EQ(tour(false), "312");
  EXPECT_EQ(tour(true), "132");
  form.Command1.set_enabled(False);
  EXPECT_EQ(tour(false), "323");
}

}  // namespace
}  // namespace tests
