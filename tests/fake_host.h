// The tests' host: a clock that they advance, and a canvas and a speaker that record.
#pragma once

#include <string>
#include <vector>

#include "forms/host.h"
#include "tests/files.h"

namespace tests {

using namespace forms;
using namespace std::chrono_literals;

constexpr std::uint32_t rgb(Colour colour) {
  return static_cast<std::uint32_t>(colour.red() << 16 | colour.green() << 8 | colour.blue());
}

// Every letter is half an em wide, and shows as a stroke whose length tells the letter.
class FakeCanvas final : public Canvas {
 public:
  struct DrawnText {
    Rect area;
    ScreenFont font;
    Colour colour;
    std::string text;
  };

  explicit FakeCanvas(Size size) : image(size), clip_(whole(size)) {}

  void clip(Rect area) override { clip_ = intersection(area, whole(image.size)); }
  void fill(Rect area, Colour colour) override;
  Size measure(const ScreenFont& font, std::string_view line) override;
  void draw_text(Point corner, const ScreenFont& font, Colour colour,
                 std::string_view line) override;
  void put_pixels(Point corner, const Image& source) override;

  Image image;
  std::vector<DrawnText> texts;

 private:
  Rect clip_;
};

// A short, well-formed sound, for a test to spoil.
struct WaveFile {
  std::uint32_t channels = 1;
  std::uint32_t rate = 22'050;
  std::uint32_t stated_length = 4;
  std::string before_format{};

  std::string bytes() const;
};

class FakeHost final : public Host {
 public:
  explicit FakeHost(Screen screen = {.size = {1024, 768}});

  Screen screen() const override { return screen_; }
  bool has_typeface(const Text& name) const override { return name == installed_typeface; }

  void open_window(const Text& title) override;
  Canvas& canvas() override;
  void present(std::span<const Rect> areas) override;

  Time now() const override { return clock; }
  // Without events it lets the clock run on, but not beyond `horizon`.
  std::vector<Event> wait(std::optional<std::chrono::milliseconds> timeout) override;

  fs::path program_folder() const override { return folder.path(); }
  void play_sound(const Sound& sound) override;
  void stop_sound() override { playing = false; }
  void show_error(const Text& /*title*/, const Text& message) override { error_box = message; }

  std::uint32_t pixel(Point at) const;

  // What a test arranges.
  Text installed_typeface = "Times New Roman";
  ScratchFolder folder;  // holds an applause.wav
  bool has_sound_device = true;
  std::vector<Event> queue;
  Time clock = 1h;
  Time horizon{};
  Time lateness{};  // of every wake-up
  Time opening_time{};

  // What it finds.
  Text window_title;
  FakeCanvas back_buffer;  // its texts are those of the latest painting
  Image shown;
  std::vector<Rect> presented;  // likewise
  std::optional<std::chrono::milliseconds> last_timeout;
  std::vector<fs::path> played;
  bool playing = false;
  Text error_box;

 private:
  Screen screen_;
};

}  // namespace tests
