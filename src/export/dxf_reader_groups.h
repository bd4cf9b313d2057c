#pragma once
// The DXF reader's pieces: a file's groups and their values read as numbers and texts.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "export/dxf_writer.h"

namespace kobaru::dxf_read {

// One group: its code, its value and the line of the value (from 1).
struct Group {
  int code = 0;
  std::string_view value;
  std::size_t line = 0;
};

// A refusal while reading, its message (what()) naming the line it concerns.
struct Refused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// "12 行目".
std::string LineText(std::size_t line);

// A line of the file less its end: every carriage return before its line feed (a file turned to
// CR LF line ends twice has two), so that a line reads the same however often it was turned.
std::string_view WithoutLineEnd(std::string_view line);

// The groups of a DXF text, one at a time, so that a file is read without a copy of its groups
// (which took three times the file's size). A code line holds a number (blanks around it
// allowed); a value line is taken as it stands, less the carriage returns at its end. A code that is
// not a number or a code without its value is refused when it is reached.
class GroupStream {
 public:
  explicit GroupStream(std::string_view text);
  // The next group; false at the end of the text.
  bool Next(Group& group);
  // Where the next group starts in the text (the byte after the last group read).
  std::size_t position() const { return pos_ < text_.size() ? pos_ : text_.size(); }

 private:
  bool NextLine(std::string_view& out);
  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t line_ = 0;
};

// A group's value as a finite number or an integer; refused, naming the line, when it is not one.
double Real(const Group& group);
long Int(const Group& group);

// A handle's hexadecimal value, leading blanks skipped (0 when it is none).
unsigned long long HandleValue(std::string_view text);

// Whether a text is UTF-8 throughout.
bool IsValidUtf8(std::string_view text);

// A text value as the file holds it, back to the drawing's UTF-8: caret notation of control
// characters undone ("^J" a line feed, "^ " a caret), R12's Shift-JIS decoded.
std::string TextValue(std::string_view raw, DxfVersion version);

}  // namespace kobaru::dxf_read
