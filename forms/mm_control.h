#pragma once

#include <optional>
#include <string_view>

#include "forms/control.h"
#include "forms/sound.h"

namespace forms {

// The invisible multimedia control. A sound that can't be opened or played is never an error of
// the call: it gets one line on standard error, and the program goes on in silence.
class MMControl final : public Control {
 public:
  struct Layout {
    Place place{};
    int tab_index = 0;
  };

  MMControl(Form& form, const Layout& layout);

  // Taken, but without effect: the control raises no event, never waits for a sound to end, and
  // leaves the sharing of the device to the host.
  void set_notify(Truth /*notify*/) {}
  void set_wait(Truth /*wait*/) {}
  void set_shareable(Truth /*shareable*/) {}

  void set_device_type(const Text& device_type) { device_type_ = device_type; }
  // A Windows path. Where there is no such file, its last name, in lower case, is looked for in
  // the program's own folder.
  void set_file_name(const Text& file_name) { file_name_ = file_name; }
  // "Open" or "Play"; any other is a run-time error.
  void set_command(std::string_view command);

  void paint(Canvas& /*canvas*/) const override {}

 private:
  void open();
  void play();

  Text device_type_;
  Text file_name_;
  std::optional<Sound> sound_;
};

}  // namespace forms
