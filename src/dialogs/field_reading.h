#pragma once
// How the text of a dimension field reads as a number, so that a dialog can tell the user when
// DRAW will not use what they typed: "abc" draws with 0, "800mm" with 800.
#include <optional>
#include <string>
#include <string_view>

#include "core/field_texts.h"
#include "core/refusal.h"
#include "dialogs/dialog_spec.h"

namespace kobaru {

enum class ReadingKind {
  Whole,     // the text is a number
  Partly,    // a number followed by something else, which is ignored ("800mm", "1,200")
  None,      // no number at all ("abc", an empty field), read as 0
  TooLarge,  // a number beyond any drawing's reach ("1e300", 400 digits): no figure can be drawn
             // exactly at that size
};

struct FieldReading {
  ReadingKind kind = ReadingKind::Whole;
  double value = 0;  // what the lenient reading gives
};

FieldReading ReadingOf(std::string_view text);

// The refusal of a DRAW of the figure (an index into dialog.figures) for the first dimension field
// it reads (its angle included) whose number the warning marks as too large, or, with
// `refuseUnread`, holds no number at all; nothing when none does. The interactive dialogs refuse
// a too large number rather than place a figure that has lost its shape.
std::optional<Refusal> FieldReadingRefusal(const DialogSpec& dialog, std::size_t figure, const FieldTexts& fields,
                                           bool refuseUnread = false);

// The warning for a field whose text does not read wholly as a number, naming the field and the
// number DRAW reads from it; empty for a text field or a text that reads wholly.
std::string ReadingWarning(const FieldSpec& field, std::string_view text);

}  // namespace kobaru
