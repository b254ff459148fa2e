/*
 * Carries out the commands "Open" and "Play". Opening finds the file and loads it into `sound_`,
 * from the device type and file name set before; playing hands that sound to the host.
 */
#include "forms/mm_control.h"

#include <stdexcept>

#include "forms/form.h"

namespace forms {
namespace {

namespace fs = std::filesystem;

// As a `u8string` the text is read as UTF-8, whatever the system's own encoding.
fs::path to_path(const Text& text) { return std::u8string(text.begin(), text.end()); }

fs::path locate(const Text& file_name, const fs::path& program_folder) {
  // Outside Windows a drive's path is a relative name, which would reach the working directory.
  fs::path stated = to_path(file_name);
  // With an error code the check doesn't throw; a failure counts as no such file.
  std::error_code ignored;
  if (stated.is_absolute() && fs::is_regular_file(stated, ignored)) return stated;

  // Without a separator, `npos + 1` wraps to 0 and the whole name is kept. "C:\Sounds\DING.WAV"
  // gives "ding.wav".
  Text last_name = file_name.substr(file_name.find_last_of("\\/") + 1);
  for (char& letter : last_name) {
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  }
  return program_folder / to_path(last_name);
}

}  // namespace

MMControl::MMControl(Form& form, const Layout& layout)
    : Control(form, layout.place, layout.tab_index, False) {}

void MMControl::set_command(std::string_view command) {
  if (command == "Open") {
    open();
  } else if (command == "Play") {
    play();
  } else {
    throw std::invalid_argument("the multimedia control has no command " + Text(command));
  }
}

void MMControl::open() {
  form().host().stop_sound();
  // A failed "Open" leaves no sound, so a later "Play" can't repeat the previous one.
  sound_.reset();
  const fs::path path = locate(file_name_, form().host().program_folder());
  try {
    if (device_type_ != "WaveAudio") throw std::runtime_error("its device type is unknown");
    sound_.emplace(path);
  } catch (const std::exception& failure) {
    report_silence(path, failure.what());
  }
}

void MMControl::play() {
  if (!sound_) return;  // "Open" has said why
  try {
    form().host().play_sound(*sound_);
  } catch (const std::exception& failure) {
    report_silence(sound_->path(), failure.what());
  }
}

}  // namespace forms
