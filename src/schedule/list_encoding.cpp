#include "schedule/list_encoding.h"

#include <algorithm>

#include "core/utf8.h"
#include "export/text_encoding.h"

namespace kobaru::schedule {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

constexpr std::string_view kReplacement = "\uFFFD";

// The offset of the first byte that is not part of a UTF-8 sequence, or npos.
std::size_t FirstNonUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Char c = ReadUtf8Char(text.substr(i));
    if (!c.valid) return i;
    i += c.length;
  }
  return std::string_view::npos;
}

// The line (from 1) of a byte offset; CR LF, LF and CR each end a line.
std::size_t LineOf(std::string_view text, std::size_t offset) {
  std::size_t line = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) ++line;
  }
  return line;
}

// Bytes read as Shift-JIS: the text, or the line of the first byte sequence the code page does not
// define (it has no U+FFFD of its own, so one in the decoded text stands for such bytes, and the
// decoded text keeps the line breaks where the bytes have them); neither when the system cannot
// decode the code page.
struct ShiftJisReading {
  std::optional<std::string> text;
  std::size_t badLine = 0;
};

ShiftJisReading FromShiftJis(std::string_view bytes) {
  std::string text = TextFromShiftJis(bytes);
  if (const std::size_t bad = text.find(kReplacement); bad != std::string::npos) return {{}, LineOf(text, bad)};
  return {std::move(text), 0};
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

DecodedList DecodeList(std::string_view bytes) {
  DecodedList list;
  const bool utf16or32 = StartsWith(bytes, "\xFF\xFE") || StartsWith(bytes, "\xFE\xFF") ||
                         StartsWith(bytes, std::string_view("\x00\x00\xFE\xFF", 4));
  if (utf16or32 || bytes.find('\0') != std::string_view::npos) {
    list.problem = Problem{.kind = ProblemKind::NotText};
    return list;
  }
  if (StartsWith(bytes, kUtf8Mark)) {
    const std::string_view text = bytes.substr(kUtf8Mark.size());
    if (const std::size_t bad = FirstNonUtf8(text); bad != std::string_view::npos) {
      list.problem = Problem{.line = LineOf(text, bad), .kind = ProblemKind::NeitherEncoding};
      return list;
    }
    list.text = std::string(text);
    list.encoding = ListEncoding::Utf8WithBom;
    return list;
  }
  const std::size_t bad = FirstNonUtf8(bytes);
  if (bad == std::string_view::npos) {
    list.text = std::string(bytes);
    return list;
  }
  ShiftJisReading shiftJis = FromShiftJis(bytes);
  if (shiftJis.text) {
    list.text = std::move(*shiftJis.text);
    list.encoding = ListEncoding::ShiftJis;
    return list;
  }
  // The line where the reading that gets further breaks: a Shift-JIS list with one bad byte on
  // line 9 is named by line 9, not by the line of its first Japanese character.
  list.problem = Problem{.line = std::max(LineOf(bytes, bad), shiftJis.badLine), .kind = ProblemKind::NeitherEncoding};
  return list;
}

}  // namespace kobaru::schedule
