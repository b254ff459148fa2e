// The course of an attempt: answers, Done, the countdown, Try again and Exit.
#include "tests/pupil.h"

namespace tests {
namespace {

using Attempt = PupilTest;

std::string score(int count) { return "Правильних відповідей    " + std::to_string(count); }

// Expects a fresh pupil. "cow" and "dog" make one right answer, as only the dog is in its place.
// Running out of time takes 1 s + 19 s, the full twenty seconds.
void bring_to(Pupil& pupil, State state) {
  pupil.wait(1s);
  pupil.answer(state == State::all_right ? right_words : Words{"cow", "dog"});
  if (state == State::timed_out) {
    pupil.wait(19s);
  } else if (state != State::running) {
    pupil.press(pupil.form.Command1);
  }
  ASSERT_EQ(pupil.state(), state);
}

TEST_F(Attempt, StartsWithApplauseAndAFullBar) {
  EXPECT_EQ(state(), State::running);
  EXPECT_EQ(time_left(), 100);
  EXPECT_EQ(answers(), no_words);
  EXPECT_EQ(form.Label12.caption(), "");
  EXPECT_EQ(host.played, std::vector{host.folder / "applause.wav"});
}

TEST_F(Attempt, ADropCopiesWhatTheSourceSays) {
  drag("cow", form.Label13);
  drag("cow", form.Label14);
  drag("dog", form.Label13);
  EXPECT_EQ(answers(), (Words{"dog", "cow"}));
  // The first slot's "dog" is copied to the fifth, a drop onto itself changes nothing, and the
  // empty third slot wipes "cow" from the second.
  drag(form.Label13, form.Label17);
  drag(form.Label13, form.Label13);
  drag(form.Label15, form.Label14);
  EXPECT_EQ(answers(), (Words{"dog", "", "", "", "dog"}));
}

TEST(Done, CountsTheWordsThatStandUnderTheirOwnPictures) {
  // The rows differ in which slots match. In the fourth, "rabbit", "dog" and "elephant" are in
  // place while "cow" and "tiger" are swapped, which gives 3. The third shows that a repeated word
  // counts once, where it belongs.
  const std::vector<std::pair<Words, int>> cases{
      {no_words, 0},
      {{"cow", "rabbit", "elephant", "tiger", "dog"}, 0},
      {{"rabbit", "rabbit", "rabbit", "rabbit", "rabbit"}, 1},
      {{"rabbit", "dog", "cow", "tiger", "elephant"}, 3},
      {{"rabbit", "dog", "tiger", "cow", ""}, 4},
      {right_words, 5},
  };
  for (const auto& [words, count] : cases) {
    SCOPED_TRACE(testing::PrintToString(words));
    Pupil pupil;
    pupil.answer(words);
    pupil.press(pupil.form.Command1);
    EXPECT_EQ(pupil.form.Label12.caption(), score(count));
    EXPECT_EQ(pupil.state(), count == 5 ? State::all_right : State::some_wrong);
    // The opening applause is the first sound; five right answers add a second.
    EXPECT_EQ(pupil.host.played.size(), count == 5 ? 2 : 1);
    EXPECT_EQ(pupil.answers(), words);
  }
}

TEST_F(Attempt, DoneCountsAgainAfterFiveRight) {
  bring_to(*this, State::all_right);
  press(form.Command1);
  EXPECT_EQ(state(), State::all_right);
  EXPECT_EQ(host.played.size(), 3);

  // "cow" replaces the right word in the first slot. The score line still says 5 until Done is
  // pressed again, and a score of 4 adds no sound to the three so far.
  drag("cow", form.Label13);
  EXPECT_EQ(form.Label12.caption(), score(5));
  press(form.Command1);
  EXPECT_EQ(form.Label12.caption(), score(4));
  EXPECT_EQ(state(), State::some_wrong);
  EXPECT_EQ(host.played.size(), 3);
}

TEST_F(Attempt, DoneAtTheLastStepStopsTheClockForGood) {
  // One percent of the bar lasts 200 ms, so after 19,999 ms 99 steps are gone and 1 is left.
  wait(19'999ms);
  press(form.Command1);
  wait(1min);
  EXPECT_EQ(state(), State::some_wrong);
  EXPECT_EQ(time_left(), 1);
  EXPECT_EQ(host.last_timeout, std::nullopt) << "nothing is left to wake up for";
}

TEST(Countdown, LastsTwentySecondsDespiteASlowStartAndLateWakeUps) {
  Pupil pupil([](FakeHost& host) {
    // If each of the 100 steps started from its late wake-up, 15 ms apiece would add up to 1.5 s.
    // The 150 ms spent on opening mustn't shorten the attempt either.
    host.opening_time = 150ms;
    host.lateness = 15ms;
  });
  pupil.wait(19'999ms);
  EXPECT_EQ(pupil.state(), State::running);
  EXPECT_EQ(pupil.time_left(), 1);
  pupil.wait(1ms);
  EXPECT_EQ(pupil.state(), State::timed_out);
  pupil.wait(1min);
  // Once time is up, Done no longer counts: the score line stays empty.
  pupil.press(pupil.form.Command1);
  EXPECT_EQ(pupil.time_left(), 0);
  EXPECT_EQ(pupil.form.Label12.caption(), "");
}

TEST_F(Attempt, AStallCostsOneStep) {
  // The clock jumps without a turn of the form, which meets the whole hour at once. That costs one
  // step instead of 18,000, and the next one follows a full 200 ms later.
  host.clock += 1h;
  wait(199ms);
  EXPECT_EQ(time_left(), 99);
  wait(1ms);
  EXPECT_EQ(time_left(), 98);
}

TEST_F(Attempt, TheHintBlinksAndStaysAsTheEndFindsIt) {
  wait(499ms);
  EXPECT_EQ(form.Label2.visible(), True);
  wait(1ms);
  EXPECT_EQ(form.Label2.visible(), False);
  // The hint is hidden when Done stops it, and 700 ms of rest don't bring it back. Try again
  // starts a new half second from the press, so it reappears after 500 ms and not earlier.
  press(form.Command1);
  wait(700ms);
  press(form.Command3);
  wait(499ms);
  EXPECT_EQ(form.Label2.visible(), False);
  wait(1ms);
  EXPECT_EQ(form.Label2.visible(), True);
}

TEST_F(Attempt, ADragOutlastsTheTime) {
  hold(card("tiger"));
  wait(20s);
  EXPECT_EQ(state(), State::timed_out);
  // The end of the countdown doesn't cancel a drag under way, and the word still lands.
  release_over(form.Label15);
  EXPECT_EQ(form.Label15.caption(), "tiger");
}

TEST(TryAgain, StartsAfreshFromEveryEndButKeepsTheScoreLine) {
  const std::vector<std::pair<State, std::string>> cases{
      {State::all_right, score(5)}, {State::some_wrong, score(1)}, {State::timed_out, ""}};
  for (const auto& [end, score_line] : cases) {
    SCOPED_TRACE(score_line);
    Pupil pupil;
    bring_to(pupil, end);
    const std::size_t sounds = pupil.host.played.size();
    // 70 ms is no multiple of the 200 ms step, so a countdown that kept its old rhythm would miss
    // the exact times checked below.
    pupil.wait(70ms);
    pupil.press(pupil.form.Command3);
    EXPECT_EQ(pupil.answers(), no_words);
    EXPECT_EQ(pupil.time_left(), 100);
    EXPECT_TRUE(pupil.host.playing);
    pupil.wait(19'999ms);
    EXPECT_EQ(pupil.state(), State::running);
    pupil.wait(1ms);
    EXPECT_EQ(pupil.state(), State::timed_out);
    EXPECT_EQ(pupil.form.Label12.caption(), score_line);
    // Neither the new start nor running out of time plays a sound.
    EXPECT_EQ(pupil.host.played.size(), sounds);
  }
}

TEST(Exit, EndsTheProgramInEveryState) {
  for (const State state :
       {State::running, State::all_right, State::some_wrong, State::timed_out}) {
    Pupil pupil;
    bring_to(pupil, state);
    EXPECT_FALSE(pupil.form.ended());
    pupil.press(pupil.form.Command2);
    EXPECT_TRUE(pupil.form.ended());
  }
}

TEST_F(Attempt, NoEventFollowsExit) {
  const Point exit = middle(form.Command2);
  const Point done = middle(form.Command1);
  host.clock += 1s;
  // Both clicks arrive in one batch. Had the second been handled, Done would have changed the
  // state; had the clock been served after Exit, the second that passed would have cost a step.
  host.queue = {PointerPressed{exit}, PointerReleased{exit}, PointerPressed{done},
                PointerReleased{done}};
  form.turn();
  EXPECT_EQ(state(), State::running);
  EXPECT_EQ(time_left(), 100);
}

}  // namespace
}  // namespace tests
