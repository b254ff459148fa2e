#pragma once

#include "forms/control.h"
#include "forms/picture.h"

namespace forms {

// A picture in a sunken frame. It may hold another box.
class PictureBox final : public Control {
 public:
  struct Layout {
    Place place{};
    int tab_index = 0;
    Picture picture{};
    const PictureBox* container = nullptr;  // none: the form
  };

  PictureBox(Form& form, const Layout& layout);

  void paint(Canvas& canvas) const override;

 private:
  Rect room() const;

  Image image_;
};

}  // namespace forms
