#pragma once
#include <string>
#include <string_view>

namespace kobaru {

// The text with every byte sequence that is not UTF-8 replaced by U+FFFD, so that a writer
// never puts broken characters into a file.
std::string ValidUtf8(std::string_view text);

// Calls visit(codePoint) for each character of a valid UTF-8 text.
template <typename Visit>
void ForEachCodePoint(std::string_view text, Visit visit) {
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    char32_t code = lead;
    std::size_t length = 1;
    if (lead >= 0xF0) { code = lead & 0x07; length = 4; }
    else if (lead >= 0xE0) { code = lead & 0x0F; length = 3; }
    else if (lead >= 0xC0) { code = lead & 0x1F; length = 2; }
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
      code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    visit(code, text.substr(i, length));
    i += length;
  }
}

// A UTF-8 text in Shift-JIS (Windows code page 932); a character the code page lacks is written
// "\U+XXXX", as CAD programs read it.
std::string ShiftJisText(std::string_view utf8);

}  // namespace kobaru
