#include "export/text_encoding.h"

#include <cstdio>

#include "platform/text_encoding.h"

namespace kobaru {

std::string ShiftJisText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  ForEachUtf8Char(ValidUtf8(utf8), [&](const Utf8Char& c, std::string_view bytes) {
    if (c.code < 0x80) {
      out.push_back(static_cast<char>(c.code));
      return;
    }
    if (auto converted = platform::ToCodePage932(bytes)) {
      out += *converted;
      return;
    }
    char escape[16];
    std::snprintf(escape, sizeof escape, "\\U+%04X", static_cast<unsigned>(c.code));
    out += escape;
  });
  return out;
}

}  // namespace kobaru
