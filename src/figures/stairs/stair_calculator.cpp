#include "figures/stairs/stair_calculator.h"

#include <cmath>
#include <stdexcept>
#include <string_view>

#include "core/number_read.h"
#include "core/number_text.h"
#include "core/refusal.h"
#include "dialogs/dialog_spec.h"

namespace kobaru {

const DialogSpec& StairDialog();  // the dialog whose fields the calculator fills

namespace {

ActionOutcome Stopped(std::string message) { return {false, std::move(message)}; }

// A field of the stair dialog by the letter its geometry gives it (R, T, N, L, H).
const FieldSpec& Field(std::string_view symbol) {
  for (const FieldSpec& field : StairDialog().fields) {
    if (field.symbol == symbol) return field;
  }
  throw std::logic_error("the stair dialog has no field " + std::string(symbol));
}

// Reads an input with ParseNumber, or tells, as a DRAW would, that its value cannot be written.
bool Read(const FieldTexts& fields, std::string_view symbol, double& value, ActionOutcome& outcome) {
  const FieldSpec& field = Field(symbol);
  const std::string& text = fields.Get(field.control);
  value = ParseNumber(text);
  if (IsWritableNumber(value)) return true;
  outcome = Stopped(Refusal(RefusalReason::NotFinite, field.control, field.label, text).what());
  return false;
}

// Writes a result into its field, or tells why it cannot be written.
bool Write(FieldTexts& fields, std::string_view symbol, double value, ActionOutcome& outcome) {
  const FieldSpec& field = Field(symbol);
  if (!IsWritableNumber(value)) {
    outcome = Stopped("「" + field.label + "」の計算結果が大きすぎて書き込めません。入力値を見直してください。");
    return false;
  }
  fields.Set(field.control, NumberText(value));
  return true;
}

}  // namespace

ActionOutcome StairFromHeightAndLength(FieldTexts& fields) {
  double H = 0, L = 0, N = 0;
  ActionOutcome outcome;
  if (!Read(fields, "H", H, outcome) || !Read(fields, "L", L, outcome) || !Read(fields, "N", N, outcome)) {
    return outcome;
  }
  if (N == 0) return Stopped("段数が 0 のため蹴上を計算できません。段数を記入してください。");
  if (!Write(fields, "R", H / N, outcome)) return outcome;
  if (N - 1 == 0) return Stopped("段数が 1 のため踏面を計算できません。段数を 2 以上にしてください。");
  Write(fields, "T", L / (N - 1), outcome);
  return outcome;
}

ActionOutcome StairFromRiserAndTread(FieldTexts& fields) {
  double R = 0, T = 0, N = 0;
  ActionOutcome outcome;
  if (!Read(fields, "R", R, outcome) || !Read(fields, "T", T, outcome) || !Read(fields, "N", N, outcome)) {
    return outcome;
  }
  if (!Write(fields, "L", T * (N - 1), outcome)) return outcome;
  Write(fields, "H", R * N, outcome);
  return outcome;
}

}  // namespace kobaru
