// What the exercise does: its event handlers.
#include "exercise/form1.h"

#include <string>

namespace exercise {
namespace {

constexpr const char* start_up_sound = R"(c:\pemtax\less17\applause.wav)";
constexpr const char* success_sound =
    R"(C:\Documents and Settings\Администратор\Рабочий стол\APPLAUSE.WAV)";
constexpr const char* score_prefix = "Правильних відповідей   ";
constexpr float full_bar = 100;
constexpr int all_right = 5;

// A number's text begins with the place of its sign, which is blank here.
forms::Text with_sign_place(std::uint8_t number) { return ' ' + std::to_string(number); }

}  // namespace

void Form1::bind_handlers() {
  on_load = [this] { Form_Load(); };
  for (Label* slot : {&Label13, &Label14, &Label15, &Label16, &Label17}) {
    slot->on_drag_drop = [slot](const Control& source) { Slot_DragDrop(*slot, source); };
  }
  Command1.on_click = [this] { Command1_Click(); };
  Command2.on_click = [this] { Command2_Click(); };
  Command3.on_click = [this] { Command3_Click(); };
  Timer1.on_timer = [this] { Timer1_Timer(); };
  Timer2.on_timer = [this] { Timer2_Timer(); };
}

// The first attempt begins with applause and a full bar.
void Form1::Form_Load() {
  MMControl1.set_notify(False);
  play(start_up_sound);
  ProgressBar1.set_value(full_bar);
}

// A drop copies the word, whether or not an attempt is running.
void Form1::Slot_DragDrop(Label& slot, const Control& source) {
  const auto* label = dynamic_cast<const Label*>(&source);
  if (label == nullptr) return;
  slot.set_caption(label->caption());
}

// Done: counts the right answers and ends the attempt.
void Form1::Command1_Click() {
  correct_answers_ = 0;
  if (Label13.caption() == "rabbit") ++correct_answers_;
  if (Label14.caption() == "dog") ++correct_answers_;
  if (Label15.caption() == "tiger") ++correct_answers_;
  if (Label16.caption() == "cow") ++correct_answers_;
  if (Label17.caption() == "elephant") ++correct_answers_;
  Label12.set_caption(score_prefix + with_sign_place(correct_answers_));

  if (correct_answers_ == all_right) {
    play(success_sound);
    stop_timers();
  } else {
    stop_timers();
    Label4.set_visible(True);
    Command1.set_enabled(False);
  }
  Command3.set_visible(True);
}

// Exit.
void Form1::Command2_Click() { end(); }

// Try again: the score line and the hint stay as the last attempt left them.
void Form1::Command3_Click() {
  for (Label* slot : {&Label13, &Label14, &Label15, &Label16, &Label17}) slot->set_caption("");
  Timer1.set_enabled(True);
  Timer2.set_enabled(True);
  Command1.set_enabled(True);
  Label3.set_visible(False);
  Command3.set_visible(False);
  ProgressBar1.set_value(full_bar);
  Label4.set_visible(False);
}

// Half a blink of the hint.
void Form1::Timer1_Timer() { Label2.set_visible(Label2.visible() == True ? False : True); }

// One step of the countdown; an empty bar ends the attempt.
void Form1::Timer2_Timer() {
  ProgressBar1.set_value(ProgressBar1.value() - 1);
  if (ProgressBar1.value() != 0) return;
  stop_timers();
  Label3.set_visible(True);
  Command1.set_enabled(False);
  Command3.set_visible(True);
}

void Form1::play(const forms::Text& sound_file) {
  MMControl1.set_wait(True);
  MMControl1.set_shareable(False);
  MMControl1.set_device_type("WaveAudio");
  MMControl1.set_file_name(sound_file);
  MMControl1.set_command("Open");
  MMControl1.set_command("Play");
}

void Form1::stop_timers() {
  Timer1.set_enabled(False);
  Timer2.set_enabled(False);
}

}  // namespace exercise
