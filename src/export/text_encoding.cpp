#include "export/text_encoding.h"

#include <iconv.h>

#include <cstdio>
#include <memory>

#include "core/utf8_append.h"

namespace kobaru {
namespace {

// The length of the valid UTF-8 sequence at the start of `text`, 0 when there is none.
std::size_t ValidSequence(std::string_view text) {
  const unsigned char lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  char32_t min = 0;
  char32_t code = 0;
  if (lead >= 0xC2 && lead <= 0xDF) { length = 2; min = 0x80; code = lead & 0x1F; }
  else if (lead >= 0xE0 && lead <= 0xEF) { length = 3; min = 0x800; code = lead & 0x0F; }
  else if (lead >= 0xF0 && lead <= 0xF4) { length = 4; min = 0x10000; code = lead & 0x07; }
  else return 0;
  if (text.size() < length) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const unsigned char next = static_cast<unsigned char>(text[k]);
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

struct IconvCloser {
  void operator()(void* handle) const { iconv_close(static_cast<iconv_t>(handle)); }
};

}  // namespace

std::string ValidUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t length = ValidSequence(text.substr(i));
    if (length == 0) {
      out += "\xEF\xBF\xBD";
      ++i;
    } else {
      out.append(text.substr(i, length));
      i += length;
    }
  }
  return out;
}

namespace {

// One iconv conversion of a whole text; none when the converter cannot be opened or refuses.
std::optional<std::string> Convert(void* handle, std::string_view in) {
  if (handle == nullptr) return std::nullopt;
  std::string out(in.size() * 4 + 8, '\0');
  char* inPtr = const_cast<char*>(in.data());
  std::size_t inLeft = in.size();
  char* outPtr = out.data();
  std::size_t outLeft = out.size();
  iconv(static_cast<iconv_t>(handle), nullptr, nullptr, nullptr, nullptr);
  if (iconv(static_cast<iconv_t>(handle), &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) ||
      inLeft != 0)
    return std::nullopt;
  out.resize(out.size() - outLeft);
  return out;
}

void* OpenConverter(const char* to, const char* from) {
  iconv_t handle = iconv_open(to, from);
  return handle == reinterpret_cast<iconv_t>(-1) ? nullptr : static_cast<void*>(handle);
}

// The Shift-JIS bytes of one character that reads back as itself, or none.
std::optional<std::string> ExactShiftJis(std::string_view character) {
  thread_local std::unique_ptr<void, IconvCloser> encoder(OpenConverter("CP932", "UTF-8"));
  thread_local std::unique_ptr<void, IconvCloser> decoder(OpenConverter("UTF-8", "CP932"));
  if (!encoder || !decoder) throw std::runtime_error("the Shift-JIS converter is not available");
  auto bytes = Convert(encoder.get(), character);
  if (!bytes) return std::nullopt;
  auto back = Convert(decoder.get(), *bytes);
  if (!back || *back != character) return std::nullopt;
  return bytes;
}

}  // namespace

UnencodableText::UnencodableText(std::string text_, char32_t code_)
    : std::runtime_error("the text holds " + DescribeCharacter(code_) + ", which Shift-JIS cannot carry"),
      text(std::move(text_)),
      code(code_) {}

std::optional<char32_t> FirstCharNotInShiftJis(std::string_view utf8) {
  const std::string valid = ValidUtf8(utf8);
  std::optional<char32_t> missing;
  ForEachCodePoint(valid, [&](char32_t code, std::string_view bytes) {
    if (!missing && code >= 0x80 && !ExactShiftJis(bytes)) missing = code;
  });
  return missing;
}

std::string ShiftJisText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  const std::string valid = ValidUtf8(utf8);
  std::size_t at = 0;
  ForEachCodePoint(valid, [&](char32_t code, std::string_view bytes) {
    at += bytes.size();
    if (code < 0x80) {
      out.push_back(static_cast<char>(code));
      return;
    }
    auto encoded = ExactShiftJis(bytes);
    if (!encoded) {
      // The line that holds the character.
      const std::size_t start = valid.find_last_of("\r\n", at - bytes.size()) + 1;
      const std::size_t end = valid.find_first_of("\r\n", at);
      throw UnencodableText(valid.substr(start, end == std::string::npos ? std::string::npos : end - start), code);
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
  ForEachCodePoint(ValidUtf8(utf8), [&](char32_t code, std::string_view) {
    if (code < 0x10000) {
      unit(code);
    } else {
      unit(0xD800 + ((code - 0x10000) >> 10));
      unit(0xDC00 + ((code - 0x10000) & 0x3FF));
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

}  // namespace kobaru
