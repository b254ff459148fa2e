// Real programs on a virtual screen, for the end-to-end tests and the benchmark.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "forms/geometry.h"
#include "tests/files.h"

namespace tests {

using forms::Point;
using forms::Rect;
using forms::Size;
using namespace std::chrono_literals;

// A command line. Like `env`, it may begin with settings of the form NAME=value.
using Command = std::vector<std::string>;

// Tells whether `fact` came true. The patience is no test of speed: it only ends a failing run.
bool eventually(const std::function<bool()>& fact, std::chrono::seconds patience = 60s,
                std::chrono::microseconds pause = 5ms);

// A child process, which ends with this object at the latest.
class Process {
 public:
  explicit Process(Command command);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  pid_t id() const { return id_; }
  bool ended();
  // Waits for the exit status: -1 if a signal ended the process, or if it doesn't end.
  int status();
  std::string output() const { return read_file(folder_ / "output"); }
  std::string errors() const { return read_file(folder_ / "errors"); }

 private:
  ScratchFolder folder_;
  pid_t id_;
  std::optional<int> status_;
};

// Xvfb, whose pixels are read straight from its memory.
class Desktop {
 public:
  // An empty `openbox` command gives a desktop without a window manager.
  explicit Desktop(Size size = {1280, 1024}, Command openbox = {"openbox"});
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;
  ~Desktop();

  const std::string& display() const { return display_; }
  // `command`, made to run on this desktop.
  Command with_display(Command command) const;
  // Runs a command to its end and gives its output. Throws if it fails.
  std::string run(const Command& command) const;

  std::uint32_t pixel(Point at) const;  // 0xRRGGBB
  // The smallest rectangle around the pixels of `area` that have exactly this colour.
  Rect extent(Rect area, std::uint32_t colour) const;

 private:
  ScratchFolder folder_;
  Size size_;
  Process server_;
  std::string display_;
  std::span<std::byte> file_;
  const volatile std::uint32_t* pixels_ = nullptr;
  std::optional<Process> window_manager_;
};

}  // namespace tests
