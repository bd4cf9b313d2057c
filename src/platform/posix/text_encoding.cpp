#include "platform/text_encoding.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace kobaru::platform {
namespace {

struct IconvCloser {
  void operator()(void* handle) const { iconv_close(static_cast<iconv_t>(handle)); }
};
using Converter = std::unique_ptr<void, IconvCloser>;

// A converter of this thread, opened once (iconv keeps a state, so no two threads share one).
iconv_t Open(Converter& converter, const char* to, const char* from) {
  if (!converter) {
    iconv_t handle = iconv_open(to, from);
    // iconv_open's failure value is (iconv_t)-1: the cast is the interface's, not ours.
    if (handle == reinterpret_cast<iconv_t>(-1)) {  // NOLINT(performance-no-int-to-ptr)
      throw EncodingUnavailable(std::string("iconv_open(\"") + to + "\", \"" + from + "\"): " + std::strerror(errno));
    }
    converter.reset(handle);
  }
  iconv(static_cast<iconv_t>(converter.get()), nullptr, nullptr, nullptr, nullptr);
  return static_cast<iconv_t>(converter.get());
}

}  // namespace

std::optional<std::string> ToCodePage932(std::string_view utf8Character) {
  thread_local Converter converter;
  iconv_t handle = Open(converter, "CP932", "UTF-8");
  char buffer[16];
  char* in = const_cast<char*>(utf8Character.data());
  std::size_t inLeft = utf8Character.size();
  char* out = buffer;
  std::size_t outLeft = sizeof buffer;
  if (iconv(handle, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0) return std::nullopt;
  return std::string(buffer, out);
}

std::string FromCodePage932(std::string_view text) {
  thread_local Converter converter;
  iconv_t handle = Open(converter, "UTF-8", "CP932");
  std::string result;
  result.reserve(text.size() * 3 / 2);
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  while (inLeft > 0) {
    char buffer[256];
    char* out = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t done = iconv(handle, &in, &inLeft, &out, &outLeft);
    result.append(buffer, out);
    if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
      // A byte the code page does not define (or a lead byte cut off at the end): U+FFFD for it.
      result += "\xEF\xBF\xBD";
      ++in;
      --inLeft;
      iconv(handle, nullptr, nullptr, nullptr, nullptr);
    }
  }
  return result;
}

}  // namespace kobaru::platform
