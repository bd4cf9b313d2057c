#pragma once
#include <optional>
#include <stdexcept>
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

// Raised when a text holds a character an encoding cannot carry exactly; nothing is written.
struct UnencodableText : std::runtime_error {
  UnencodableText(std::string text, char32_t code);
  std::string text;  // the line of the text that holds the character, UTF-8
  char32_t code;     // its first character the encoding lacks
};

// The first character of a UTF-8 text that Shift-JIS (Windows code page 932) cannot carry so
// that it reads back as the same character ("−" would come back as "－", "¥" as "\\"); none when
// every character can.
std::optional<char32_t> FirstCharNotInShiftJis(std::string_view utf8);

// A UTF-8 text in Shift-JIS (Windows code page 932). Throws UnencodableText for a character the
// code page cannot carry exactly.
std::string ShiftJisText(std::string_view utf8);

// A UTF-8 text as UTF-16 little-endian, and with its byte order mark first.
std::string Utf16LeWithBom(std::string_view utf8);

// A character for a message: the character itself and its code, as "“𠮷” (U+20BB7)".
std::string DescribeCharacter(char32_t code);

}  // namespace kobaru
