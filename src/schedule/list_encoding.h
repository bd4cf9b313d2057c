#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "schedule/schedule_problem.h"

namespace kobaru::schedule {

// The encodings a fitting list may come in.
enum class ListEncoding { Utf8, Utf8WithBom, ShiftJis };

// A list file's text as UTF-8, or why it cannot be read.
struct DecodedList {
  std::string text;
  ListEncoding encoding = ListEncoding::Utf8;
  std::optional<Problem> problem;
};

// Reads a list file's bytes: UTF-8 after a byte-order mark; UTF-8 when every byte sequence is
// UTF-8; otherwise Shift-JIS when every byte sequence is Shift-JIS. Refused: a file with NUL
// bytes or a UTF-16/UTF-32 byte-order mark (not text of these kinds), a file that is neither
// encoding (the problem names the line where the reading that gets further breaks: the first byte
// that is not UTF-8, or the first that is not Shift-JIS), and a file that
// starts with the UTF-8 mark but is not UTF-8.
DecodedList DecodeList(std::string_view bytes);

}  // namespace kobaru::schedule
