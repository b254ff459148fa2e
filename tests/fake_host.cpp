/*
 * Paints into plain pixel arrays and keeps a log beside them, so that a test can read back both. A
 * painting goes into the back buffer, cut to the current clip, and present() copies the given
 * areas of it to `shown`, where pixel() looks. The clock moves in open_window() and wait(), so a
 * test decides how fast time passes.
 */
#include "tests/fake_host.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace tests {
namespace {

auto* pixel_at(auto& image, Point at) {
  return image.pixels.data() + std::ptrdiff_t{at.y} * image.size.width + at.x;
}

// By whole rows, which the sanitizers check much faster than single pixels.
void copy_row(std::uint32_t* to, const std::uint32_t* from, int width) {
  std::memmove(to, from, static_cast<std::size_t>(width) * sizeof *to);
}

// `corner` is where the top left pixel of `from` lies in `to`: with {10, 10}, pixel {12, 11} is
// read from {2, 1}. The caller cuts `area` to both images, as nothing is checked here.
void copy(Image& to, Rect area, const Image& from, Point corner) {
  if (area.empty()) return;
  for (int y = area.top; y < area.bottom(); ++y) {
    const Point start{area.left, y};
    copy_row(pixel_at(to, start), pixel_at(from, start - corner), area.width);
  }
}

// UTF-8 continuation bytes look like 10xxxxxx, so a Cyrillic letter of two bytes counts once.
bool starts_a_letter(char byte) { return (byte & 0xC0) != 0x80; }

std::string little_endian(std::uint32_t number, int size) {
  std::string bytes;
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(number >> 8 * i);
  return bytes;
}

}  // namespace

// `clip_` never reaches beyond the image, so the cut area can be written unchecked.
void FakeCanvas::fill(Rect area, Colour colour) {
  area = intersection(area, clip_);
  if (area.empty()) return;
  std::uint32_t* first_row = pixel_at(image, area.corner());
  std::fill_n(first_row, area.width, rgb(colour));
  for (int y = area.top + 1; y < area.bottom(); ++y) {
    copy_row(pixel_at(image, {area.left, y}), first_row, area.width);
  }
}

Size FakeCanvas::measure(const ScreenFont& font, std::string_view line) {
  const auto letters = static_cast<int>(std::ranges::count_if(line, starts_a_letter));
  return {letters * (font.pixels / 2), font.pixels};
}

void FakeCanvas::draw_text(Point corner, const ScreenFont& font, Colour colour,
                           std::string_view line) {
  // The log gets the whole area, even where the clip hides the strokes.
  texts.push_back({whole(measure(font, line)).moved(corner), font, colour, std::string(line)});
  for (const char byte : line) {
    if (!starts_a_letter(byte)) continue;
    // The low three bits give the length: 3 for 'c' (0x63), 7 for 'o' (0x6F), and no stroke for a
    // blank (0x20).
    fill({corner.x, corner.y + font.pixels / 2, byte & 7, 1}, colour);
    corner.x += font.pixels / 2;
  }
}

void FakeCanvas::put_pixels(Point corner, const Image& source) {
  copy(image, intersection(whole(source.size).moved(corner), clip_), source, corner);
}

std::string WaveFile::bytes() const {
  const std::string chunks = before_format + "fmt " + little_endian(16, 4) + little_endian(1, 2) +
                             little_endian(channels, 2) + little_endian(rate, 4) +
                             little_endian(rate * channels * 2, 4) +
                             little_endian(channels * 2, 2) + little_endian(16, 2) + "data" +
                             little_endian(stated_length, 4) + "clap";
  // The size counts "WAVE" too: 36 bytes of chunks give 40.
  return "RIFF" + little_endian(static_cast<std::uint32_t>(chunks.size()) + 4, 4) + "WAVE" + chunks;
}

FakeHost::FakeHost(Screen screen) : back_buffer(screen.size), shown(screen.size), screen_(screen) {
  write_file(folder / "applause.wav", WaveFile{}.bytes());
}

void FakeHost::open_window(const Text& title) {
  window_title = title;
  clock += opening_time;
}

Canvas& FakeHost::canvas() {
  back_buffer.texts.clear();
  return back_buffer;
}

void FakeHost::present(std::span<const Rect> areas) {
  presented.assign(areas.begin(), areas.end());
  for (const Rect area : areas) {
    if (intersection(area, whole(shown.size)) != area) throw std::logic_error("off the screen");
    copy(shown, area, back_buffer.image, {});
  }
}

std::vector<Event> FakeHost::wait(std::optional<std::chrono::milliseconds> timeout) {
  last_timeout = timeout;
  // Waiting events take no time. Otherwise a timeout of 200 ms moves the clock by that and
  // `lateness`, and no timeout moves it straight to the horizon.
  if (queue.empty() && clock < horizon) {
    clock = timeout ? std::min(clock + *timeout + lateness, horizon) : horizon;
  }
  return std::exchange(queue, {});
}

void FakeHost::play_sound(const Sound& sound) {
  if (!has_sound_device) throw std::runtime_error("there is no sound device");
  played.push_back(sound.path());
  playing = true;
}

std::uint32_t FakeHost::pixel(Point at) const { return *pixel_at(shown, at); }

}  // namespace tests
