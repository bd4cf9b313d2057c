#pragma once
// The DXF writers' pieces: group codes and values written into a text, one per line.
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "cad/drawing.h"
#include "core/utf8.h"
#include "export/dxf_writer.h"
#include "export/shortest_decimal.h"
#include "export/text_encoding.h"

namespace kobaru {

// Writes group codes and values, one per line, into a text buffer.
class DxfOut {
 public:
  DxfOut(std::string& out, DxfVersion version) : out_(out), version_(version) {}

  bool modern() const { return version_ == DxfVersion::R2018; }

  void Code(int code) {
    // Group codes stand right-aligned in three columns, as CAD programs write them.
    if (code >= 0 && code < 1000) {
      const char line[4] = {code < 100 ? ' ' : static_cast<char>('0' + code / 100),
                            code < 10 ? ' ' : static_cast<char>('0' + code / 10 % 10),
                            static_cast<char>('0' + code % 10), '\n'};
      out_.append(line, sizeof line);
      return;
    }
    AppendNumber(code);
    out_.push_back('\n');
  }
  void Raw(int code, std::string_view value) {
    Code(code);
    out_.append(value);
    out_.push_back('\n');
  }
  // A text the user or the drawing supplied: valid characters, control characters in caret
  // notation, in the file's encoding.
  void Text(int code, std::string_view value) {
    Code(code);
    AppendEncoded(out_, value);
    out_.push_back('\n');
  }
  void Int(int code, long value) {
    Code(code);
    AppendNumber(value);
    out_.push_back('\n');
  }
  void Real(int code, double value) {
    Code(code);
    AppendReal(value);
    out_.push_back('\n');
  }
  void Point(int code, const cad::Point& p) {
    Real(code, p.x);
    Real(code + 10, p.y);
    Raw(code + 20, "0.0");
  }
  void Hex(int code, unsigned long long handle) {
    Code(code);
    const std::size_t start = out_.size();
    AppendNumber(handle, 16);
    if (upperHandles_) {
      for (std::size_t i = start; i < out_.size(); ++i)
        out_[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(out_[i])));
    }
    out_.push_back('\n');
  }
  // Handles in capitals, as CAD programs write them (Kobaru's own files have them in small letters).
  void SetUpperCaseHandles(bool on) { upperHandles_ = on; }

  // The handle (5, or 105 for a dimension style) and owner of an object, R2018 only.
  void Owned(unsigned long long handle, unsigned long long owner, int handleCode = 5) {
    if (!modern()) return;
    Hex(handleCode, handle);
    Hex(330, owner);
  }
  void Subclass(std::string_view name) {
    if (modern()) Raw(100, name);
  }

  std::string Encode(std::string_view value) const {
    std::string text;
    AppendEncoded(text, value);
    return text;
  }

 private:
  // Printable ASCII without a caret: the same text in every encoding, with nothing to escape.
  static bool Plain(std::string_view value) {
    for (char c : value) {
      if (c < 0x20 || c > 0x7E || c == '^') return false;
    }
    return true;
  }

  // One character of a valid text: a control character in caret notation, a caret of its own
  // followed by a space, any other character as it is.
  static void AppendCaretChar(std::string& out, std::string_view character) {
    const unsigned char u = static_cast<unsigned char>(character.front());
    if (u < 0x20 || u == 0x7F) {
      out.push_back('^');
      out.push_back(static_cast<char>(u == 0x7F ? '?' : u + 64));
      return;
    }
    out.append(character);
    if (u == '^') out.push_back(' ');
  }

  // Appends a text in the file's encoding: each broken UTF-8 byte as U+FFFD, control characters
  // in caret notation; in Shift-JIS for R12, which throws UnencodableText for a character the
  // code page lacks (naming the whole text in caret notation).
  void AppendEncoded(std::string& out, std::string_view value) const {
    if (Plain(value)) {
      out.append(value);
      return;
    }
    std::string valid;
    valid.reserve(value.size());
    ForEachUtf8Char(value, [&](const Utf8Char& c, std::string_view bytes) {
      AppendCaretChar(valid, c.valid ? bytes : std::string_view("\xEF\xBF\xBD"));
    });
    out.append(modern() ? valid : ShiftJisText(valid));
  }

  void AppendReal(double value) {
    if (value == 0 || !std::isfinite(value)) {
      out_.append("0.0");
      return;
    }
    char buffer[kShortestDecimalRoom];
    out_.append(buffer, WriteShortestDecimal(buffer, value));
  }

  // Converts a number straight into the end of the buffer (shortest exact form for a double).
  template <typename Number, typename... Base>
  void AppendNumber(Number value, Base... base) {
    char buffer[32];
    out_.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value, base...).ptr);
  }

  std::string& out_;
  DxfVersion version_;
  bool upperHandles_ = false;
};

// The linetype name as the file writes it: the continuous one under its DXF name.
inline std::string_view LinetypeName(std::string_view name) {
  if (name.size() == 10) {
    bool continuous = true;
    for (std::size_t i = 0; i < 10; ++i) continuous = continuous && (name[i] & ~0x20) == ("CONTINUOUS"[i] & ~0x20);
    if (continuous) return "Continuous";
  }
  return name;
}

}  // namespace kobaru
