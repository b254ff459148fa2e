#pragma once

#include <cstdint>

#include "forms/command_button.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/mm_control.h"
#include "forms/picture_box.h"
#include "forms/progress_bar.h"
#include "forms/timer.h"

namespace exercise {

using forms::CommandButton;
using forms::Control;
using forms::False;
using forms::Label;
using forms::MMControl;
using forms::PictureBox;
using forms::ProgressBar;
using forms::Timer;
using forms::True;

// The exercise window. layout.cpp builds it, and form1.cpp has its handlers.
class Form1 final : public forms::Form {
 public:
  explicit Form1(forms::Host& host);

  // In the order of the layout table: where two overlap, the earlier one shows.
  ProgressBar ProgressBar1;  // time bar
  MMControl MMControl1;      // plays the applause
  CommandButton Command3;    // Try again
  Timer Timer2;              // runs the time bar down
  Timer Timer1;              // blinks the hint
  CommandButton Command2;    // Exit
  PictureBox Picture5;       // elephant
  PictureBox Picture4;       // cow
  PictureBox Picture3;       // tiger
  PictureBox Picture2;       // holds Picture6
  PictureBox Picture6;       // dog
  PictureBox Picture1;       // rabbit
  CommandButton Command1;    // Done
  Label Label5;              // credit line
  Label Label4;              // "not all are right" message
  Label Label3;              // "time is up" message
  Label Label2;              // hint
  Label Label1;              // heading
  Label Label23;             // instruction
  Label Label18;             // shows nothing
  Label Label17;             // slot under the elephant
  Label Label16;             // slot under the cow
  Label Label15;             // slot under the tiger
  Label Label14;             // slot under the dog
  Label Label13;             // slot under the rabbit
  Label Label12;             // score line
  Label Label11;             // title
  Label Label10;             // card "tiger"
  Label Label9;              // card "dog"
  Label Label8;              // card "cow"
  Label Label7;              // card "rabbit"
  Label Label6;              // card "elephant"

 private:
  void bind_handlers();

  void Form_Load();
  static void Slot_DragDrop(Label& slot, const Control& source);
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Timer1_Timer();
  void Timer2_Timer();

  void play(const forms::Text& sound_file);
  void stop_timers();

  std::uint8_t correct_answers_ = 0;
};

}  // namespace exercise
