#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace win32_host {

// From UTF-8 to UTF-16, which never takes more units.
inline std::wstring wide(std::string_view text) {
  const int size = static_cast<int>(text.size());
  std::wstring result(text.size(), L'\0');
  // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the size goes with it
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, result.data(), size);
  result.resize(static_cast<std::size_t>(length));
  return result;
}

}  // namespace win32_host
