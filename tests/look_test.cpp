// What the window looks like.
#include <gmock/gmock.h>

#include "assets/pictures.h"
#include "forms/drawing.h"
#include "tests/extent.h"
#include "tests/pupil.h"

namespace tests {
namespace {

using testing::ElementsAre;
using Window = PupilTest;

constexpr std::uint32_t light_green = 0xC0FFC0;
constexpr std::uint32_t box_grey = rgb(system_colour::button_face);

// The smallest rectangle around the pixels of `area` that aren't `ground`.
Rect extent(const FakeHost& host, Rect area, std::uint32_t ground) {
  return tests::extent(area, [&](Point at) { return host.pixel(at) != ground; });
}

TEST_F(Window, FacesAndFramesLieOnTheirPixels) {
  // Try again, the last of the areas listed first, is visible only once the round has ended.
  press(form.Command1);
  std::vector<Rect> areas{
      {16, 488, 937, 33}, {184, 576, 137, 41}, {704, 576, 137, 41}, {504, 440, 289, 41}};
  for (const int left : {16, 208, 400, 592, 784}) {
    areas.insert(areas.end(), {{left, 112, 169, 153}, {left, 280, 169, 41}, {left, 336, 169, 49}});
    EXPECT_EQ(host.pixel({left, 280}), 0xFFFFC0);
    EXPECT_EQ(host.pixel({left, 336}), 0x80FF80);
  }
  // The search goes 3 pixels beyond each edge, so a face that is too large fails as well as one
  // that is too small.
  for (const Rect area : areas) EXPECT_EQ(extent(host, area.inset(-3), light_green), area);
  EXPECT_EQ(host.pixel({714, 586}), 0xFFFF80);
  EXPECT_EQ(host.window_title, "Form5");
}

TEST_F(Window, CaptionsHaveTheirPlacesFontsAndColours) {
  struct Caption {
    std::string text;
    Point top_centre;
    int pixels;
    bool bold;
    std::uint32_t colour;
  };
  const std::vector<Caption> captions{
      {"Встанови відповідність", {348, 40}, 32, true, 0xFF0000},
      {"Enimals", {692, 40}, 32, true, 0xFF0000},
      {"dog", {100, 280}, 24, true, 0xFF0000},
      {"cow", {100, 336}, 27, true, 0x000080},
      {"rabbit", {292, 336}, 27, true, 0x000080},
      {"elephant", {484, 336}, 27, true, 0x000080},
      {"tiger", {676, 336}, 27, true, 0x000080},
      {"Перетягуй текст утримуючи ліву кнопку миші", {496, 408}, 19, false, 0x000000},
      {"Не встигли. ", {380, 440}, 32, true, 0xFF0000},
      {"Спробувати  ще раз", {648, 451}, 19, true, 0x000000},
      {"Правильних відповідей    0", {504, 576}, 21, true, 0xFF0000},
      {"Вихід", {772, 587}, 19, true, 0x000000},
  };
  // This brings every caption of the list on the screen: the round that times out shows its
  // message and Try again, and the dropped word fills the first slot. The log holds just the
  // latest painting, hence the full repaint before the comparison.
  press(form.Command1);
  press(form.Command3);
  wait(20s);
  drag("dog", form.Label13);
  repaint_all();
  for (const Caption& caption : captions) {
    const auto matches = [&caption](const FakeCanvas::DrawnText& drawn) {
      return drawn.text == caption.text &&
             Point{(drawn.area.left + drawn.area.right()) / 2, drawn.area.top} ==
                 caption.top_centre &&
             drawn.font == ScreenFont{"Times New Roman", caption.pixels, caption.bold, false} &&
             rgb(drawn.colour) == caption.colour;
    };
    // Exactly one match also rules out a caption that is painted twice. The card "dog" doesn't
    // count for the slot's "dog", as its place differs.
    EXPECT_EQ(std::ranges::count_if(host.back_buffer.texts, matches), 1) << caption.text;
  }
}

TEST(Typeface, HasAStandIn) {
  // The name must be set before the form is built, so it goes through `arrange` and not through
  // `pupil.host` afterwards.
  const Pupil pupil([](FakeHost& host) { host.installed_typeface = "Comic"; });
  EXPECT_EQ(pupil.host.back_buffer.texts.at(0).font.typeface, "Liberation Serif");
}

TEST_F(Window, EveryStepOfTheBarShowsAndRepaintsOnlyItsStrip) {
  // The bar still moves without this timer, so the steps can be watched to the end.
  form.Timer1.set_enabled(False);
  const auto fill = [this] { return extent(host, {18, 500, 933, 1}, box_grey).width; };
  EXPECT_EQ(fill(), 933);
  for (int step = 0; step < 99; ++step) {
    const int before = fill();
    wait(200ms);
    // 933 pixels over 100 steps are 9.33 each, so a step takes away 9 or 10 whole pixels.
    ASSERT_NEAR(before - fill(), 9.5, 0.5);
    // The bar shrinks from the right, so the strip to repaint starts where the remaining part ends
    // and is as wide as the piece just lost.
    ASSERT_THAT(host.presented, ElementsAre(Rect{18 + fill(), 490, before - fill(), 29}));
  }
  wait(200ms);
  EXPECT_EQ(fill(), 0);
}

TEST_F(Window, PicturesKeepTheirProportionsInTheMiddleOfTheirBoxes) {
  // The dog fills the height of its box, and half of the 163 - 98 = 65 spare columns, rounded down
  // to 32, puts it at 212 + 32 = 244. The other two fill the width: the tiger has 149 - 134 = 15
  // spare rows and starts 7 below 114.
  EXPECT_EQ(extent(host, {212, 116, 163, 147}, box_grey), (Rect{244, 116, 98, 147})) << "dog";
  EXPECT_EQ(extent(host, {402, 114, 165, 149}, box_grey), (Rect{402, 121, 165, 134})) << "tiger";
  EXPECT_EQ(extent(host, {786, 114, 165, 149}, box_grey), (Rect{786, 133, 165, 110})) << "elephant";
  EXPECT_EQ(host.pixel({30, 130}), box_grey) << "beside the rabbit's ears";
  EXPECT_EQ(host.pixel({700, 135}), box_grey) << "above the cow's back";
  EXPECT_EQ(host.pixel({210, 200}), rgb(system_colour::shadow)) << "the dog's second frame";
}

// Otherwise every start would reduce them again.
TEST(Pictures, AreBuiltInAtTheSizeOfTheirBoxes) {
  for (const auto make : {assets::rabbit, assets::tiger, assets::cow, assets::elephant}) {
    // `fine` is left empty, so the result has to come from `plain` as it is. The sizes are those
    // of the boxes inside their frames, and the dog's is smaller by its second frame.
    EXPECT_NO_THROW(fit_picture({.plain = make().plain, .fine = {}}, {165, 149}, {}));
  }
  EXPECT_NO_THROW(fit_picture({.plain = assets::dog().plain, .fine = {}}, {163, 147}, {}));
}

// Dropped pixels, or transparent ones counted as black, would change the brightness.
TEST(Pictures, AreAveragedWithoutADarkFringe) {
  const auto mean_red = [](const Image& image) {
    double sum = 0;
    // Red is the highest byte in use, so the shift alone leaves it.
    for (const std::uint32_t pixel : image.pixels) sum += pixel >> 16;
    return sum / static_cast<double>(image.pixels.size());
  };
  const Colour white{0xFFFFFF};
  // Both results are square and show the same picture on white, so the share of the margin is
  // equal and the means can be compared.
  EXPECT_NEAR(mean_red(fit_picture(assets::rabbit(), {4, 4}, white)),
              mean_red(fit_picture(assets::rabbit(), {324, 324}, white)), 1);
}

TEST(Captions, AreSqueezedWhenJustTooWideAndWrappedWhenReallyTooLong) {
  const auto drawn = [](int width, std::string_view caption) {
    FakeCanvas canvas({200, 40});  // two lines of letters 10 pixels wide
    draw_caption(canvas, {0, 0, width, 40}, {"Any", 20}, {}, caption);
    std::string pieces;
    for (const auto& piece : canvas.texts) {
      pieces += '[' + piece.text + ' ' + std::to_string(piece.area.left) + ',' +
                std::to_string(piece.area.top) + ']';
    }
    return pieces;
  };
  // The caption is 11 letters or 110 pixels wide. At 100 the three words of 30 leave 10 pixels, so
  // the blanks shrink to 5. At 98 they would shrink to 4, and the caption wraps instead, each line
  // centred: (98 - 70) / 2 = 14. At 40 the word of 80 sticks out by 20 on both sides, and "dog"
  // finds no third line.
  EXPECT_EQ(drawn(120, "cow and dog"), "[cow and dog 5,0]");
  EXPECT_EQ(drawn(110, "cow and dog"), "[cow and dog 0,0]");
  EXPECT_EQ(drawn(100, "cow and dog"), "[cow 0,0][and 35,0][dog 70,0]");
  EXPECT_EQ(drawn(98, "cow and dog"), "[cow and 14,0][dog 34,20]");
  EXPECT_EQ(drawn(40, "elephant and dog"), "[elephant -20,0][and 5,20]");
}

TEST(Scale, IsTheDesktopsAsFarAsTheDesignAreaFitsAndNeverBelowOne) {
  // At 192 dots per inch the scale is 2 and 784 becomes 1568, if the screen is large enough. On
  // 1920 by 1080 it stops at about 1.43, which gives 1119. The screen of 700 rows stays at 1 in
  // spite of its 120, and 72 doesn't go down to 0.75.
  const std::vector<std::pair<Screen, Rect>> cases{
      {{{3840, 2160}, 96}, {784, 280, 169, 41}},  {{{3840, 2160}, 192}, {1568, 560, 338, 82}},
      {{{1920, 1080}, 120}, {980, 350, 211, 51}}, {{{1920, 1080}, 192}, {1119, 400, 241, 58}},
      {{{1080, 1920}, 144}, {866, 309, 186, 45}}, {{{1366, 700}, 120}, {784, 280, 169, 41}},
      {{{1280, 1024}, 72}, {784, 280, 169, 41}},
  };
  for (const auto& [screen, last_slot] : cases) {
    SCOPED_TRACE(testing::Message() << screen.size.width << " wide at " << screen.dpi);
    Pupil pupil([](FakeHost& /*host*/) {}, screen);
    EXPECT_EQ(extent(pupil.host, last_slot.inset(-3), light_green), last_slot);
    // The last pixel of the screen shows that the window covers all of it, whatever the scale.
    EXPECT_EQ(pupil.host.pixel({screen.size.width - 1, screen.size.height - 1}), light_green);
    pupil.hold(pupil.card("cow"));
    // A drop on the slot's first pixel shows that pointer positions are scaled like the painting.
    pupil.send(PointerReleased{last_slot.corner()});
    EXPECT_EQ(pupil.form.Label17.caption(), "cow");
  }
}

}  // namespace
}  // namespace tests
