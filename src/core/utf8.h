#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace kobaru {

// One character read from a UTF-8 text.
struct Utf8Char {
  char32_t code = 0xFFFD;  // U+FFFD where the bytes are not UTF-8
  std::size_t length = 1;  // the bytes it takes: 1 to 4; a broken sequence takes one byte
  bool valid = false;
};

// The character at the start of a text that is not empty. A sequence is UTF-8 when its lead byte
// starts a form of one to four bytes, each following byte is a continuation byte (10xxxxxx), the
// form is the shortest for its code point, and the code point is no surrogate and at most
// U+10FFFF. Anything else is one broken byte.
Utf8Char ReadUtf8Char(std::string_view text);

// Calls visit(character, bytes) for each character of a text, in order; each byte of a broken
// sequence comes as a character U+FFFD of its own.
template <typename Visit>
void ForEachUtf8Char(std::string_view text, Visit visit) {
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Char c = ReadUtf8Char(text.substr(i));
    visit(c, text.substr(i, c.length));
    i += c.length;
  }
}

// Whether a code point is a control character: C0, DEL or C1.
constexpr bool IsControlCode(char32_t code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

// Whether a UTF-8 text holds a control character (a line feed too, unless `lineBreaksAllowed`).
bool HasControlCharacter(std::string_view text, bool lineBreaksAllowed = false);

// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& out, char32_t code);

// The text with each byte that is not part of a UTF-8 sequence replaced by U+FFFD, so that a
// writer never puts a broken character into a file.
std::string ValidUtf8(std::string_view text);

// A text a user typed, fit to be repeated in a message on a terminal: each control character
// (C0, DEL and C1) written as an escape ("\x1b", "\u009b"), each broken byte as U+FFFD.
std::string Printable(std::string_view text);

// Printable of a value a message quotes, cut after `most` characters where it is longer and then
// followed by "… (N bytes)", so that a huge value gives a message of bounded length.
std::string PrintableCut(std::string_view text, std::size_t most = 80);

}  // namespace kobaru
