#include "export/text_encoding.h"

#include <iconv.h>

#include <cstdio>
#include <memory>

namespace kobaru {
namespace {

struct IconvCloser {
  void operator()(void* handle) const { iconv_close(static_cast<iconv_t>(handle)); }
};

}  // namespace

std::string ShiftJisText(std::string_view utf8) {
  thread_local std::unique_ptr<void, IconvCloser> converter([] {
    iconv_t handle = iconv_open("CP932", "UTF-8");
    return handle == reinterpret_cast<iconv_t>(-1) ? nullptr : static_cast<void*>(handle);
  }());
  std::string out;
  out.reserve(utf8.size());
  const std::string valid = ValidUtf8(utf8);
  ForEachUtf8Char(valid, [&](const Utf8Char& c, std::string_view bytes) {
    const char32_t code = c.code;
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
