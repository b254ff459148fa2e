// Reading a sound file, so that no host's decoder ever meets an absurd one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace forms {

// A WAV file whose header makes sense. Copies share the bytes, and any thread may read them.
class Sound {
 public:
  using Bytes = std::span<const std::uint8_t>;

  // Throws, with the reason, if the file can't be read or isn't sound.
  explicit Sound(std::filesystem::path path);

  const std::filesystem::path& path() const { return path_; }
  Bytes file() const { return *file_; }
  // The contents of the file's "fmt " and "data" chunks.
  Bytes format() const { return format_; }
  Bytes samples() const { return samples_; }

 private:
  std::filesystem::path path_;
  std::shared_ptr<const std::vector<std::uint8_t>> file_;
  Bytes format_;
  Bytes samples_;
};

// Says on standard error which file stays silent, and why. Any thread may call it.
void report_silence(const std::filesystem::path& path, std::string_view why);

}  // namespace forms
