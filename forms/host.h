// All that this layer needs of an operating system.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "forms/canvas.h"
#include "forms/events.h"
#include "forms/scale.h"
#include "forms/sound.h"

namespace forms {

// A reading of a clock that never goes back.
using Time = std::chrono::microseconds;

class Host {
 public:
  Host() = default;
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;
  virtual ~Host() = default;

  virtual Screen screen() const = 0;
  virtual bool has_typeface(const Text& name) const = 0;

  // Opens the one window: over the whole screen, with the keyboard focus, without a border or a
  // taskbar button. A pupil who switches to another window must have a way back.
  virtual void open_window(const Text& title) = 0;
  // What is drawn here shows once it is presented. Good until the next `present` or `wait`.
  virtual Canvas& canvas() = 0;
  virtual void present(std::span<const Rect> areas) = 0;

  virtual Time now() const = 0;
  // Sleeps until something happens, at most for `timeout`, and gives every event that is queued.
  virtual std::vector<Event> wait(std::optional<std::chrono::milliseconds> timeout) = 0;

  virtual std::filesystem::path program_folder() const = 0;
  // Returns at once; `sound` replaces any that still plays. What goes wrong after the return goes
  // to `report_silence`.
  virtual void play_sound(const Sound& sound) = 0;
  virtual void stop_sound() = 0;

  // Shows a box and waits until it is dismissed.
  virtual void show_error(const Text& title, const Text& message) = 0;
};

// Defined by the host that the build links in. Throws where there is no display.
std::unique_ptr<Host> make_host();

}  // namespace forms
