#include "core/utf8.h"

#include <cstdio>

namespace kobaru {

Utf8Char ReadUtf8Char(std::string_view text) {
  const unsigned char lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {lead, 1, true};
  std::size_t length = 0;
  char32_t code = 0;
  char32_t least = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1Fu, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0Fu, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07u, least = 0x10000;
  } else {
    return {};
  }
  if (text.size() < length) return {};
  for (std::size_t k = 1; k < length; ++k) {
    const unsigned char next = static_cast<unsigned char>(text[k]);
    if ((next & 0xC0u) != 0x80u) return {};
    code = (code << 6) | (next & 0x3Fu);
  }
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
  return {code, length, true};
}

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

std::string ValidUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  ForEachUtf8Char(text, [&](const Utf8Char& c, std::string_view bytes) {
    if (c.valid) {
      out.append(bytes);
    } else {
      AppendUtf8(out, c.code);
    }
  });
  return out;
}

bool HasControlCharacter(std::string_view text, bool lineBreaksAllowed) {
  bool control = false;
  ForEachUtf8Char(text, [&](const Utf8Char& c, std::string_view) {
    control = control || (c.valid && IsControlCode(c.code) && !(lineBreaksAllowed && c.code == '\n'));
  });
  return control;
}

std::string Printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  ForEachUtf8Char(text, [&](const Utf8Char& c, std::string_view bytes) {
    char escape[8];
    if (c.code < 0x20 || c.code == 0x7F) {
      std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned>(c.code));
      out += escape;
    } else if (IsControlCode(c.code)) {
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c.code));
      out += escape;
    } else if (c.valid) {
      out.append(bytes);
    } else {
      AppendUtf8(out, c.code);
    }
  });
  return out;
}

std::string PrintableCut(std::string_view text, std::size_t most) {
  std::size_t characters = 0;
  std::size_t cut = text.size();
  for (std::size_t i = 0; i < text.size();) {
    if (characters++ == most) {
      cut = i;
      break;
    }
    i += ReadUtf8Char(text.substr(i)).length;
  }
  if (cut == text.size()) return Printable(text);
  return Printable(text.substr(0, cut)) + "… (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace kobaru
