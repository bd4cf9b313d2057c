/*
 * Turns a binary DXF into the same groups as ASCII DXF text, so one text reader handles both
 * forms. BinaryGroups walks the bytes after the sentinel. For each group it reads a code, then a
 * value whose width KindOf picks from that code, and appends each as a line. Refused is thrown as
 * soon as a read would pass the end of the bytes.
 */
#include "export/dxf_binary.h"

#include <charconv>
#include <cstdint>
#include <cstring>

#include "export/dxf_reader_groups.h"

namespace kobaru {
namespace {

constexpr std::string_view kSentinel{"AutoCAD Binary DXF\r\n\x1a\0", 22};

enum class ValueKind { Text, Real, Int16, Int32, Int64, Bool, Chunk };

// The kind of value a group code carries, by the ranges of the DXF reference.
ValueKind KindOf(int code) {
  const auto in = [code](int from, int to) { return code >= from && code <= to; };
  // The kind fixes how many bytes the value takes, so a code placed in the wrong range would
  // misalign every group after it.
  if (in(10, 59) || in(110, 149) || in(210, 239) || in(460, 469) || in(1010, 1059)) return ValueKind::Real;
  if (in(60, 79) || in(170, 179) || in(270, 289) || in(370, 389) || in(400, 409) || in(1060, 1070))
    return ValueKind::Int16;
  if (in(90, 99) || in(420, 429) || in(440, 459) || code == 1071) return ValueKind::Int32;
  if (in(160, 169)) return ValueKind::Int64;
  if (in(290, 299)) return ValueKind::Bool;
  if (in(310, 319) || code == 1004) return ValueKind::Chunk;
  return ValueKind::Text;
}

class BinaryGroups {
 public:
  explicit BinaryGroups(std::string_view bytes) : bytes_(bytes), pos_(kSentinel.size()) {
    // The first group is 0 SECTION: a two-byte code of 0 starts with two zero bytes.
    wideCodes_ = bytes_.size() > pos_ + 1 && bytes_[pos_] == 0 && bytes_[pos_ + 1] == 0;
  }

  std::string Text() {
    std::string out;
    out.reserve(bytes_.size() * 2);
    while (pos_ < bytes_.size()) {
      const int code = Code();
      out += std::to_string(code);
      out.push_back('\n');
      Value(code, out);
      out.push_back('\n');
    }
    return out;
  }

 private:
  [[noreturn]] void CutShort() const {
    throw dxf_read::Refused{"バイナリ DXF の " + std::to_string(pos_ + 1) +
                            " バイト目でグループが途中で切れています。"};
  }
  template <typename T>
  T Take() {
    // Compares the bytes remaining, which avoids an overflow in pos_ + sizeof(T).
    if (bytes_.size() - pos_ < sizeof(T)) CutShort();
    T value;
    // Copies rather than casts, since the value may start at any byte offset.
    std::memcpy(&value, bytes_.data() + pos_, sizeof(T));
    pos_ += sizeof(T);
    return value;
  }
  int Code() {
    if (wideCodes_) return Take<std::int16_t>();
    const auto first = Take<std::uint8_t>();
    // In the one-byte form the byte is the code itself, so byte 10 gives code 10. A 255 byte is
    // followed by the code in two bytes.
    return first == 255 ? Take<std::int16_t>() : first;
  }
  template <typename T>
  void Number(T value, std::string& out) {
    char buffer[32];
    // With no format given, to_chars writes the shortest text that reads back to the same value.
    // 32 bytes hold any double or 64-bit integer written this way.
    out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
  }
  void Value(int code, std::string& out) {
    switch (KindOf(code)) {
      case ValueKind::Real: Number(Take<double>(), out); break;
      case ValueKind::Int16: Number(Take<std::int16_t>(), out); break;
      case ValueKind::Int32: Number(Take<std::int32_t>(), out); break;
      case ValueKind::Int64: Number(Take<std::int64_t>(), out); break;
      case ValueKind::Bool: Number(static_cast<int>(Take<std::uint8_t>()), out); break;
      case ValueKind::Chunk: {
        // A chunk's length is a single byte, so a chunk holds at most 255 bytes. Each byte is
        // shown as two hexadecimal digits.
        const std::size_t length = Take<std::uint8_t>();
        if (bytes_.size() - pos_ < length) CutShort();
        static constexpr char kHex[] = "0123456789ABCDEF";
        for (std::size_t i = 0; i < length; ++i) {
          const auto byte = static_cast<unsigned char>(bytes_[pos_ + i]);
          out.push_back(kHex[byte >> 4]);
          out.push_back(kHex[byte & 15]);
        }
        pos_ += length;
        break;
      }
      case ValueKind::Text: {
        // A string ends at a NUL byte; with none before the end of the bytes, the group counts as
        // cut short.
        const std::size_t end = bytes_.find('\0', pos_);
        if (end == std::string_view::npos) CutShort();
        std::string_view text = bytes_.substr(pos_, end - pos_);
        // A line break within a string would split the text's group.
        for (char c : text) out.push_back(c == '\n' || c == '\r' ? ' ' : c);
        pos_ = end + 1;
        break;
      }
    }
  }

  std::string_view bytes_;
  std::size_t pos_;
  // Always set by the constructor from the first code's bytes.
  bool wideCodes_ = true;
};

}  // namespace

// Compares all 22 bytes, the closing NUL included; shorter input compares unequal.
bool IsBinaryDxf(std::string_view bytes) { return bytes.substr(0, kSentinel.size()) == kSentinel; }

std::string BinaryDxfAsText(std::string_view bytes) { return BinaryGroups(bytes).Text(); }

}  // namespace kobaru
