// How the exercise looks: the layout table, in twips (15 to the pixel at 96 dpi).
#include <chrono>

#include "assets/pictures.h"
#include "exercise/form1.h"

namespace exercise {
namespace {

using forms::Colour;
using forms::DragMode;
using forms::Font;
using namespace std::chrono_literals;

// The lowest byte is red and the third is blue, the reverse of the pixels in `forms::Image`:
// 0x000000FF is red, and 0x00800000 is a dark blue.
constexpr Colour light_green{0x00C0FFC0};
constexpr Colour light_yellow{0x0080FFFF};
constexpr Colour pale_yellow{0x00C0FFFF};
constexpr Colour green{0x0080FF80};
constexpr Colour red{0x000000FF};
constexpr Colour navy{0x00800000};

// Each size comes to a whole number of pixels at 96 dpi: 14.25 points are 14.25 * 96 / 72 = 19
// pixels, and 20.25 are 27.
constexpr Font window_font{.points = 14.25};
constexpr Font button_font{.points = 14.25, .bold = true};
constexpr Font score_font{.points = 15.75, .bold = true};
constexpr Font credit_font{.points = 15.75, .bold = true, .italic = true};
constexpr Font slot_font{.points = 18, .bold = true};
constexpr Font card_font{.points = 20.25, .bold = true};
constexpr Font large_font{.points = 24, .bold = true};

// A picture, its answer slot and a word card stand in each of five columns.
enum Column { column1 = 240, column2 = 3120, column3 = 6000, column4 = 8880, column5 = 11760 };
// Columns start 2880 apart, which leaves a gap of 345 between neighbours. The last one ends at
// 11760 + 2535 = 14295, level with the right end of the time bar (240 + 14055), so a new width or
// column means a new bar too.
constexpr int column_width = 2535;
// Pictures end at 1680 + 2295 = 3975, 225 above the slots at 4200; the slots end at 4815, again
// 225 above the cards at 5040. A change of one height moves the rows below it.
constexpr int picture_height = 2295;

// Picture2 passes an empty picture: it only frames the second column, and Picture6 inside it shows
// the dog.
PictureBox::Layout picture_box(Column column, int tab_index, forms::Picture picture) {
  return {.place = {column, 1680, column_width, picture_height},
          .tab_index = tab_index,
          .picture = picture};
}

// A slot starts without a caption, which counts as a wrong answer. It can be dragged like a card,
// and as `Slot_DragDrop` takes the caption of any label, a word can be copied on from one slot to
// another.
Label::Layout answer_slot(Column column, int tab_index) {
  return {.place = {column, 4200, column_width, 615},
          .tab_index = tab_index,
          .font = slot_font,
          .fore_colour = red,
          .back_colour = pale_yellow,
          .drag_mode = DragMode::automatic};
}

// The word does double duty: a drop copies it into a slot, and `Command1_Click` compares it there
// letter for letter, so a change here needs the same change there. The calls below put no card in
// the column of its own picture.
Label::Layout word_card(Column column, int tab_index, const char* word) {
  return {.place = {column, 5040, column_width, 735},
          .tab_index = tab_index,
          .caption = word,
          .font = card_font,
          .fore_colour = navy,
          .back_colour = green,
          .drag_mode = DragMode::automatic};
}

}  // namespace

// Controls are built in the order in which form1.h declares them, whatever the order here, and
// that order decides which lies on top. Picture2 has to come before Picture6, which reads its
// container's bounds as it is built. `Form` precedes them all, because they turn twips into pixels
// by its scale. Timer2 takes 1 from a bar of 100 every 200 ms, so an attempt lasts about 20
// seconds. Label3 and Label4 may overlap, since no attempt shows both.
Form1::Form1(forms::Host& host)
    : Form(host, {.caption = "Form5",
                  .back_colour = light_green,
                  .design_area = {.width = 14565, .height = 11295},
                  .typeface = "Times New Roman",
                  .font = window_font}),
      ProgressBar1(*this,
                   {.place = {240, 7320, 14055, 495}, .tab_index = 28, .min = 0, .max = 100}),
      MMControl1(*this, {.place = {0, 8040, 3540, 495}, .tab_index = 27}),
      Command3(*this, {.place = {7560, 6600, 4335, 615},
                       .tab_index = 25,
                       .caption = "Спробувати  ще раз",
                       .font = button_font,
                       .back_colour = light_yellow,
                       .visible = False}),
      Timer2(*this, {.interval = 200ms}),
      Timer1(*this, {.interval = 500ms}),
      Command2(*this, {.place = {10560, 8640, 2055, 615},
                       .tab_index = 21,
                       .caption = "Вихід",
                       .font = button_font,
                       .back_colour = light_yellow,
                       .inherits_focus = false}),  // one more Space must not end the program
      Picture5(*this, picture_box(column5, 19, assets::elephant())),
      Picture4(*this, picture_box(column4, 18, assets::cow())),
      Picture3(*this, picture_box(column3, 17, assets::tiger())),
      Picture2(*this, picture_box(column2, 16, {})),
      Picture6(*this, {.place = {0, 0, column_width, picture_height},
                       .tab_index = 20,
                       .picture = assets::dog(),
                       .container = &Picture2}),
      Picture1(*this, picture_box(column1, 15, assets::rabbit())),
      Command1(*this, {.place = {2760, 8640, 2055, 615},
                       .tab_index = 0,
                       .caption = "Готово",
                       .font = button_font,
                       .back_colour = light_yellow}),
      Label5(*this, {.place = {120, 10320, 14175, 495},
                     .tab_index = 29,
                     .caption = "Тренажер англійських слів «Таворін». "
                                "Автор: команда «Таворін», школа «Таворін»",
                     .font = credit_font}),
      Label4(*this, {.place = {2400, 6600, 4935, 735},
                     .tab_index = 26,
                     .caption = "Не всі відповіді вірні. ",
                     .font = large_font,
                     .fore_colour = red,
                     .visible = False}),
      Label3(*this, {.place = {3960, 6600, 3495, 735},
                     .tab_index = 24,
                     .caption = "Не встигли. ",
                     .font = large_font,
                     .fore_colour = red,
                     .visible = False}),
      Label2(*this, {.place = {1920, 9360, 10815, 735},
                     .tab_index = 23,
                     .caption = "Після виконання вправи натисніть кнопку готово",
                     .font = large_font,
                     .fore_colour = red}),
      Label1(*this, {.place = {8760, 600, 3255, 735},
                     .tab_index = 22,
                     .caption = "Enimals",
                     .font = large_font,
                     .fore_colour = red}),
      Label23(*this, {.place = {4560, 6120, 5775, 375},
                      .tab_index = 14,
                      .caption = "Перетягуй текст утримуючи ліву кнопку миші",
                      .fore_colour = forms::system_colour::window_text}),
      Label18(*this, {.place = {9240, 9120, 4815, 615},
                      .tab_index = 13,
                      .font = score_font,
                      .fore_colour = red}),
      Label17(*this, answer_slot(column5, 12)),
      Label16(*this, answer_slot(column4, 11)),
      Label15(*this, answer_slot(column3, 10)),
      Label14(*this, answer_slot(column2, 9)),
      Label13(*this, answer_slot(column1, 8)),
      Label12(*this, {.place = {5160, 8640, 4815, 615},
                      .tab_index = 7,
                      .font = score_font,
                      .fore_colour = red}),
      Label11(*this, {.place = {2040, 600, 6375, 735},
                      .tab_index = 6,
                      .caption = "Встанови відповідність",
                      .font = large_font,
                      .fore_colour = red}),
      Label10(*this, word_card(column4, 5, "tiger")),
      Label9(*this, word_card(column5, 4, "dog")),
      Label8(*this, word_card(column1, 3, "cow")),
      Label7(*this, word_card(column2, 2, "rabbit")),
      Label6(*this, word_card(column3, 1, "elephant")) {
  // Comes last, when every control exists, as the handlers keep `this` and the addresses of the
  // slots. It only stores them: the sound and the full bar wait for `on_load`.
  bind_handlers();
}

}  // namespace exercise
