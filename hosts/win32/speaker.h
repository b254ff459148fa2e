#pragma once

#include <windows.h>

#include <memory>

#include "forms/sound.h"

namespace win32_host {

// Plays each sound on a thread of its own, so that a slow driver never holds up the window. The
// samples come from memory: the media control interface takes no path over 127 characters.
class Speaker {
 public:
  Speaker() = default;
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  ~Speaker();

  void play(const forms::Sound& sound);
  void stop();

 private:
  using Handle = std::shared_ptr<void>;  // shared with a thread, which a hung driver may keep
  struct Job;

  static unsigned __stdcall run(void* job);

  Handle thread_;  // of the latest sound
  Handle stop_;    // the event that stops it
};

}  // namespace win32_host
