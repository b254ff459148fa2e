/*
 * Plays one sound at a time on a background thread, where the latest order wins. Speaker::play
 * leaves the order with the Player and returns; run() picks it up, opens a Playback for it and
 * watches until it ends or is interrupted. Both threads meet only in the Player's fields, which
 * are guarded by mutex_ and whose changes are announced through changed_. A sound that fails is
 * reported, and the thread goes on to wait for the next.
 */
#include "hosts/sdl/speaker.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>

#include "forms/owned.h"
#include "hosts/sdl/subsystem.h"

namespace sdl_host {
namespace {

using namespace std::chrono_literals;

// Without a sound card ALSA writes a page to standard error, where one line of ours says it all.
void ignore_alsa_error(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                       const char* /*format*/, ...) {}

// An open device, and the sound that it plays.
class Playback {
 public:
  // By now audio_ has started the subsystem, since members are initialised before the body runs.
  // It also stops after the destructor has closed the device.
  explicit Playback(const forms::Sound& sound) {
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    // The 1 below makes SDL close this stream, even if decoding fails.
    SDL_RWops* file =
        SDL_RWFromConstMem(sound.file().data(), static_cast<int>(sound.file().size()));
    if (SDL_LoadWAV_RW(file, 1, &format, &samples, &length) == nullptr) fail("it can't be decoded");
    const forms::Owned<Uint8, SDL_FreeWAV> decoded(samples);

    format.samples = 2048;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device_ == 0) fail("the sound device can't be opened");
    // SDL copies the samples into its queue, so `decoded` may free them on return.
    if (SDL_QueueAudio(device_, samples, length) != 0) {
      // The destructor doesn't run for an object whose constructor throws.
      SDL_CloseAudioDevice(device_);
      fail("the sound device doesn't take it");
    }
  }
  Playback(const Playback&) = delete;
  Playback& operator=(const Playback&) = delete;
  ~Playback() { SDL_CloseAudioDevice(device_); }

  // SDL opens a device paused, so nothing sounds until this call.
  void start() const { SDL_PauseAudioDevice(device_, 0); }
  bool finished() const { return SDL_GetQueuedAudioSize(device_) == 0; }

 private:
  Subsystem audio_{SDL_INIT_AUDIO, "there is no sound device"};
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace

class Speaker::Player {
 public:
  void order(std::optional<forms::Sound> sound) {
    const std::lock_guard lock(mutex_);
    // Replaces an order that hasn't been taken yet. Without a sound, the order merely interrupts.
    next_ = std::move(sound);
    interrupted_ = true;
    changed_.notify_all();
  }

  // Tells whether the thread has let go of the device in time.
  bool close() {
    std::unique_lock lock(mutex_);
    closing_ = interrupted_ = true;
    changed_.notify_all();
    // Waiting releases the mutex, which run() needs in order to set closed_.
    return changed_.wait_for(lock, 300ms, [this] { return closed_; });
  }

  void run() {
    while (const std::optional<forms::Sound> sound = next_sound()) {
      try {
        play(*sound);
      } catch (const std::exception& failure) {
        forms::report_silence(sound->path(), failure.what());
      }
    }
    const std::lock_guard lock(mutex_);
    closed_ = true;
    changed_.notify_all();
  }

 private:
  std::optional<forms::Sound> next_sound() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return next_ || closing_; });
    // Cleared under the same lock that takes the order, so a later order sets it again and isn't
    // lost.
    interrupted_ = false;
    return closing_ ? std::nullopt : std::exchange(next_, std::nullopt);
  }

  bool interrupted_within(std::chrono::milliseconds time) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, time, [this] { return interrupted_; });
  }

  void play(const forms::Sound& sound) {
    const Playback playback(sound);
    if (interrupted_within(0ms)) return;  // the device took so long that the moment has passed
    playback.start();
    // An order wakes this wait at once; the end of the sound is noticed within about 100 ms.
    while (!playback.finished() && !interrupted_within(100ms)) {
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<forms::Sound> next_;
  bool interrupted_ = false;
  bool closing_ = false;
  bool closed_ = false;
};

// The thread starts last and waits for an order, which can't come before the error handler is set.
Speaker::Speaker() : player_(std::make_shared<Player>()), thread_(&Player::run, player_) {
  snd_lib_error_set_handler(ignore_alsa_error);
}

Speaker::~Speaker() {
  if (player_->close()) {
    thread_.join();
  } else {
    // Destroying a thread that is neither joined nor detached would end the program. A detached
    // one keeps the Player alive through its own pointer.
    thread_.detach();
  }
}

void Speaker::play(std::optional<forms::Sound> sound) { player_->order(std::move(sound)); }

}  // namespace sdl_host
