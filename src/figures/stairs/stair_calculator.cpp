#include "figures/stairs/stair_calculator.h"

#include <cmath>

#include "core/number_read.h"
#include "core/number_text.h"
#include "core/refusal.h"

namespace kobaru {
namespace {

ActionOutcome Stopped(std::string message) { return {false, std::move(message)}; }

// Reads an input with ParseNumber, or tells, as a DRAW would, that its value cannot be written.
bool Read(const FieldTexts& fields, const char* control, const char* label, double& value, ActionOutcome& outcome) {
  const std::string& text = fields.Get(control);
  value = ParseNumber(text);
  if (IsWritableNumber(value)) return true;
  outcome = Stopped(Refusal(RefusalReason::NotFinite, control, label, text).what());
  return false;
}

// Writes a result into its field, or tells why it cannot be written.
bool Write(FieldTexts& fields, const char* control, const char* label, double value, ActionOutcome& outcome) {
  if (!IsWritableNumber(value)) {
    outcome = Stopped(std::string("「") + label + "」の計算結果が大きすぎて書き込めません。入力値を見直してください。");
    return false;
  }
  fields.Set(control, NumberText(value));
  return true;
}

}  // namespace

ActionOutcome StairFromHeightAndLength(FieldTexts& fields) {
  double H = 0, L = 0, N = 0;
  ActionOutcome outcome;
  if (!Read(fields, "Text6", "階段高さ", H, outcome) || !Read(fields, "Text5", "階段長さ", L, outcome) ||
      !Read(fields, "Text3", "段数", N, outcome)) {
    return outcome;
  }
  if (N == 0) return Stopped("段数が 0 のため蹴上を計算できません。段数を記入してください。");
  if (!Write(fields, "Text1", "蹴上", H / N, outcome)) return outcome;
  if (N - 1 == 0) return Stopped("段数が 1 のため踏面を計算できません。段数を 2 以上にしてください。");
  Write(fields, "Text2", "踏面", L / (N - 1), outcome);
  return outcome;
}

ActionOutcome StairFromRiserAndTread(FieldTexts& fields) {
  double R = 0, T = 0, N = 0;
  ActionOutcome outcome;
  if (!Read(fields, "Text1", "蹴上", R, outcome) || !Read(fields, "Text2", "踏面", T, outcome) ||
      !Read(fields, "Text3", "段数", N, outcome)) {
    return outcome;
  }
  if (!Write(fields, "Text5", "階段長さ", T * (N - 1), outcome)) return outcome;
  Write(fields, "Text6", "階段高さ", R * N, outcome);
  return outcome;
}

}  // namespace kobaru
