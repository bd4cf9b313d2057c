#include "figures/stairs/stair_calculator.h"

#include <cmath>

#include "core/number_read.h"
#include "core/number_text.h"

namespace kobaru {
namespace {

ActionOutcome Stopped(std::string message) { return {false, std::move(message)}; }

// Writes a result into its field, or tells why it cannot be written.
bool Write(FieldTexts& fields, const char* control, const char* label, double value, ActionOutcome& outcome) {
  if (!std::isfinite(value)) {
    outcome = Stopped(std::string("「") + label + "」の計算結果が大きすぎて書き込めません。入力値を見直してください。");
    return false;
  }
  fields.Set(control, NumberText(value));
  return true;
}

}  // namespace

ActionOutcome StairFromHeightAndLength(FieldTexts& fields) {
  const double H = ParseNumber(fields.Get("Text6"));
  const double L = ParseNumber(fields.Get("Text5"));
  const double N = ParseNumber(fields.Get("Text3"));
  ActionOutcome outcome;
  if (N == 0) return Stopped("段数が 0 のため蹴上を計算できません。段数を記入してください。");
  if (!Write(fields, "Text1", "蹴上", H / N, outcome)) return outcome;
  if (N - 1 == 0) return Stopped("段数が 1 のため踏面を計算できません。段数を 2 以上にしてください。");
  Write(fields, "Text2", "踏面", L / (N - 1), outcome);
  return outcome;
}

ActionOutcome StairFromRiserAndTread(FieldTexts& fields) {
  const double R = ParseNumber(fields.Get("Text1"));
  const double T = ParseNumber(fields.Get("Text2"));
  const double N = ParseNumber(fields.Get("Text3"));
  ActionOutcome outcome;
  if (!Write(fields, "Text5", "階段長さ", T * (N - 1), outcome)) return outcome;
  Write(fields, "Text6", "階段高さ", R * N, outcome);
  return outcome;
}

}  // namespace kobaru
