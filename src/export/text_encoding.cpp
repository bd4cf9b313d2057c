#include "export/text_encoding.h"

#include <iconv.h>

#include <cstdio>
#include <memory>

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

std::string ShiftJisText(std::string_view utf8) {
  thread_local std::unique_ptr<void, IconvCloser> converter([] {
    iconv_t handle = iconv_open("CP932", "UTF-8");
    return handle == reinterpret_cast<iconv_t>(-1) ? nullptr : static_cast<void*>(handle);
  }());
  std::string out;
  out.reserve(utf8.size());
  const std::string valid = ValidUtf8(utf8);
  ForEachCodePoint(valid, [&](char32_t code, std::string_view bytes) {
    if (code < 0x80) {
      out.push_back(static_cast<char>(code));
      return;
    }
    if (converter) {
      char buffer[8];
      char* in = const_cast<char*>(bytes.data());
      std::size_t inLeft = bytes.size();
      char* outPtr = buffer;
      std::size_t outLeft = sizeof buffer;
      iconv(static_cast<iconv_t>(converter.get()), nullptr, nullptr, nullptr, nullptr);
      if (iconv(static_cast<iconv_t>(converter.get()), &in, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1) &&
          inLeft == 0) {
        out.append(buffer, outPtr);
        return;
      }
    }
    char escape[16];
    std::snprintf(escape, sizeof escape, "\\U+%04X", static_cast<unsigned>(code));
    out += escape;
  });
  return out;
}

}  // namespace kobaru
