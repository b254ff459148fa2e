/*
 * Plays sounds from memory through waveOut, with one thread and one stop event for each sound.
 * Starting a sound signals the event of the one before and hands the new thread a job with the
 * earlier thread's handle, so the threads run one after another. A job owns all that its thread
 * needs, so the thread may outlive the speaker. Failures on the thread are reported there and
 * never reach the caller.
 */
#include "hosts/win32/speaker.h"

#include <mmsystem.h>
#include <process.h>

#include <array>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "forms/owned.h"

namespace win32_host {
namespace {

constexpr DWORD closing_time_ms = 300;

std::shared_ptr<void> own(HANDLE handle) {
  if (handle == nullptr) throw std::runtime_error("the system is out of handles");
  return {handle, CloseHandle};
}

// The event resets itself when a wait sees it, so each signal is consumed once.
std::shared_ptr<void> make_event() { return own(CreateEventW(nullptr, FALSE, FALSE, nullptr)); }

void check(MMRESULT result) {
  if (result == WAVERR_BADFORMAT) throw std::runtime_error("it can't be decoded");
  if (result != MMSYSERR_NOERROR) throw std::runtime_error("the sound device can't be opened");
}

// Returns when `sound` is over or `stop` is set.
void play_out(const forms::Sound& sound, HANDLE stop) {
  // The format states its own length, which a damaged file may overstate by this much.
  std::vector<std::uint8_t> format(sound.format().begin(), sound.format().end());
  format.resize(sizeof(WAVEFORMATEX) + MAXWORD);
  const std::shared_ptr<void> progress = make_event();
  HWAVEOUT opened = nullptr;
  check(waveOutOpen(&opened, WAVE_MAPPER, reinterpret_cast<const WAVEFORMATEX*>(format.data()),
                    reinterpret_cast<DWORD_PTR>(progress.get()), 0, CALLBACK_EVENT));
  const forms::Owned<HWAVEOUT__, waveOutClose> device(opened);

  WAVEHDR block{};
  block.lpData = reinterpret_cast<char*>(const_cast<std::uint8_t*>(sound.samples().data()));
  block.dwBufferLength = static_cast<DWORD>(sound.samples().size());
  check(waveOutPrepareHeader(opened, &block, sizeof block));
  const MMRESULT written = waveOutWrite(opened, &block, sizeof block);
  const std::array events{progress.get(), stop};
  // Opening the device also signals progress, so waking up doesn't prove the sound is over;
  // WHDR_DONE does. Setting stop yields WAIT_OBJECT_0 + 1 and ends the loop.
  while (written == MMSYSERR_NOERROR && (block.dwFlags & WHDR_DONE) == 0 &&
         WaitForMultipleObjects(events.size(), events.data(), FALSE, INFINITE) == WAIT_OBJECT_0) {
  }
  // The reset makes the driver give the block back, without which it can't be unprepared. A failed
  // write is thrown after this clean-up.
  waveOutReset(opened);
  waveOutUnprepareHeader(opened, &block, sizeof block);
  check(written);
}

}  // namespace

struct Speaker::Job {
  forms::Sound sound;
  Handle stop;
  Handle earlier_thread;  // an old device can't be opened twice at once
};

Speaker::~Speaker() {
  stop();
  if (thread_) WaitForSingleObject(thread_.get(), closing_time_ms);
}

void Speaker::play(const forms::Sound& sound) {
  stop();
  stop_ = make_event();
  auto job = std::make_unique<Job>(Job{sound, stop_, thread_});
  const std::uintptr_t thread = _beginthreadex(nullptr, 0, run, job.get(), 0, nullptr);
  // If no thread was started, own throws while job still holds the Job, which is then freed here.
  thread_ = own(reinterpret_cast<HANDLE>(thread));  // NOLINT(performance-no-int-to-ptr)
  std::ignore = job.release();                      // the thread has it now
}

void Speaker::stop() {
  if (stop_) SetEvent(stop_.get());
}

unsigned __stdcall Speaker::run(void* job) {
  const std::unique_ptr<const Job> mine(static_cast<Job*>(job));
  if (mine->earlier_thread) WaitForSingleObject(mine->earlier_thread.get(), INFINITE);
  // A sound replaced while it waited is skipped: with A playing, B and then C requested, B's
  // thread returns here and C plays next.
  if (WaitForSingleObject(mine->stop.get(), 0) == WAIT_OBJECT_0) return 0;
  try {
    play_out(mine->sound, mine->stop.get());
  } catch (const std::exception& failure) {
    forms::report_silence(mine->sound.path(), failure.what());
  }
  return 0;
}

}  // namespace win32_host
