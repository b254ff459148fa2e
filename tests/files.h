/*
 * Reads and writes whole files byte for byte, and ties the life of a folder to that of an object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace tests {

namespace fs = std::filesystem;

// Empty if there is no such file.
inline std::string read_file(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

inline void write_file(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  // The temporary stream closes at the end of this statement, so a reader finds the bytes there.
  std::ofstream(path, std::ios::binary) << bytes;
}

// A folder that goes, with all that is in it, when this object does.
class ScratchFolder {
 public:
  ScratchFolder() {
    // mkdtemp() writes the name it chose over the X's, so it needs a string of our own.
    std::string name = fs::temp_directory_path() / "tavorin-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("can't make " + name);
    path_ = name;
  }
  // A folder that exists already is taken over, and goes with the object too.
  explicit ScratchFolder(fs::path path) : path_(std::move(path)) { fs::create_directories(path_); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    // With an error code remove_all() doesn't report by throwing, which in a destructor would end
    // the tests.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }

  const fs::path& path() const { return path_; }
  fs::path operator/(const fs::path& name) const { return path_ / name; }

 private:
  fs::path path_;
};

}  // namespace tests
