#include "dialogs/drawing_dialog.h"

#include "core/number_text.h"
#include "dialogs/field_reading.h"

namespace kobaru {

std::vector<LinkCall> ComposeFigure(const DialogSpec& dialog, std::size_t figure, const FieldTexts& fields,
                                    const NumericSeparators& separators) {
  const FigureSpec& descriptor = dialog.figures.at(figure);
  return ComposeOnFrame(descriptor.generate, fields, LabelsOf(dialog), LayerChoiceControl(dialog), AngleControl(dialog),
                        descriptor.frame, separators);
}

DrawOutcome RunDraw(const DialogSpec& dialog, std::size_t figure, const FieldTexts& fields, CadLink& link,
                    const NumericSeparators& separators) {
  DrawOutcome outcome;
  link.ActivateCad();
  std::vector<LinkCall> calls;
  try {
    calls = ComposeFigure(dialog, figure, fields, separators);
  } catch (const Refusal& refusal) {
    outcome.refusal = refusal;
    return outcome;
  }
  Play(calls, link);
  outcome.drawn = true;
  return outcome;
}

DrawingDialog::DrawingDialog(const DialogSpec& descriptor, CadLink& link)
    : spec_(descriptor), link_(link), fields_(DefaultFieldTexts(descriptor)) {
  for (const OptionGroupSpec& group : spec_.groups) selected_.push_back(group.start);
  link_.FindCad();
}

void DrawingDialog::Search() { link_.FindCad(); }

void DrawingDialog::Activate() { link_.ActivateCad(); }

DrawOutcome DrawingDialog::Draw(std::size_t figure) {
  // A dimension the field marks as too large is refused as a composed value would be: after
  // ActivateCad, nothing drawn.
  if (auto refusal = FieldReadingRefusal(spec_, figure, fields_)) {
    link_.ActivateCad();
    DrawOutcome outcome;
    outcome.refusal = std::move(refusal);
    return outcome;
  }
  return RunDraw(spec_, figure, fields_, link_);
}

void DrawingDialog::ClickOption(std::size_t group, std::size_t option) {
  const OptionGroupSpec& descriptor = spec_.groups.at(group);
  const OptionSpec& chosen = descriptor.options.at(option);
  for (std::size_t i = 0; i < descriptor.stateControls.size() && i < chosen.writes.size(); ++i) {
    fields_.Set(descriptor.stateControls[i], chosen.writes[i]);
  }
  selected_.at(group) = option;
}

void DrawingDialog::ApplyTexts(const FieldTexts& texts) {
  for (const auto& [control, text] : texts.All()) {
    if (fields_.Has(control)) fields_.Set(control, text);
  }
  for (std::size_t g = 0; g < spec_.groups.size(); ++g) {
    const OptionGroupSpec& group = spec_.groups[g];
    auto writesState = [&](const OptionSpec& option) {
      for (std::size_t i = 0; i < group.stateControls.size() && i < option.writes.size(); ++i) {
        if (fields_.Get(group.stateControls[i]) != option.writes[i]) return false;
      }
      return true;
    };
    std::size_t chosen = group.start;
    bool found = false;
    for (std::size_t o = 0; o < group.options.size() && !found; ++o) {
      if (writesState(group.options[o])) {
        chosen = o;
        found = true;
      }
    }
    if (found) {
      selected_.at(g) = chosen;
    } else if (group.start < group.options.size()) {
      ClickOption(g, group.start);
    }
  }
}

Navigation DrawingDialog::Press(std::string_view control, DrawOutcome* draw, ActionOutcome* action) {
  for (const ButtonSpec& button : spec_.buttons) {
    if (button.control != control) continue;
    switch (button.role) {
      case ButtonRole::Search: Search(); return Navigation::Stay;
      case ButtonRole::Activate: Activate(); return Navigation::Stay;
      case ButtonRole::Draw: {
        DrawOutcome outcome = Draw(FigureIndex(spec_, button.figure));
        if (draw != nullptr) *draw = std::move(outcome);
        return Navigation::Stay;
      }
      case ButtonRole::Back: return Navigation::ShowMain;
      case ButtonRole::Close: return Navigation::Quit;
      case ButtonRole::Action: {
        ActionOutcome outcome = button.action != nullptr ? button.action(fields_) : ActionOutcome{};
        if (action != nullptr) *action = std::move(outcome);
        return Navigation::Stay;
      }
    }
  }
  return Navigation::Stay;
}

}  // namespace kobaru
