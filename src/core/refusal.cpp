#include "core/refusal.h"

#include "core/utf8.h"

namespace kobaru {
namespace {

std::string FieldName(const std::string& control, const std::string& label) {
  if (control.empty()) return "入力値";
  if (label.empty()) return control;
  return "「" + label + "」(" + control + ")";
}

std::string Message(RefusalReason reason, const std::string& control, const std::string& label,
                    const std::string& typed, const std::string& allowed) {
  std::string field = FieldName(control, label);
  // The user's text as the message shows it: control characters and broken bytes escaped.
  const std::string text = PrintableCut(typed);
  switch (reason) {
    case RefusalReason::NotANumber:
      return field + " の「" + text + "」は数値として読めません。数値を入力してください。";
    case RefusalReason::NotFinite:
      return control.empty() ? "入力値から計算した寸法が大きすぎます。寸法を見直してください。"
                             : field + " の「" + text + "」は大きすぎて作図できません。";
    case RefusalReason::CountOutOfRange:
      return field + " から求めた段数 " + text + " は -32768〜32767 の範囲を超えています。";
    case RefusalReason::ControlCharacter: return field + " に制御文字(改行など)が含まれています。取り除いてください。";
    case RefusalReason::NotAnOption:
      return field + " の「" + text + "」は選べる値ではありません。" + allowed + " のいずれかにしてください。";
  }
  return field;
}

}  // namespace

Refusal::Refusal(RefusalReason why, std::string ctl, std::string lbl, std::string txt, std::string choices)
    : std::runtime_error(Message(why, ctl, lbl, txt, choices)),
      reason(why),
      control(std::move(ctl)),
      label(std::move(lbl)),
      text(std::move(txt)),
      allowed(std::move(choices)) {
  if (!control.empty()) controls.push_back(control);
}

Refusal::Refusal(RefusalReason why, const std::vector<RefusedField>& fields, const std::string& message)
    : std::runtime_error(message), reason(why), control(fields.at(0).control), label(fields.at(0).label) {
  for (const RefusedField& field : fields) controls.push_back(field.control);
}

Refusal Refusal::Computed(const std::vector<RefusedField>& fields) {
  if (fields.empty()) return Refusal(RefusalReason::NotFinite, "", "", "");
  std::string names;
  for (const RefusedField& field : fields) {
    if (!names.empty()) names += "、";
    names += FieldName(field.control, field.label);
  }
  return Refusal(RefusalReason::NotFinite, fields,
                 names + " から計算した寸法が大きすぎて作図できません。寸法を見直してください。");
}

}  // namespace kobaru
