#include "export/text_encoding.h"

#include <algorithm>
#include <cstdio>

#include "export/shift_jis_table.h"

namespace kobaru {
namespace {

// Appends the Shift-JIS bytes of a character from U+0080 on; false when the code page lacks it.
bool AppendShiftJis(std::string& out, char32_t code) {
  const std::optional<unsigned> bytes = ShiftJisCode(code);
  if (!bytes) return false;
  if (*bytes > 0xFF) out.push_back(static_cast<char>(*bytes >> 8));
  out.push_back(static_cast<char>(*bytes & 0xFF));
  return true;
}

}  // namespace

UnencodableText::UnencodableText(std::string text_, char32_t code_)
    : std::runtime_error("the text holds " + DescribeCharacter(code_) + ", which Shift-JIS cannot carry"),
      text(std::move(text_)),
      code(code_) {}

std::string TextFromShiftJis(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 3 / 2);
  for (std::size_t i = 0; i < bytes.size();) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    if (first < 0x80) {
      out.push_back(static_cast<char>(first));
      ++i;
      continue;
    }
    const bool lead = (first >= 0x81 && first <= 0x9F) || (first >= 0xE0 && first <= 0xFC);
    std::optional<char32_t> character;
    std::size_t length = 1;
    if (!lead) {
      character = ShiftJisCharacterAt(first);
    } else if (i + 1 < bytes.size()) {
      character = ShiftJisCharacterAt(first << 8 | static_cast<unsigned char>(bytes[i + 1]));
      length = 2;
    }
    if (character) {
      AppendUtf8(out, *character);
      i += length;
    } else {
      out += "\xEF\xBF\xBD";
      ++i;
    }
  }
  return out;
}

std::optional<char32_t> FirstCharNotInShiftJis(std::string_view utf8) {
  std::optional<char32_t> missing;
  ForEachUtf8Char(ValidUtf8(utf8), [&](const Utf8Char& c, std::string_view) {
    if (!missing && c.code >= 0x80 && !ShiftJisCode(c.code)) missing = c.code;
  });
  return missing;
}

std::vector<char32_t> CharsNotInShiftJis(std::string_view utf8) {
  std::vector<char32_t> missing;
  ForEachUtf8Char(ValidUtf8(utf8), [&](const Utf8Char& c, std::string_view) {
    if (c.code < 0x80 || ShiftJisCode(c.code)) return;
    if (std::find(missing.begin(), missing.end(), c.code) == missing.end()) missing.push_back(c.code);
  });
  return missing;
}

std::string ShiftJisText(std::string_view utf8) {
  // ASCII is the same in both encodings.
  if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    return std::string(utf8);
  }
  std::string out;
  out.reserve(utf8.size());
  const std::string valid = ValidUtf8(utf8);
  std::size_t at = 0;
  ForEachUtf8Char(valid, [&](const Utf8Char& c, std::string_view bytes) {
    at += bytes.size();
    if (c.code < 0x80) {
      out.push_back(static_cast<char>(c.code));
      return;
    }
    if (!AppendShiftJis(out, c.code)) {
      // The line that holds the character.
      const std::size_t start = valid.find_last_of("\r\n", at - bytes.size()) + 1;
      const std::size_t end = valid.find_first_of("\r\n", at);
      throw UnencodableText(valid.substr(start, end == std::string::npos ? std::string::npos : end - start), c.code);
    }
  });
  return out;
}

std::string Utf16LeWithBom(std::string_view utf8) {
  std::string out = "\xFF\xFE";
  out.reserve(2 + utf8.size() * 2);
  auto unit = [&](char32_t u) {
    out.push_back(static_cast<char>(u & 0xFF));
    out.push_back(static_cast<char>(u >> 8));
  };
  ForEachUtf8Char(utf8, [&](const Utf8Char& c, std::string_view) {
    if (c.code < 0x10000) {
      unit(c.code);
    } else {
      unit(0xD800 + ((c.code - 0x10000) >> 10));
      unit(0xDC00 + ((c.code - 0x10000) & 0x3FF));
    }
  });
  return out;
}

std::string DescribeCharacter(char32_t code) {
  std::string character;
  if (code >= 0x20 && code != 0x7F && !(code >= 0xD800 && code <= 0xDFFF) && code <= 0x10FFFF) {
    AppendUtf8(character, code);
  }
  char number[16];
  std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(code));
  return character.empty() ? std::string(number) : "\u201C" + character + "\u201D (" + number + ")";
}

std::string DescribeCharacters(const std::vector<char32_t>& codes) {
  std::string text;
  for (char32_t code : codes) text += (text.empty() ? "" : ", ") + DescribeCharacter(code);
  return text;
}

}  // namespace kobaru
