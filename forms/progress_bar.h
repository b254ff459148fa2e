#pragma once

#include "forms/control.h"

namespace forms {

// One smooth fill from the left, in a sunken frame.
class ProgressBar final : public Control {
 public:
  struct Layout {
    Place place{};
    int tab_index = 0;
    float min = 0;
    float max = 0;
  };

  ProgressBar(Form& form, const Layout& layout);

  float value() const { return value_; }
  // A value outside the bar's range is a run-time error.
  void set_value(float value);

  void paint(Canvas& canvas) const override;

 private:
  Rect filled() const;

  float min_;
  float max_;
  float value_;
};

}  // namespace forms
