// The Shift-JIS encoder on arbitrary bytes. Oracles: a text is either refused, naming a character
// the code page cannot carry exactly (the same one FirstCharNotInShiftJis finds), or encoded into
// well-formed code page 932 (every byte of 0x80 and above a one-byte katakana or part of a two-byte
// character) that decodes back to exactly the input, broken bytes read as U+FFFD.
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string encoded;
  try {
    encoded = kobaru::ShiftJisText(text);
  } catch (const kobaru::UnencodableText& refusal) {
    if (kobaru::FirstCharNotInShiftJis(text) != refusal.code) std::abort();
    return 0;
  }
  if (kobaru::FirstCharNotInShiftJis(text)) std::abort();  // encoded what it should have refused
  if (!WellFormedShiftJis(encoded)) std::abort();
  if (kobaru::platform::FromCodePage932(encoded) != kobaru::ValidUtf8(text)) std::abort();  // not exact
  return 0;
}
