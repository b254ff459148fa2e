/*
 * Holds a label's look and its part in dragging. The colours, font and drag mode are set at
 * construction, while the caption can change later.
 */
#pragma once

#include <functional>
#include <optional>

#include "forms/control.h"

namespace forms {

// A pointer press starts a drag only on an `automatic` label.
enum class DragMode { manual, automatic };

// A centred caption, which may be dragged and may take drops.
class Label final : public Control {
 public:
  struct Layout {
    Place place{};
    int tab_index = 0;
    Text caption{};
    std::optional<Font> font{};  // none: the form's
    Colour fore_colour = system_colour::button_text;
    std::optional<Colour> back_colour{};  // none: transparent
    DragMode drag_mode = DragMode::manual;
    Truth visible = True;
  };

  Label(Form& form, const Layout& layout);

  const Text& caption() const { return caption_; }
  void set_caption(const Text& caption) { change(caption_, caption); }

  DragMode drag_mode() const { return drag_mode_; }

  void paint(Canvas& canvas) const override { paint_at(canvas, bounds()); }
  void paint_drag_image(Canvas& canvas, Rect area) const;

  // Called on the label under the pointer at the release, with the dragged label as `source`. A
  // label dropped on itself gets itself. May be left unset.
  std::function<void(const Control& source)> on_drag_drop;

 private:
  void paint_at(Canvas& canvas, Rect area) const;

  Text caption_;
  ScreenFont font_;
  Colour fore_colour_;
  std::optional<Colour> back_colour_;
  DragMode drag_mode_;
};

}  // namespace forms
