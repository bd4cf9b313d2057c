#include "core/draw_frame.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "core/number_read.h"
#include "core/number_text.h"

namespace kobaru {

DrawFrame::DrawFrame(const FieldTexts& fields, const FieldLabels& labels, std::string_view layerChoiceControl,
                     std::string_view angleControl, FrameOps ops, NumericSeparators separators)
    : fields_(fields), labels_(labels), turned_(!angleControl.empty()), ops_(ops), separators_(std::move(separators)) {
  calls_.reserve(32);  // a figure's calls, without the vector growing step by step
  if (auto choice = CoerceNumber(fields_.Get(layerChoiceControl), separators_)) {
    layerChoice_ = *choice;
    layerChoiceValid_ = true;
  }
  calls_.push_back(Call(LinkOp::SendCommand, std::string(kSnapsOff)));
  if (turned_) {
    angle_ = Number(angleControl);
    read_.clear();
    numbersRead_.clear();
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
  throw Refusal(reason, std::string(control), label == labels_.end() ? std::string() : label->second, text, allowed);
}

void DrawFrame::NoteNumber(std::string_view control, double value) const {
  const auto same = [&](const auto& read) { return read.first == control; };
  if (std::none_of(numbersRead_.begin(), numbersRead_.end(), same)) numbersRead_.emplace_back(control, value);
}

double DrawFrame::Number(std::string_view control) const {
  const std::string& text = Read(control);
  double value = ParseNumber(text);
  if (!IsWritableNumber(value)) Refuse(RefusalReason::NotFinite, control, text);
  NoteNumber(control, value);
  return value;
}

double DrawFrame::Strict(std::string_view control) const {
  const std::string& text = Read(control);
  auto value = CoerceNumber(text, separators_);
  if (!value) Refuse(RefusalReason::NotANumber, control, text);
  if (!IsWritableNumber(*value)) Refuse(RefusalReason::NotFinite, control, text);
  NoteNumber(control, *value);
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

namespace {

using NumbersRead = std::vector<std::pair<std::string, double>>;

// Composes the figure, or gives the fields it read when a computed value cannot be written.
std::variant<std::vector<LinkCall>, NumbersRead> TryCompose(Generator generate, const FieldTexts& fields,
                                                            const FieldLabels& labels,
                                                            std::string_view layerChoiceControl,
                                                            std::string_view angleControl, FrameOps ops,
                                                            const NumericSeparators& separators) {
  DrawFrame frame(fields, labels, layerChoiceControl, angleControl, ops, separators);
  try {
    generate(frame);
    return std::move(frame).Finish();
  } catch (const NonFiniteNumber&) {
    return frame.numbersRead();
  }
}

}  // namespace

std::vector<LinkCall> ComposeOnFrame(Generator generate, const FieldTexts& fields, const FieldLabels& labels,
                                     std::string_view layerChoiceControl, std::string_view angleControl, FrameOps ops,
                                     const NumericSeparators& separators) {
  auto composed = TryCompose(generate, fields, labels, layerChoiceControl, angleControl, ops, separators);
  if (auto* calls = std::get_if<std::vector<LinkCall>>(&composed)) return std::move(*calls);

  // A computed value too large. Every value is made of fields and constants by + - * only, so
  // the fields it came from are found by giving them the neutral value 1: the fewest of the
  // largest values that, so changed, let the figure compose, and any other value too large to
  // draw (kPreciseCoordinateLimit and more) that does so on its own. A small value that takes part
  // (a count of 5 in "riser × (count − 1)") is left unnamed: it is not what the user must change.
  NumbersRead read = std::get<NumbersRead>(composed);
  std::stable_sort(read.begin(), read.end(),
                   [](const auto& a, const auto& b) { return std::fabs(a.second) > std::fabs(b.second); });
  const auto composesWithOnes = [&](const NumbersRead& ones) {
    FieldTexts changed = fields;
    for (const auto& field : ones) changed.Set(field.first, "1");
    try {
      return std::holds_alternative<std::vector<LinkCall>>(
          TryCompose(generate, changed, labels, layerChoiceControl, angleControl, ops, separators));
    } catch (const Refusal&) {
      return false;
    }
  };
  NumbersRead culprits;
  for (std::size_t count = 1; culprits.empty() && count <= read.size(); ++count) {
    const NumbersRead largest(read.begin(), read.begin() + static_cast<std::ptrdiff_t>(count));
    if (composesWithOnes(largest)) culprits = largest;
  }
  for (const auto& field : read) {
    const bool named = std::find(culprits.begin(), culprits.end(), field) != culprits.end();
    if (!named && std::fabs(field.second) >= kPreciseCoordinateLimit && composesWithOnes({field})) {
      culprits.push_back(field);
    }
  }
  if (culprits.empty()) culprits = read;
  std::vector<RefusedField> blamed;
  for (const auto& field : culprits) {
    auto label = labels.find(field.first);
    blamed.push_back({field.first, label == labels.end() ? std::string() : label->second});
  }
  throw Refusal::Computed(blamed);
}

}  // namespace kobaru
