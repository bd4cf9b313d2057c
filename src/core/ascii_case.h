#pragma once
#include <string>
#include <string_view>

namespace kobaru {

// The text with ASCII letters in upper case and every other byte (UTF-8 included) unchanged: how
// command names, option keywords and format names are compared, whatever the user's locale.
inline char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

inline std::string AsciiUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = AsciiUpper(c);
  return out;
}

}  // namespace kobaru
