#include "dialogs/field_reading.h"

#include <algorithm>
#include <cmath>

#include "core/number_read.h"
#include "core/number_text.h"
#include "dialogs/dialog_places.h"

namespace kobaru {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The text as the lenient reading sees it: full-width forms folded, blanks dropped.
std::string Compact(std::string_view text) {
  std::string compact;
  for (char c : FoldFullWidth(text)) {
    if (c != ' ' && c != '\t' && c != '\n') compact.push_back(c);
  }
  return compact;
}

// Whether a number begins the text: an optional sign, then a digit or a point before a digit.
bool BeginsWithNumber(const std::string& s) {
  std::size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
  if (i < s.size() && IsDigit(s[i])) return true;
  return i + 1 < s.size() && s[i] == '.' && IsDigit(s[i + 1]);
}

}  // namespace

FieldReading ReadingOf(std::string_view text) {
  const std::string compact = Compact(text);
  FieldReading reading{ReadingKind::Whole, ParseNumber(text)};
  if (!BeginsWithNumber(compact)) {
    reading.kind = ReadingKind::None;
  } else if (!CoerceNumber(compact, kPlainSeparators)) {
    reading.kind = ReadingKind::Partly;
  }
  // The lenient reading of an over-long number is infinite, and a finite one this large cannot
  // be placed exactly: either is marked instead of being drawn or labelled.
  if (reading.kind != ReadingKind::None && !(std::fabs(reading.value) <= kPreciseCoordinateLimit)) {
    reading.kind = ReadingKind::TooLarge;
  }
  return reading;
}

std::optional<Refusal> FieldReadingRefusal(const DialogSpec& dialog, std::size_t figure, const FieldTexts& fields,
                                           bool refuseUnread) {
  const FigureSpec& drawn = dialog.figures.at(figure);
  for (const FieldSpec& field : dialog.fields) {
    if (field.value != FieldValue::Number || IsStateControl(dialog, field.control)) continue;
    const bool read = field.role == FieldRole::Angle ||
                      std::find(drawn.reads.begin(), drawn.reads.end(), field.control) != drawn.reads.end();
    if (!read) continue;
    const std::string& text = fields.Get(field.control);
    const std::string label = field.label.empty() ? field.tooltip : field.label;
    const ReadingKind kind = ReadingOf(text).kind;
    if (kind == ReadingKind::TooLarge) return Refusal(RefusalReason::NotFinite, field.control, label, text);
    if (refuseUnread && kind == ReadingKind::None)
      return Refusal(RefusalReason::NotANumber, field.control, label, text);
  }
  return std::nullopt;
}

std::string ReadingWarning(const FieldSpec& field, std::string_view text) {
  if (field.value != FieldValue::Number) return {};
  const FieldReading reading = ReadingOf(text);
  const std::string name = "「" + (field.label.empty() ? field.tooltip : field.label) + "」";
  switch (reading.kind) {
    case ReadingKind::Whole: return {};
    case ReadingKind::Partly:
      return name + "の「" + std::string(text) + "」は " + NumberText(reading.value) +
             " と読みます（後ろの文字は読みません）。";
    case ReadingKind::TooLarge:
      return name + "の値が大きすぎます（絶対値 " + NumberText(kPreciseCoordinateLimit) + " mm まで）。";
    case ReadingKind::None:
      return text.empty() ? name + "が空欄のため 0 と読みます。"
                          : name + "の「" + std::string(text) + "」は数値として読めないため 0 と読みます。";
  }
  return {};
}

}  // namespace kobaru
