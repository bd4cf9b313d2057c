// The Shift-JIS encoder on arbitrary bytes. Oracles: ASCII passes unchanged and in order; every
// byte of 0x80 and above is a one-byte katakana or part of a two-byte character of code page 932;
// the code page decodes the result without a broken byte; and the encoding is stable: encoding the
// decoded text again gives the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "export/text_encoding.h"
#include "platform/text_encoding.h"

namespace {

bool WellFormedShiftJis(const std::string& bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const unsigned char lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80 || (lead >= 0xA1 && lead <= 0xDF)) continue;
    const bool leadByte = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC);
    if (!leadByte || i + 1 >= bytes.size()) return false;
    const unsigned char trail = static_cast<unsigned char>(bytes[++i]);
    if (!(trail >= 0x40 && trail <= 0xFC && trail != 0x7F)) return false;
  }
  return true;
}

std::string Ascii(const std::string& text) {
  std::string ascii;
  for (char c : text) {
    if (static_cast<unsigned char>(c) < 0x80) ascii.push_back(c);
  }
  return ascii;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string encoded = kobaru::ShiftJisText(text);
  if (!WellFormedShiftJis(encoded)) std::abort();
  const std::string decoded = kobaru::platform::FromCodePage932(encoded);
  if (decoded.find("\xEF\xBF\xBD") != std::string::npos &&
      kobaru::ValidUtf8(text).find("\xEF\xBF\xBD") == std::string::npos) {
    std::abort();  // a broken byte that the input did not have
  }
  // The input's ASCII comes through in order, with the "\U+XXXX" escapes of missing characters.
  const std::string ascii = Ascii(encoded);
  std::size_t at = 0;
  for (char c : Ascii(kobaru::ValidUtf8(text))) {
    at = ascii.find(c, at);
    if (at == std::string::npos) std::abort();
    ++at;
  }
  if (kobaru::ShiftJisText(decoded) != encoded) std::abort();
  return 0;
}
