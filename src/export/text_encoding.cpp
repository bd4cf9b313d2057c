#include "export/text_encoding.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

#include "platform/text_encoding.h"

namespace kobaru {
namespace {

// The Shift-JIS bytes of one character that reads back as itself, or none.
std::optional<std::string> ExactShiftJis(std::string_view character) {
  auto bytes = platform::ToCodePage932(character);
  if (!bytes || platform::FromCodePage932(*bytes) != character) return std::nullopt;
  return bytes;
}

}  // namespace

UnencodableText::UnencodableText(std::string text_, char32_t code_)
    : std::runtime_error("the text holds " + DescribeCharacter(code_) + ", which Shift-JIS cannot carry"),
      text(std::move(text_)),
      code(code_) {}

std::optional<char32_t> FirstCharNotInShiftJis(std::string_view utf8) {
  std::optional<char32_t> missing;
  ForEachUtf8Char(ValidUtf8(utf8), [&](const Utf8Char& c, std::string_view bytes) {
    if (!missing && c.code >= 0x80 && !ExactShiftJis(bytes)) missing = c.code;
  });
  return missing;
}

std::vector<char32_t> CharsNotInShiftJis(std::string_view utf8) {
  thread_local std::unordered_map<char32_t, bool> carried;
  std::vector<char32_t> missing;
  ForEachUtf8Char(ValidUtf8(utf8), [&](const Utf8Char& c, std::string_view bytes) {
    if (c.code < 0x80) return;
    auto known = carried.find(c.code);
    if (known == carried.end()) known = carried.emplace(c.code, ExactShiftJis(bytes).has_value()).first;
    if (!known->second && std::find(missing.begin(), missing.end(), c.code) == missing.end()) missing.push_back(c.code);
  });
  return missing;
}

std::string ShiftJisText(std::string_view utf8) {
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
    auto encoded = ExactShiftJis(bytes);
    if (!encoded) {
      // The line that holds the character.
      const std::size_t start = valid.find_last_of("\r\n", at - bytes.size()) + 1;
      const std::size_t end = valid.find_first_of("\r\n", at);
      throw UnencodableText(valid.substr(start, end == std::string::npos ? std::string::npos : end - start), c.code);
    }
    out += *encoded;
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
