#pragma once

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace sdl_host {

// Throws with what SDL says of its last failure on this thread.
[[noreturn]] inline void fail(const std::string& what) {
  throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

// Keeps a subsystem of SDL running.
class Subsystem {
 public:
  Subsystem(Uint32 flag, const char* failure) : flag_(flag) {
    if (SDL_InitSubSystem(flag) != 0) fail(failure);
  }
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem() { SDL_QuitSubSystem(flag_); }

 private:
  Uint32 flag_;
};

}  // namespace sdl_host
