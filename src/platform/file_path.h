#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace kobaru::platform {

// Paths are UTF-8 texts throughout the program. These give the file system's path of such a text
// and back, the same on every system (on Windows through UTF-16, never the ANSI code page).
inline std::filesystem::path PathFromUtf8(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string Utf8FromPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace kobaru::platform
