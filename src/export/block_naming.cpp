/*
 * Builds block names that fit a file's rules. Each character is measured by the bytes it takes in
 * that file: its UTF-8 bytes under Modern, its Shift-JIS bytes under R12. WrittenBlockName,
 * MayHaveBeenCut and KeepsBlockNameRules all measure through FileBytes, so they agree on how long
 * a name is.
 */
#include "export/block_naming.h"

#include <cstdint>

#include "core/ascii_case.h"
#include "core/utf8.h"
#include "export/text_encoding.h"

namespace kobaru {
namespace {

constexpr std::size_t kModernMostBytes = 255;
constexpr std::size_t kR12MostBytes = 31;

bool R12Ascii(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '$' || c == '-' || c == '_'; }

// The bytes a character takes in a file under the rules; 0 when R12 cannot hold it.
std::size_t FileBytes(const Utf8Char& c, std::string_view bytes, BlockNameRules rules) {
  if (rules == BlockNameRules::Modern) return bytes.size();
  // ASCII is upper-cased before the check, so a lower-case letter counts as one held byte;
  // WrittenBlockName upper-cases it when it writes the name.
  if (c.code < 0x80) return R12Ascii(AsciiUpper(static_cast<char>(c.code))) ? 1 : 0;
  if (FirstCharNotInShiftJis(bytes)) return 0;
  return ShiftJisText(bytes).size();
}

std::size_t MostBytes(BlockNameRules rules) {
  return rules == BlockNameRules::Modern ? kModernMostBytes : kR12MostBytes;
}

}  // namespace

std::string ContentHash(std::string_view content) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (char c : content) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  // XOR of the two halves lets every bit of the 64-bit hash affect the 32 kept. The loop below
  // writes the most significant nibble first, so 0x1A2B3C4D becomes "1A2B3C4D".
  const auto folded = static_cast<std::uint32_t>(hash ^ (hash >> 32));
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text(8, '0');
  for (int i = 7; i >= 0; --i) text[static_cast<std::size_t>(7 - i)] = kDigits[(folded >> (i * 4)) & 0xF];
  return text;
}

std::string WrittenBlockName(std::string_view readable, std::string_view contentHash, BlockNameRules rules) {
  const std::string suffix = "_" + std::string(contentHash);
  // With a hash from ContentHash the suffix is nine bytes, "_" and eight digits. That leaves 22
  // bytes for the readable part under R12 and 246 under Modern.
  const std::size_t room = MostBytes(rules) - suffix.size();
  std::string name;
  std::size_t used = 0;
  bool full = false;
  ForEachUtf8Char(ValidUtf8(readable), [&](const Utf8Char& c, std::string_view bytes) {
    if (full) return;
    const std::size_t size = FileBytes(c, bytes, rules);
    const std::string_view kept = size == 0 ? std::string_view("_") : bytes;
    // Stops at the first character that does not fit instead of skipping it, so the readable part
    // stays a prefix. A character R12 cannot hold counts as the one byte of its "_".
    if (used + (size == 0 ? 1 : size) > room) {
      full = true;
      return;
    }
    used += size == 0 ? 1 : size;
    name += rules == BlockNameRules::R12 ? AsciiUpper(kept) : std::string(kept);
  });
  return name + suffix;
}

bool MayHaveBeenCut(std::string_view writtenName, BlockNameRules rules) {
  std::size_t used = 0;
  ForEachUtf8Char(writtenName, [&](const Utf8Char& c, std::string_view bytes) {
    const std::size_t size = FileBytes(c, bytes, rules);
    used += size == 0 ? 1 : size;
  });
  // The widest character: four bytes of UTF-8, two of Shift-JIS.
  return used + (rules == BlockNameRules::Modern ? 4 : 2) > MostBytes(rules);
}

bool KeepsBlockNameRules(std::string_view name, BlockNameRules rules) {
  if (name.empty() || ValidUtf8(name) != name) return false;
  std::size_t used = 0;
  bool keeps = true;
  ForEachUtf8Char(name, [&](const Utf8Char& c, std::string_view bytes) {
    const std::size_t size = FileBytes(c, bytes, rules);
    // Lower-case ASCII fails under R12 even though FileBytes counts it as held. Written back as it
    // stands, it would break the upper-case rule.
    if (size == 0 || (rules == BlockNameRules::R12 && c.code >= 'a' && c.code <= 'z')) keeps = false;
    used += size;
  });
  return keeps && used <= MostBytes(rules);
}

}  // namespace kobaru
