#pragma once

#include <memory>
#include <optional>
#include <thread>

#include "forms/sound.h"

namespace sdl_host {

// Plays on a thread of its own, so that a slow sound server never holds up the window. The device
// is open only while a sound plays: an open one keeps waking the processor.
class Speaker {
 public:
  Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  ~Speaker();

  // Stops what is playing, and starts `sound` if there is one.
  void play(std::optional<forms::Sound> sound);

 private:
  class Player;

  std::shared_ptr<Player> player_;  // shared with the thread, which a hung server may keep for ever
  std::thread thread_;
};

}  // namespace sdl_host
