// The real programs, played with real mouse and key events, and judged by the screen.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <memory>
#include <thread>

#include "tests/desktop.h"

namespace tests {
namespace {

using testing::HasSubstr;

constexpr std::uint32_t light_green = 0xC0FFC0;
constexpr std::uint32_t card_green = 0x80FF80;
constexpr std::uint32_t button_yellow = 0xFFFF80;
constexpr std::uint32_t bar_blue = 0x0078D7;
constexpr std::uint32_t red = 0xFF0000;

// Columns are 192 apart, 169 for the face and 23 for the gap, so slot(4) starts at 784. These
// places hold at a scale of 1.
constexpr Rect slot(int column) { return {16 + 192 * column, 280, 169, 41}; }
constexpr Rect card(int column) { return {16 + 192 * column, 336, 169, 49}; }
// For each slot from the left, the column of the card that belongs there. The cards say cow,
// rabbit, elephant, tiger and dog, so the first slot, for the rabbit, takes card 1.
constexpr std::array right_cards{1, 4, 3, 0, 2};
constexpr Rect messages{160, 440, 340, 48};
constexpr Rect try_again{504, 440, 289, 41};
// One row of pixels is enough, as the width of the blue in it tells the time left.
constexpr Rect bar{16, 500, 937, 1};
constexpr Rect done{184, 576, 137, 41};
constexpr Rect score_line{344, 576, 321, 41};
constexpr Rect exit_button{704, 576, 137, 41};
constexpr Rect hint{128, 624, 721, 49};

// Wine plays the 64-bit build. The guest, an emulated machine, plays what is in the teacher's zip.
enum class System { Linux, Wine, Guest };

Command openbox_for(System system) {
  if (system == System::Linux) return {"openbox"};
  return {"openbox", "--config-file", OPENBOX_FOR_WINE};
}

// The program in a folder of its own, whose long name has blanks and Cyrillic letters.
class Classroom {
 public:
  // An empty command stands for no window manager, for tests that start their own or do without.
  explicit Classroom(System system, Size screen = {1280, 1024}, bool window_manager = true)
      : desktop(screen, window_manager ? openbox_for(system) : Command{}), system_(system) {
    install();
    // Wine's sound card: ALSA, writing into the recording.
    write_file(scratch / "alsa.conf", "pcm.default { type file format raw file \"" +
                                          for_wine(recording) + "\" slave.pcm { type null } }\n");
    // Setting up the prefix can take long, so it is done before the program is launched.
    if (system == System::Wine) desktop.run(in_prefix({WINE_FOLDER "/wine64", "wineboot"}));
  }
  Classroom(const Classroom&) = delete;
  Classroom& operator=(const Classroom&) = delete;
  ~Classroom() {
    // Wine's server and helpers can outlive the program, and the prefix is shared by the tests, so
    // they are ended here.
    if (system_ == System::Wine) Process(in_prefix({WINE_FOLDER "/wineserver", "-k"})).status();
  }

  void launch(const std::string& sound_driver = "disk") {
    const std::string file = folder / "Tavorin.exe";
    // The "disk" driver of SDL writes the samples to the recording instead of a sound card. With
    // "alsa" the device named here is one that doesn't exist.
    Command command{"LC_ALL=C", "SDL_AUDIODRIVER=" + sound_driver, "AUDIODEV=absent",
                    "SDL_DISKAUDIOFILE=" + recording.string(), file};
    if (system_ == System::Wine) command = in_prefix({WINE_FOLDER "/wine64", file});
    // The guest sees the scratch folder under another path, so the program is named relative to
    // it.
    if (system_ == System::Guest) command = in_guest({"wine", fs::relative(file, scratch.path())});
    program = std::make_unique<Process>(desktop.with_display(command));
  }
  bool is_up() const { return time_left() > 0 && shows(done, button_yellow); }
  // Tells whether the window came up. The guest has to boot first.
  testing::AssertionResult start(const std::string& sound_driver = "disk") {
    launch(sound_driver);
    // A program that has ended stops the wait too, so a crash at the start doesn't cost five
    // minutes, and its errors go into the result.
    eventually([this] { return is_up() || program->ended(); }, 5min);
    return testing::AssertionResult(is_up()) << program->errors();
  }

  // `then` joins the same xdotool call. A click on slot(0) becomes "mousemove 100 300 click 1",
  // since 16 + 169 / 2 is 100 and 280 + 41 / 2 is 300.
  void point(Rect at, const Command& then = {}) const {
    Command command{"xdotool", "mousemove", std::to_string(at.left + at.width / 2),
                    std::to_string(at.top + at.height / 2)};
    command.insert(command.end(), then.begin(), then.end());
    desktop.run(command);
  }
  void click(Rect at) const { point(at, {"click", "1"}); }
  void drag(Rect from, Rect to) const {
    // The button stays down between the two calls, because the X server keeps its state and not
    // xdotool.
    point(from, {"mousedown", "1"});
    point(to, {"mouseup", "1"});
  }
  void type(const std::string& key) const { desktop.run({"xdotool", "key", key}); }
  void answer_right() const {
    for (int column = 0; const int right : right_cards) drag(card(right), slot(column++));
  }

  bool shows(Rect area, std::uint32_t colour) const {
    return !desktop.extent(area, colour).empty();
  }
  bool comes(Rect area, std::uint32_t colour) const {
    // The program paints in its own time, so a change is waited for. shows() looks once, and suits
    // what must be there already.
    return eventually([&] { return shows(area, colour); });
  }
  bool goes(Rect area, std::uint32_t colour) const {
    return eventually([&] { return !shows(area, colour); });
  }
  int time_left() const { return desktop.extent(bar, bar_blue).width; }

  // Waits for a sound to play to its end, and takes the recording of it away.
  std::string hear() const {
    std::string heard;
    eventually([&] {
      std::this_thread::sleep_for(1s);
      // The sound is over when two readings a second apart are equal and hold enough to be a
      // sound. The exchange keeps the older reading for the comparison.
      const std::string before = std::exchange(heard, read_file(recording));
      return heard == before && is_sound(heard);
    });
    // Without this the next call would hear the old sound again, and a test couldn't tell that
    // nothing was played since.
    fs::remove(recording);
    return heard;
  }
  static bool is_sound(const std::string& heard) {
    // Counts the bytes that aren't zero, so a recording of pure silence is no sound, however long
    // it is.
    return std::ranges::count_if(heard, std::identity{}) > 100'000;
  }

  fs::path drive_c() const {
    // The guest's prefix lies in the scratch folder and goes with it, while the other is shared
    // between tests.
    return (system_ == System::Guest ? scratch / ".wine" : WINE_PREFIX) / "drive_c";
  }

  // Declared first and so destroyed last, after the program and the desktop that use the files in
  // it.
  const ScratchFolder scratch;
  // With two bytes for each Cyrillic letter the name has 153 bytes, within the 255 that Linux file
  // systems commonly allow.
  const fs::path folder = scratch / ("Уроки англійської мови " + std::string(110, '_'));
  const fs::path recording = scratch / "recording";
  const Desktop desktop;
  std::unique_ptr<Process> program;

 private:
  void install() const {
    if (system_ == System::Guest) {
      desktop.run({"env", "--chdir", scratch.path(), "cmake", "-E", "tar", "xf", TEACHERS_ZIP});
      return fs::rename(scratch / "Tavorin", folder);
    }
    fs::create_directory(folder);
    // The Linux program gets the same name, so launch() needs no case for it.
    fs::copy_file(system_ == System::Wine ? WINDOWS_PROGRAM : LINUX_PROGRAM,
                  folder / "Tavorin.exe");
    fs::copy_file(APPLAUSE_FILE, folder / "applause.wav");
  }

  // The name by which Wine reaches a file of the scratch folder.
  std::string for_wine(const fs::path& file) const {
    return system_ == System::Guest ? "/shared" / file.filename() : file;
  }
  // Without its debugger, Wine ends a program that crashes, where it would wait in a box.
  Command with_wine_settings(Command command) const {
    // An empty value turns a library off. Without mscoree and mshtml Wine doesn't offer to install
    // Mono and Gecko, and without winepulse.drv it falls back on ALSA, whose settings lead to the
    // recording.
    command.insert(command.begin(),
                   {"WINEDLLOVERRIDES=mscoree,mshtml,winedbg.exe=;winepulse.drv=", "WINEDEBUG=-all",
                    "LC_ALL=C.UTF-8", "ALSA_CONFIG_PATH=" + for_wine(scratch / "alsa.conf")});
    return command;
  }
  Command in_prefix(Command command) const {
    command.insert(command.begin(), "WINEPREFIX=" WINE_PREFIX);
    return with_wine_settings(command);
  }
  Command in_guest(Command command) const {
    // The settings go in before the guest's runner is put in front, so they reach Wine inside the
    // guest and not the runner.
    command = with_wine_settings(command);
    command.insert(command.begin(), {GUEST_RUN, GUEST_FOLDER, scratch.path()});
    return command;
  }

  System system_;
};

class EitherHost : public testing::TestWithParam<System>, public Classroom {
 protected:
  EitherHost() : Classroom(GetParam()) {}
};

TEST_P(EitherHost, PlaysAWholeLesson) {
  ASSERT_TRUE(start());
  // The last pixel of the screen is the window's, so it covers the whole of it.
  EXPECT_TRUE(comes({1279, 1023, 1, 1}, light_green));
  EXPECT_TRUE(is_sound(hear()));
  EXPECT_EQ(desktop.run({"xdotool", "getwindowfocus", "getwindowname"}), "Form5\n");
  EXPECT_THAT(desktop.run({"xprop", "-name", "Form5", "_NET_WM_STATE"}), HasSubstr("SKIP_TASKBAR"));

  // The two captions that barely fit are whole: each fills its line, and none has a second.
  EXPECT_GT(desktop.extent({304, 408, 385, 25}, 0x000000).width, 340);
  // The hint has to be seen at nearly its full width of 721 before its going means anything.
  EXPECT_TRUE(eventually([this] { return desktop.extent(hint, red).width > 710; }));
  EXPECT_TRUE(goes(hint, red));

  // One right, with the other buttons and the wheel meddling, and Done from the keyboard.
  point(card(1), {"mousedown", "1"});
  // The card's image must still hang at the pointer after the right and middle buttons and the
  // wheel. Had one of them dropped it, the word would be in slot 4, which is ruled out below.
  point(slot(4), {"click", "3", "click", "2", "click", "4"});
  EXPECT_TRUE(comes(slot(4), card_green));
  point(slot(0), {"mouseup", "1"});
  EXPECT_TRUE(comes(slot(0), red));
  EXPECT_FALSE(shows(slot(4), red));
  // Holding the key for a second lets it repeat. A repeat that pressed Try again would take that
  // button away.
  desktop.run({"xdotool", "keydown", "Return", "sleep", "1", "keyup", "Return"});
  ASSERT_TRUE(comes(try_again, button_yellow));
  // The width tells the messages apart: over 290 for wrong answers, about 170 for time that ran
  // out.
  EXPECT_GT(desktop.extent(messages, red).width, 290);
  EXPECT_TRUE(comes(score_line, red));
  const int stopped_at = time_left();

  // Time runs out, although Alt would like to open a menu.
  type("space");
  ASSERT_TRUE(goes(try_again, button_yellow));
  EXPECT_TRUE(goes(slot(0), red));
  // More blue than at the stop means that the bar was filled anew.
  EXPECT_TRUE(eventually([&] { return time_left() > stopped_at; }));
  // An open menu could hold up the timers, so the round must still time out after this key.
  type("alt");
  ASSERT_TRUE(comes(try_again, button_yellow));
  EXPECT_TRUE(goes(bar, bar_blue));
  EXPECT_NEAR(desktop.extent(messages, red).width, 170, 20);
  // hear() took the first recording away, so any sound since would have made a new file.
  EXPECT_EQ(read_file(recording), "") << "no applause so far but the first";

  // Five right, and Done twice.
  click(try_again);
  answer_right();
  // The second click shows that Done still works after a right answer, and plays again.
  for (int time = 0; time < 2; ++time) {
    click(done);
    EXPECT_TRUE(is_sound(hear()));
    EXPECT_TRUE(shows(try_again, button_yellow));
    EXPECT_FALSE(shows(messages, red));
  }

  click(exit_button);
  EXPECT_EQ(program->status(), 0) << program->errors();
}

TEST_P(EitherHost, SurvivesAnotherWindowAndClosesByTheDesktopsMeans) {
  ASSERT_TRUE(start());
  click(done);
  ASSERT_TRUE(comes(try_again, button_yellow));
  // Neither the drag nor the space bar on Try again outlives the focus.
  for (const bool dragging : {true, false}) {
    // In the second round the space goes down on Try again, which has the focus since Done was
    // clicked. The pointer moves as before, but carries nothing.
    point(card(0), dragging ? Command{"mousedown", "1"} : Command{"keydown", "space"});
    point(slot(0));
    ASSERT_TRUE(!dragging || comes(slot(0), card_green));
    {
      // The window covers x from 500 to 900 and y from 250 to 550. That hides card 3, whose green
      // tells when the cover is there, but not slot 0, where the green goes because the drag ends.
      const Process cover(desktop.with_display({"xlogo", "-geometry", "400x300+500+250"}));
      desktop.run({"xdotool", "search", "--sync", "--onlyvisible", "--name", "xlogo",
                   "windowactivate", "--sync"});
      ASSERT_TRUE(goes(card(3), card_green));
      EXPECT_TRUE(goes(slot(0), card_green));
      // Both are released while the other window has the focus, so the program has to forget them
      // without seeing this.
      desktop.run({"xdotool", "mouseup", "1", "keyup", "space"});
    }
    ASSERT_TRUE(comes(card(3), card_green));
    // A fresh drag must work after the loss. Each round uses a slot of its own, so the red can't
    // be left from the round before.
    drag(card(1), slot(dragging ? 1 : 2));
    EXPECT_TRUE(comes(slot(dragging ? 1 : 2), red));
    EXPECT_FALSE(shows(slot(0), red));
    // Had the held space still counted, it would have started a new round and hidden this button.
    EXPECT_TRUE(shows(try_again, button_yellow));
  }
  type("alt+F4");
  EXPECT_EQ(program->status(), 0) << program->errors();
}

INSTANTIATE_TEST_SUITE_P(Linux, EitherHost, testing::Values(System::Linux));
INSTANTIATE_TEST_SUITE_P(Wine, EitherHost, testing::Values(System::Wine));
INSTANTIATE_TEST_SUITE_P(Guest, EitherHost, testing::Values(System::Guest));

using WindowsHost = EitherHost;

TEST_P(WindowsHost, PlaysTheFilesAtTheFixedPaths) {
  // The prefix is shared, so these folders must go again, or later tests would find their sounds.
  const ScratchFolder lessons(drive_c() / "pemtax");
  const ScratchFolder users(drive_c() / "Documents and Settings");
  for (const fs::path& path :
       {lessons / "less17/applause.wav", users / "Администратор/Рабочий стол/APPLAUSE.WAV"}) {
    write_file(path, read_file(APPLAUSE_FILE));
  }
  // Without its own copy the program has to find the sound at the paths above.
  fs::remove(folder / "applause.wav");
  ASSERT_TRUE(start());
  answer_right();
  // This is the sound of the start, which hear() must take away before the one that Done plays.
  EXPECT_TRUE(is_sound(hear()));
  click(done);
  EXPECT_TRUE(is_sound(hear()));
}

INSTANTIATE_TEST_SUITE_P(Wine, WindowsHost, testing::Values(System::Wine));
INSTANTIATE_TEST_SUITE_P(Guest, WindowsHost, testing::Values(System::Guest));

// Unlike openbox, MATE's window manager keeps a new window clear of the panel, and leaves one
// without a taskbar button out of Alt+Tab.
TEST(Linux, CoversThePanelFromTheFirstFrameAndComesBackByAltTab) {
  // No window manager yet: marco must find the panel's reserved strip when it starts.
  Classroom room(System::Linux, {1280, 1024}, false);
  const Desktop& desktop = room.desktop;
  const auto says = [&](const Command& command, const char* text) {
    return eventually([&] {
      Process process(desktop.with_display(command));
      // A window that doesn't exist yet makes the command fail, so it is run anew until it
      // succeeds and prints the text.
      return process.status() == 0 && process.output().find(text) != std::string::npos;
    });
  };
  const Process panel(desktop.with_display({"xlogo", "-title", "panel", "-geometry", "1280x40"}));
  ASSERT_TRUE(says({"xwininfo", "-name", "panel"}, "IsViewable"));
  // The four numbers are left, right, top and bottom, so 40 rows at the top are reserved. The work
  // area must then begin at row 40, which is waited for below.
  desktop.run({"xprop", "-name", "panel", "-f", "_NET_WM_STRUT", "32c", "-set", "_NET_WM_STRUT",
               "0,0,40,0"});
  const Process marco(
      desktop.with_display({"DBUS_SESSION_BUS_ADDRESS=disabled:", "GSETTINGS_BACKEND=memory",
                            "marco", "--sm-disable", "--no-composite"}));
  ASSERT_TRUE(says({"xprop", "-root", "_NET_WORKAREA"}, "= 0, 40,")) << marco.errors();
  // Alt+Tab needs another window to go to, and this one is large enough to hide card 3.
  const Process terminal(desktop.with_display({"xlogo", "-geometry", "1200x900"}));
  ASSERT_TRUE(says({"xdotool", "getactivewindow", "getwindowname"}, "xlogo"));

  // Not start(), which would wait for the window and so miss its first frames.
  room.launch();
  bool pushed_down = false;
  const auto covers_panel = [&] {
    // The cards end at row 385. In a window pushed down by the 40 rows of the panel, their green
    // would reach into the strip just below that.
    pushed_down = pushed_down || room.shows({20, card(0).bottom(), 1, 40}, card_green);
    return room.is_up() && room.shows({0, 0, 1, 1}, light_green);
  };
  ASSERT_TRUE(eventually(covers_panel, 60s, 200us));  // a misplaced frame lasts only a moment
  EXPECT_FALSE(pushed_down);

  const Command state{"xprop", "-name", "Form5", "_NET_WM_STATE"};
  ASSERT_TRUE(says(state, "SKIP_TASKBAR"));
  room.type("alt+Tab");
  ASSERT_TRUE(room.goes(card(3), card_green));
  // The program must drop the mark while another window is in front, since marco leaves marked
  // windows out of Alt+Tab and there would be no way back.
  EXPECT_TRUE(eventually([&] { return desktop.run(state).find("SKIP") == std::string::npos; }));
  room.type("alt+Tab");
  ASSERT_TRUE(room.comes(card(3), card_green));
  EXPECT_TRUE(room.comes({0, 0, 1, 1}, light_green));
  EXPECT_TRUE(says(state, "SKIP_TASKBAR"));
  room.drag(card(0), slot(3));
  EXPECT_TRUE(room.comes(slot(3), red));
  room.click(exit_button);
  EXPECT_EQ(room.program->status(), 0) << room.program->errors();
}

TEST(Linux, PlaysTheApplauseSampleForSample) {
  Classroom room(System::Linux);
  ASSERT_TRUE(room.start());
  // The first 44 bytes are the header. The samples must appear in one unbroken run, though silence
  // may come before or after them.
  EXPECT_NE(room.hear().find(read_file(APPLAUSE_FILE).substr(44)), std::string::npos);
}

TEST(Linux, AHungSoundDeviceHoldsUpNeitherTheWindowNorExit) {
  Classroom room(System::Linux);
  mkfifo(room.recording.c_str(), 0600);  // nobody reads it, so opening it never returns
  ASSERT_TRUE(room.start());
  room.answer_right();
  room.click(done);
  // The right answers start the applause, so the window must go on while the device hangs.
  EXPECT_TRUE(room.comes(try_again, button_yellow));
  room.click(exit_button);
  EXPECT_EQ(room.program->status(), 0) << room.program->errors();
}

TEST(Linux, RunsOnASmallScreenWithoutAWindowManagerOrASoundCard) {
  // The window keeps its scale of 1 here, so the places above still hold. The middle of Exit, at
  // {772, 596}, is just within the 800 by 600.
  Classroom room(System::Linux, {800, 600}, false);
  ASSERT_TRUE(room.start("alsa"));
  room.drag(card(0), slot(3));
  EXPECT_TRUE(room.comes(slot(3), red));
  room.type("space");
  EXPECT_TRUE(room.comes(try_again, button_yellow));
  room.click(exit_button);
  EXPECT_EQ(room.program->status(), 0);
  EXPECT_THAT(
      room.program->errors(),
      testing::MatchesRegex("Tavorin: can't play [^\n]*applause.wav: [^\n]*device[^\n]*\n"));
}

TEST(Linux, LaunchesNoSessionBus) {
  const Classroom room(System::Linux);
  const std::string folder = room.scratch.path();
  write_file(room.scratch / "dbus-launch", "#!/bin/sh\n: >\"$0.ran\"\n");
  fs::permissions(room.scratch / "dbus-launch", fs::perms::owner_all);
  const Process program(room.desktop.with_display(
      {"PATH=" + folder, "XDG_RUNTIME_DIR=" + folder, "SDL_AUDIODRIVER=dummy", LINUX_PROGRAM}));
  // Looks at the screen, not at `room.program`, which isn't used here. Once the window is up, the
  // start that might have launched a bus is over.
  ASSERT_TRUE(eventually([&] { return room.is_up(); }));
  EXPECT_FALSE(fs::exists(room.scratch / "dbus-launch.ran"));
}

TEST(Linux, SaysInOneLineThatThereIsNoDisplay) {
  // One setting names no display, the other a display that no server answers for.
  for (const char* setting : {"DISPLAY=", "DISPLAY=:54321"}) {
    Process program({setting, LINUX_PROGRAM});
    EXPECT_EQ(program.status(), 1);
    EXPECT_THAT(program.errors(), testing::MatchesRegex("Tavorin: [^\n]*display[^\n]*\n"));
  }
}

}  // namespace
}  // namespace tests
