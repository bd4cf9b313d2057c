#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/utf8.h"

namespace kobaru {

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

// Every character of a UTF-8 text that Shift-JIS cannot carry exactly, each once, in the order
// they first appear.
std::vector<char32_t> CharsNotInShiftJis(std::string_view utf8);

// A UTF-8 text in Shift-JIS (Windows code page 932), by the program's own table of the code page
// (export/shift_jis_table.h). Throws UnencodableText for a character the code page cannot carry
// exactly, so that no file is written with characters lost.
std::string ShiftJisText(std::string_view utf8);

// A Shift-JIS (Windows code page 932) text in UTF-8, read by the program's table as the system's
// converter reads it: a byte that begins no character of the code page (a lead byte whose pair
// the code page does not define, or one cut off at the end) becomes U+FFFD, and the byte after
// it is read afresh.
std::string TextFromShiftJis(std::string_view bytes);

// A UTF-8 text as UTF-16 little-endian, with its byte order mark first.
std::string Utf16LeWithBom(std::string_view utf8);

// A character for a message: the character itself and its code, as "“𠮷” (U+20BB7)".
std::string DescribeCharacter(char32_t code);

// Characters for a message, each described, joined by ", ".
std::string DescribeCharacters(const std::vector<char32_t>& codes);

}  // namespace kobaru
