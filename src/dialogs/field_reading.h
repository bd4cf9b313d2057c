#pragma once
// How the text of a dimension field reads as a number, so that a dialog can tell the user when
// DRAW will not use what they typed: "abc" draws with 0, "800mm" with 800.
#include <string>
#include <string_view>

#include "dialogs/dialog_spec.h"

namespace kobaru {

enum class ReadingKind {
  Whole,   // the text is a number
  Partly,  // a number followed by something else, which is ignored ("800mm", "1,200")
  None,    // no number at all ("abc", an empty field), read as 0
  TooLarge,  // a number beyond any drawing's reach ("1e300", 400 digits): no figure can be drawn
             // exactly at that size
};

struct FieldReading {
  ReadingKind kind = ReadingKind::Whole;
  double value = 0;  // what the lenient reading gives
};

FieldReading ReadingOf(std::string_view text);

// The warning for a field whose text does not read wholly as a number, naming the field and the
// number DRAW reads from it; empty for a text field or a text that reads wholly.
std::string ReadingWarning(const FieldSpec& field, std::string_view text);

}  // namespace kobaru
