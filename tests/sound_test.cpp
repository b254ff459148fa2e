// The applause: which file plays, and that no fault of it reaches the pupil.
#include <gmock/gmock.h>

#include <cstring>
#include <functional>

#include "tests/pupil.h"

namespace tests {
namespace {

using testing::ElementsAre;
using Multimedia = PupilTest;

TEST(Applause, AFaultCostsOneLineAndTheExerciseGoesOnInSilence) {
  using Fault = std::function<void(FakeHost&)>;
  // The lambda keeps its own copy of the bytes, because the argument is gone by the time the fault
  // is run.
  const auto holding = [](const std::string& bytes) -> Fault {
    return [bytes](FakeHost& host) { write_file(host.folder / "applause.wav", bytes); };
  };
  const Fault missing = [](FakeHost& host) { fs::remove(host.folder / "applause.wav"); };
  // The file has to go first, as a folder can't be created under a name that a file holds.
  const Fault folder = [&](FakeHost& host) {
    missing(host);
    fs::create_directory(host.folder / "applause.wav");
  };
  // The stated lengths err both ways: 0xFFFFFFFF promises more than the file holds, 0 promises
  // nothing. The format chunk of length 0 is given with its size, 8, because the string would
  // otherwise end at its first zero byte.
  const std::vector<std::pair<Fault, std::string>> cases{
      {[](FakeHost& host) { host.has_sound_device = false; }, "there is no sound device"},
      {missing, "there is no such file"},
      {folder, "it is not a file"},
      {holding(""), "it is not a WAV file"},
      {holding(std::string(999, '\xA7')), "it is not a WAV file"},
      {holding(WaveFile{}.bytes().substr(0, 40)), "it is cut short"},
      {holding(WaveFile{.stated_length = 0xFFFFFFFF}.bytes()), "it is cut short"},
      {holding(WaveFile{.stated_length = 0}.bytes()), "it holds no samples"},
      {holding(WaveFile{.before_format = {"fmt \0\0\0\0", 8}}.bytes()), "its header is cut short"},
      {holding(WaveFile{.channels = 0}.bytes()), "its number of channels is absurd"},
      {holding(WaveFile{.channels = 65535}.bytes()), "its number of channels is absurd"},
      {holding(WaveFile{.rate = 1}.bytes()), "its sampling rate is absurd"},
      {holding(WaveFile{.rate = 0x7FFFFFFF}.bytes()), "its sampling rate is absurd"},
  };
  for (const auto& [fault, why] : cases) {
    // Capturing starts before the pupil exists, since the first complaint comes while the form
    // starts.
    testing::internal::CaptureStderr();
    Pupil pupil(fault);
    const float bar = pupil.time_left();
    pupil.answer(right_words);
    pupil.press(pupil.form.Command1);
    const std::string line =
        "Tavorin: can't play " + (pupil.host.folder / "applause.wav").string() + ": " + why + '\n';
    // Exactly two lines: a third complaint, or a missing one, fails the case.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), line + line) << "at the start and at Done";
    EXPECT_EQ(bar, 100) << why;
    EXPECT_EQ(pupil.state(), State::all_right) << why;
    EXPECT_TRUE(pupil.host.played.empty()) << why;
  }
}

TEST_F(Multimedia, OpensTheStatedFileIfThereIsOneButNeverOneInTheWorkingDirectory) {
  const ScratchFolder elsewhere;
  // The chunk states 1 byte, yet takes 4 + 4 + 1 + 1 = 10, because RIFF pads odd chunks to an even
  // length. A reader that skips only the stated byte loses its place before the format.
  const std::string odd_chunk("LIST\1\0\0\0x\0", 10);
  for (const char* name : {"APPLAUSE.WAV", "c:\\APPLAUSE.WAV"}) {
    write_file(elsewhere / name, WaveFile{.before_format = odd_chunk}.bytes());
  }
  const fs::path working_directory = fs::current_path();
  // Where a backslash is an ordinary character, the second name now matches a file in the working
  // directory. That file is the bait, and must not be played.
  fs::current_path(elsewhere.path());
  // Forgets what was played before, so that the list below holds these two plays alone.
  host.played.clear();
  for (const fs::path& name : {elsewhere / "APPLAUSE.WAV", fs::path("c:\\APPLAUSE.WAV")}) {
    form.MMControl1.set_file_name(name);
    form.MMControl1.set_command("Open");
    EXPECT_FALSE(host.playing) << "a new file replaces the one that plays";
    form.MMControl1.set_command("Play");
  }
  fs::current_path(working_directory);
  // The first name exists and plays as stated. The second falls back to the applause in the host's
  // folder.
  EXPECT_THAT(host.played, ElementsAre(elsewhere / "APPLAUSE.WAV", host.folder / "applause.wav"));
}

TEST(Applause, SwellsAndDiesAwayWithoutClippingOrAClick) {
  const Sound sound(APPLAUSE_FILE);
  // Two bytes make one sample, hence half the size.
  std::vector<std::int16_t> samples(sound.samples().size() / 2);
  std::memcpy(samples.data(), sound.samples().data(), sound.samples().size());
  // The loudest sample, of either sign, in a stretch given in percent of the whole. The end is
  // left out.
  const auto peak = [&samples](std::size_t from_percent, std::size_t to_percent) {
    int highest = 0;
    for (std::size_t i = samples.size() * from_percent / 100; i < samples.size() * to_percent / 100;
         ++i) {
      highest = std::max(highest, std::abs(samples[i]));
    }
    return highest;
  };
  // At 44,100 samples a second this allows 110,250 to 154,350 samples.
  EXPECT_NEAR(static_cast<double>(samples.size()) / 44'100, 3, 0.5);
  // Loud enough to hear, yet short of 32,767, where 16-bit samples clip.
  EXPECT_THAT(peak(0, 100), testing::AllOf(testing::Gt(16'000), testing::Lt(32'000)));
  // If the middle peaks at 20,000, the first twentieth and the last fifth must each stay under
  // 10,000.
  EXPECT_LT(2 * peak(0, 5), peak(20, 50));
  EXPECT_LT(2 * peak(80, 100), peak(20, 50));
  // Starting or ending away from zero would be a sudden jump from or to silence, which is heard as
  // a click.
  EXPECT_EQ(samples.front(), 0);
  EXPECT_EQ(samples.back(), 0);
}

}  // namespace
}  // namespace tests
