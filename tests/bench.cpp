// Measures the Linux program from outside, in turns with the barest X client.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <thread>

#include "forms/owned.h"
#include "tests/desktop.h"

namespace tests {
namespace {

using Clock = std::chrono::steady_clock;
using Samples = std::vector<double>;
using std::this_thread::sleep_for;

// An odd number, so that the median is a real middle sample.
constexpr int launches = 21;
constexpr int lessons = 5;
constexpr Rect across_xlogo{0, 50, 100, 1};
constexpr Point last_pixel{1279, 1023};
constexpr Point rabbits_egg{160, 240};
constexpr std::uint32_t egg_orange = 0xFDB321;
constexpr std::uint32_t light_green = 0xC0FFC0;
constexpr std::uint32_t card_green = 0x80FF80;
constexpr std::uint32_t red = 0xFF0000;

// Sorts its own copy, so the caller's order stays. The samples mustn't be empty; an even number of
// them gives the upper of the two middle ones.
double median(Samples samples) {
  std::ranges::sort(samples);
  return samples[samples.size() / 2];
}

// Gives the milliseconds from `start`. Watching without a pause would slow down what is watched.
double time_until(Clock::time_point start, auto fact) {
  // The pause limits the precision: a change may be noticed about 200 us late.
  if (!eventually(fact, 30s, 200us)) throw std::runtime_error("the screen never showed it");
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

fs::path proc(const Process& process) { return "/proc/" + std::to_string(process.id()); }

double peak_megabytes(const Process& process) {
  const std::string status = read_file(proc(process) / "status");
  // The kernel gives the peak in units of 1024 bytes, and the result is in millions of bytes:
  // 50,000 becomes 51.2.
  return std::stod(status.substr(status.find("VmHWM:") + 6)) * 1024 / 1e6;
}

struct Effort {
  double seconds = 0;
  double wake_ups = 0;
};

// Adds up the nanoseconds run and the time slices of the threads alive now. A thread that ends
// takes its share with it, so the difference of two readings holds only while the same threads
// live on.
Effort effort_so_far(const Process& process) {
  Effort effort;
  for (const auto& thread : fs::directory_iterator(proc(process) / "task")) {
    double running = 0;
    double waiting = 0;
    double slices = 0;
    std::istringstream(read_file(thread.path() / "schedstat")) >> running >> waiting >> slices;
    effort.seconds += running / 1e9;
    effort.wake_ups += slices;
  }
  if (effort.wake_ups == 0) throw std::runtime_error("this kernel keeps no scheduler statistics");
  return effort;
}

Effort effort_within(const Process& process, std::chrono::seconds time) {
  const Effort before = effort_so_far(process);
  sleep_for(time);
  const Effort after = effort_so_far(process);
  return {after.seconds - before.seconds, after.wake_ups - before.wake_ups};
}

class Bench {
 public:
  void run() {
    const Command xlogo{"xlogo", "-fg", "red", "-geometry", "100x100+0+0"};
    // The two programs alternate, so that a change in the machine's load touches both alike and
    // their ratio stays meaningful.
    for (int i = 0; i < launches; ++i) {
      xlogo_.push_back(launch(xlogo, [this] { return shows(across_xlogo, red); }));
      first_frame_.push_back(launch(program_, [this] { return frame_is_complete(); }));
    }
    for (int i = 0; i < lessons; ++i) lesson();

    std::printf("first complete frame        %6.1f ms, %.1f times xlogo's %.1f ms\n",
                median(first_frame_), median(first_frame_) / median(xlogo_), median(xlogo_));
    std::printf("peak resident memory        %6.1f MB\n", median(memory_));
    std::printf("processor in the countdown  %6.2f %% of a core\n", median(processor_));
    std::printf("wake-ups in 5 s of rest     %6.0f\n", median(wake_ups_));
    std::printf("release to word in slot     %6.2f ms\n", median(drop_));
    std::printf("length of an attempt        %6.2f s\n", median(attempt_));
  }

 private:
  bool shows(Rect area, std::uint32_t colour) const {
    return !desktop_.extent(area, colour).empty();
  }
  bool frame_is_complete() const {
    // Both pixels have to be right, so a window that has its background but not yet its picture
    // doesn't count.
    return desktop_.pixel(last_pixel) == light_green && desktop_.pixel(rabbits_egg) == egg_orange;
  }

  double launch(const Command& command, auto is_up) const {
    sleep_for(200ms);  // for the last window to go
    // Taken before the process is made, so that forking and loading are part of the result. The
    // process ends on return, and the pause above keeps its leftover pixels from satisfying the
    // next launch at once.
    const auto start = Clock::now();
    const Process process(desktop_.with_display(command));
    return time_until(start, is_up);
  }

  void lesson() {
    sleep_for(200ms);
    const Process process(desktop_.with_display(program_));
    eventually([this] { return frame_is_complete(); });
    // The attempt is timed from the first complete frame. The fixed waits of 1 s, 3 s and 10 s and
    // the five short drops fit into its twenty seconds, so the processor time is measured while
    // the countdown runs.
    const auto start = Clock::now();
    sleep_for(1s);
    // Gives five columns, at 16, 208, 400, 592 and 784.
    for (int left = 16; left < 900; left += 192) drop_.push_back(drop(left));
    sleep_for(3s);  // the applause ends
    processor_.push_back(effort_within(process, 10s).seconds / 10 * 100);
    attempt_.push_back(time_until(start, [this] { return shows({160, 465, 340, 1}, red); }) / 1000);
    sleep_for(500ms);
    wake_ups_.push_back(effort_within(process, 5s).wake_ups);
    // Read last, because the peak covers the whole life of the process.
    memory_.push_back(peak_megabytes(process));
  }

  // Drags the card of the column that starts at `left` onto the slot above it.
  double drop(int left) const {
    Display* display = display_.get();
    // For the column at 16, the pointer goes from (96, 360) on the card to (96, 300), just below
    // the watched row of the slot at 296.
    XTestFakeMotionEvent(display, 0, left + 80, 360, 0);
    XTestFakeButtonEvent(display, Button1, True, 0);
    XTestFakeMotionEvent(display, 0, left + 80, 300, 0);
    XFlush(display);
    const Rect line{left, 296, 169, 1};
    // The slot turns green once the drag has reached it. Waiting for that, and a little longer,
    // leaves only the release to be timed.
    eventually([&] { return shows(line, card_green); });
    sleep_for(50ms);
    const auto start = Clock::now();
    XTestFakeButtonEvent(display, Button1, False, 0);
    // Nothing here waits for a reply, so without the flush the release could sit in Xlib's buffer
    // while the clock runs.
    XFlush(display);
    return time_until(start, [&] { return shows(line, red); });
  }

  // The leading settings make SDL write its sound to /dev/null, so no sound device is needed.
  const Command program_{"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=/dev/null", LINUX_PROGRAM};
  Desktop desktop_;
  // Declared after desktop_, whose display name it needs, and closed before that server ends.
  forms::Owned<Display, XCloseDisplay> display_{XOpenDisplay(desktop_.display().c_str())};
  Samples xlogo_, first_frame_, memory_, processor_, wake_ups_, drop_, attempt_;
};

}  // namespace
}  // namespace tests

int main() try { tests::Bench().run(); } catch (const std::exception& error) {
  std::cerr << "bench: " << error.what() << '\n';
  return 1;
}
