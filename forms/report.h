#pragma once

#include <cstdio>
#include <string>

namespace forms {

inline constexpr const char* program_name = "Tavorin";

// One line on standard error, in one write, so that two threads can't mix theirs.
inline void report(const std::string& message) {
  std::fputs((program_name + (": " + message) + '\n').c_str(), stderr);
  std::fflush(stderr);
}

}  // namespace forms
