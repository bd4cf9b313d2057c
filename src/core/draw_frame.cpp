#include "core/draw_frame.h"

#include <cmath>

#include "core/number_read.h"
#include "core/number_text.h"

namespace kobaru {

DrawFrame::DrawFrame(const FieldTexts& fields, const FieldLabels& labels, std::string_view layerChoiceControl,
                     std::string_view angleControl, FrameOps ops)
    : fields_(fields), labels_(labels), turned_(!angleControl.empty()), ops_(ops) {
  if (auto choice = CoerceNumber(fields_.Get(layerChoiceControl))) {
    layerChoice_ = *choice;
    layerChoiceValid_ = true;
  }
  calls_.push_back(Call(LinkOp::SendCommand, std::string(kSnapsOff)));
  if (turned_) {
    angle_ = Number(angleControl);
    read_.clear();
    calls_.push_back(Call(LinkOp::SendCommand, Compose("UCS Z {} ", {angle_})));
  }
  calls_.push_back(Call(LinkOp::GetBasePoint, ""));
}

const std::string& DrawFrame::Read(std::string_view control) const {
  read_.emplace(control);
  return fields_.Get(control);
}

void DrawFrame::Refuse(RefusalReason reason, std::string_view control, const std::string& text,
                       const std::string& allowed) const {
  auto label = labels_.find(control);
  throw Refusal(reason, std::string(control), label == labels_.end() ? std::string() : label->second, text,
                allowed);
}

double DrawFrame::Number(std::string_view control) const {
  const std::string& text = Read(control);
  double value = ParseNumber(text);
  if (!std::isfinite(value)) Refuse(RefusalReason::NotFinite, control, text);
  return value;
}

double DrawFrame::Strict(std::string_view control) const {
  const std::string& text = Read(control);
  auto value = CoerceNumber(text);
  if (!value) Refuse(RefusalReason::NotANumber, control, text);
  if (!std::isfinite(*value)) Refuse(RefusalReason::NotFinite, control, text);
  return *value;
}

double DrawFrame::Choice(std::string_view control, std::initializer_list<double> allowed) const {
  const double value = Strict(control);
  std::string list;
  for (double option : allowed) {
    if (value == option) return value;
    list += (list.empty() ? "" : "、") + NumberText(option);
  }
  Refuse(RefusalReason::NotAnOption, control, fields_.Get(control), list);
}

const std::string& DrawFrame::Text(std::string_view control) const {
  const std::string& text = Read(control);
  for (char c : text) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) Refuse(RefusalReason::ControlCharacter, control, text);
  }
  return text;
}

void DrawFrame::UseLayer(LayerKey key) {
  if (!layerChoiceValid_) return;
  if (layerChoice_ == 0) calls_.push_back(Call(LinkOp::SelectLayer, std::string(LayerText(LayerKey::Layer0))));
  if (layerChoice_ == 1) calls_.push_back(Call(LinkOp::SelectLayer, std::string(LayerText(key))));
}

void DrawFrame::Send(std::string text) { calls_.push_back(Call(LinkOp::SendCommand, std::move(text))); }

void DrawFrame::SendWait(std::string text) { calls_.push_back(Call(LinkOp::SendCommandWait, std::move(text))); }

void DrawFrame::Script(std::string script) {
  calls_.push_back(Call(LinkOp::WriteScript, "", std::move(script)));
  calls_.push_back(Call(LinkOp::RunScript, ""));
}

void DrawFrame::Last(std::string text) {
  if (turned_) text += kReturnToWorld;
  calls_.push_back(Call(ops_.lastTextOp, std::move(text)));
}

std::vector<LinkCall> DrawFrame::Finish() && {
  calls_.push_back(Call(ops_.snapRestoreOp, std::string(kSnapsRestore)));
  return std::move(calls_);
}

}  // namespace kobaru
