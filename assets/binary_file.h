/*
 * Turns integers into little-endian bytes on a binary stream. The number writers differ only in
 * how many low bytes they ask of `put`, so a value too wide for its field loses its high bits
 * without an exception.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <fstream>
#include <string>

namespace assets {

// Writes little-endian fields, and throws on any failure.
class BinaryFile {
 public:
  explicit BinaryFile(const std::string& path) {
    // Set before the file is opened, so that a failed open throws too.
    file_.exceptions(std::ios::failbit | std::ios::badbit);
    file_.open(path, std::ios::binary);
  }

  void tag(const char* letters) { file_ << letters; }
  void byte(std::integral auto value) { put(value, 1); }
  void word(std::integral auto value) { put(value, 2); }
  void dword(std::integral auto value) { put(value, 4); }
  void close() { file_.close(); }

 private:
  void put(std::integral auto value, int size) {
    for (int i = 0; i < size; ++i) {
      file_.put(static_cast<char>(static_cast<std::uint32_t>(value) >> 8 * i));
    }
  }

  std::ofstream file_;
};

}  // namespace assets
