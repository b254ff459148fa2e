// Turns the icon's drawings, one letter a pixel, into the raw resources that resources.rc names.
// An icon tool would not do: it makes a palette of the colours in use, not the standard one.
#include <algorithm>
#include <array>
#include <iostream>
#include <iterator>
#include <span>
#include <stdexcept>
#include <vector>

#include "assets/binary_file.h"

namespace {

struct Ink {
  char letter;
  std::uint32_t rgb;
};

constexpr char transparent = '.';
constexpr std::array<Ink, 2> black_and_white{{{'#', 0x000000}, {'w', 0xFFFFFF}}};
constexpr std::array<Ink, 16> standard_palette{{
    {'#', 0x000000},
    {'R', 0x800000},
    {'G', 0x008000},
    {'Y', 0x808000},
    {'B', 0x000080},
    {'M', 0x800080},
    {'C', 0x008080},
    {':', 0x808080},
    {'s', 0xC0C0C0},
    {'r', 0xFF0000},
    {'g', 0x00FF00},
    {'y', 0xFFFF00},
    {'b', 0x0000FF},
    {'m', 0xFF00FF},
    {'c', 0x00FFFF},
    {'w', 0xFFFFFF},
}};

constexpr int first_id = 30001;
constexpr std::size_t header_size = 40;

// A square image, in two colours if it uses no more.
class IconImage {
 public:
  explicit IconImage(const std::string& path) {
    std::ifstream file(path);
    rows_.assign(std::istream_iterator<std::string>(file), {});
    if (rows_.empty()) throw std::runtime_error("can't read " + path);
    for (const std::string& row : rows_) {
      if (row.size() != side()) throw std::runtime_error(path + " is not square");
      if (row.find_first_not_of(".#w") != std::string::npos) palette_ = standard_palette;
    }
  }

  void write_entry(assets::BinaryFile& group, int id) const {
    group.byte(side());
    group.byte(side());
    group.word(palette_.size());
    group.word(1);  // planes
    group.word(depth());
    group.dword(header_size + 4 * palette_.size() + bits_size());
    group.word(id);
  }

  void write(const std::string& path) const {
    assets::BinaryFile file(path);
    file.dword(header_size);
    file.dword(side());
    file.dword(2 * side());  // the colours and the mask
    file.word(1);            // planes
    file.word(depth());
    file.dword(0);  // not compressed
    file.dword(bits_size());
    for (int unused = 0; unused < 4; ++unused) file.dword(0);
    for (const Ink& ink : palette_) file.dword(ink.rgb);
    write_bits(file, depth(), [this](char letter) { return palette_index(letter); });
    write_bits(file, 1, [](char letter) { return letter == transparent ? 1 : 0; });
    file.close();
  }

 private:
  std::size_t side() const { return rows_.size(); }
  std::size_t depth() const { return palette_.size() == 2 ? 1 : 4; }
  std::size_t row_size(std::size_t bits) const { return (side() * bits + 31) / 32 * 4; }
  std::size_t bits_size() const { return side() * (row_size(depth()) + row_size(1)); }

  int palette_index(char letter) const {
    if (letter == transparent) return 0;  // black, which lets the desktop through unchanged
    const auto ink = std::ranges::find(palette_, letter, &Ink::letter);
    if (ink == palette_.end()) throw std::runtime_error(std::string("no colour for ") + letter);
    return static_cast<int>(ink - palette_.begin());
  }

  // Rows go from the bottom up, and the leftmost pixel is in the highest bits.
  void write_bits(assets::BinaryFile& file, std::size_t bits, auto value_of) const {
    for (auto row = rows_.rbegin(); row != rows_.rend(); ++row) {
      std::vector<int> bytes(row_size(bits));
      for (std::size_t x = 0; x < side(); ++x) {
        bytes[x * bits / 8] |= value_of((*row)[x]) << (8 - bits - x * bits % 8);
      }
      for (const int byte : bytes) file.byte(byte);
    }
  }

  std::vector<std::string> rows_;
  std::span<const Ink> palette_ = black_and_white;
};

}  // namespace

int main(int count, char** arguments) try {
  assets::BinaryFile group("icon-group.bin");
  group.word(0);
  group.word(1);  // icons, not cursors
  group.word(count - 1);
  for (int i = 1; i < count; ++i) {
    const int id = first_id + i - 1;
    const IconImage image(arguments[i]);
    image.write_entry(group, id);
    image.write("icon-" + std::to_string(id) + ".bin");
  }
  group.close();
} catch (const std::exception& error) {
  std::cerr << "make_icon: " << error.what() << '\n';
  return 1;
}
