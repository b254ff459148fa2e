#pragma once

#include <functional>

#include "forms/control.h"

namespace forms {

class CommandButton final : public Control {
 public:
  struct Layout {
    Place place{};
    int tab_index = 0;
    Text caption{};
    Font font{};
    Colour back_colour = system_colour::button_face;
    Truth visible = True;
    // Whether the focus may fall here by itself when its holder is disabled or hidden.
    bool inherits_focus = true;
  };

  CommandButton(Form& form, const Layout& layout);

  Truth enabled() const { return enabled_; }
  void set_enabled(Truth enabled) { change(enabled_, enabled); }

  bool usable() const { return visible() == True && enabled_ == True; }
  bool inherits_focus() const { return inherits_focus_; }

  // How the button looks; `Input` decides both.
  void show_pressed(bool pressed) { change(pressed_, pressed); }
  void show_focused(bool focused) { change(focused_, focused); }

  void paint(Canvas& canvas) const override;

  std::function<void()> on_click;

 private:
  Text caption_;
  ScreenFont font_;
  Colour back_colour_;
  bool inherits_focus_;
  Truth enabled_ = True;
  bool pressed_ = false;
  bool focused_ = false;
};

}  // namespace forms
