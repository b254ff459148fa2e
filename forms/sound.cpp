/*
 * Loads a WAV file whole and vets it before a player may have it. The constructor drives this: it
 * reads the bytes, walks their chunks once for the format and once for the samples, then judges
 * the format's numbers. A failed check throws, so a finished Sound has passed them all. The
 * reasons are worded to follow the path in the line that report_silence writes.
 */
#include "forms/sound.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

#include "forms/report.h"

namespace forms {
namespace {

namespace fs = std::filesystem;
using Bytes = Sound::Bytes;

// 32 << 20 is 33,554,432 bytes, or some 190 seconds at 176,400 bytes a second. The limit also
// keeps the size within an int, to which the SDL speaker casts it.
constexpr std::uintmax_t largest_file = 32 << 20;  // three minutes in the quality of a CD
constexpr std::size_t riff_header_size = 12;
constexpr std::size_t chunk_header_size = 8;
constexpr std::size_t smallest_format = 16;

void require(bool fact, const char* otherwise) {
  if (!fact) throw std::runtime_error(otherwise);
}

std::vector<std::uint8_t> read_file(const fs::path& path) {
  require(fs::exists(path), "there is no such file");
  require(fs::is_regular_file(path), "it is not a file");
  const std::uintmax_t size = fs::file_size(path);
  require(size <= largest_file, "it is too large");
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  std::ifstream file(path, std::ios::binary);
  // A file that couldn't be opened, or that shrank after it was measured, leaves the stream
  // failed. An empty file passes here and is turned down by find_chunk.
  file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
  require(file.good(), "it can't be read");
  return bytes;
}

// `bytes` must be at least as long as `tag`, because first() doesn't check; callers test the size
// beforehand.
bool starts_with(Bytes bytes, std::string_view tag) {
  return std::ranges::equal(bytes.first(tag.size()), tag);
}

std::uint32_t little_endian(Bytes bytes) {
  std::uint32_t number = 0;
  // Goes from the last byte to the first, so 44 AC 00 00 gives 0xAC44, which is 44,100.
  for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) number = number << 8 | *byte;
  return number;
}

Bytes find_chunk(Bytes file, std::string_view tag) {
  require(file.size() >= riff_header_size && starts_with(file, "RIFF") &&
              starts_with(file.subspan(8), "WAVE"),
          "it is not a WAV file");
  // The loop ends only by returning or throwing. Each round drops at least a chunk header, so a
  // missing tag ends as "cut short".
  for (Bytes rest = file.subspan(riff_header_size);;) {
    require(rest.size() >= chunk_header_size, "it is cut short");
    const std::size_t size = little_endian(rest.subspan(4, 4));
    // The line above rules out a subtraction below zero.
    require(size <= rest.size() - chunk_header_size, "it is cut short");
    if (starts_with(rest, tag)) return rest.subspan(chunk_header_size, size);
    // A chunk of odd size is followed by a byte of padding.
    rest = rest.subspan(std::min(chunk_header_size + size + size % 2, rest.size()));
  }
}

// Rate converters hang on what lies far outside these limits.
void check_format(Bytes format) {
  require(format.size() >= smallest_format, "its header is cut short");
  const std::uint32_t channels = little_endian(format.subspan(2, 2));
  const std::uint32_t rate = little_endian(format.subspan(4, 4));
  require(channels >= 1 && channels <= 8, "its number of channels is absurd");
  require(rate >= 4'000 && rate <= 384'000, "its sampling rate is absurd");
}

}  // namespace

// The order of the members matters: both spans point into the vector that file_ keeps alive, and
// so stay valid in copies.
Sound::Sound(fs::path path)
    : path_(std::move(path)),
      file_(std::make_shared<std::vector<std::uint8_t>>(read_file(path_))),
      format_(find_chunk(*file_, "fmt ")),
      samples_(find_chunk(*file_, "data")) {
  check_format(format_);
  require(!samples_.empty(), "it holds no samples");
}

void report_silence(const fs::path& path, std::string_view why) {
  const std::u8string name = path.u8string();
  report("can't play " + std::string(name.begin(), name.end()) + ": " + std::string(why));
}

}  // namespace forms
