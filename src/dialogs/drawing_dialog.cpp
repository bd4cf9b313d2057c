#include "dialogs/drawing_dialog.h"

#include "core/number_text.h"

namespace kobaru {

std::vector<LinkCall> ComposeFigure(const DialogSpec& dialog, std::size_t figure, const FieldTexts& fields) {
  const FigureSpec& descriptor = dialog.figures.at(figure);
  return ComposeOnFrame(descriptor.generate, fields, LabelsOf(dialog), LayerChoiceControl(dialog), AngleControl(dialog),
                        descriptor.frame);
}

DrawOutcome RunDraw(const DialogSpec& dialog, std::size_t figure, const FieldTexts& fields, CadLink& link) {
  DrawOutcome outcome;
  link.ActivateCad();
  std::vector<LinkCall> calls;
  try {
    calls = ComposeFigure(dialog, figure, fields);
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

DrawOutcome DrawingDialog::Draw(std::size_t figure) { return RunDraw(spec_, figure, fields_, link_); }

void DrawingDialog::ClickOption(std::size_t group, std::size_t option) {
  const OptionGroupSpec& descriptor = spec_.groups.at(group);
  const OptionSpec& chosen = descriptor.options.at(option);
  for (std::size_t i = 0; i < descriptor.stateControls.size() && i < chosen.writes.size(); ++i) {
    fields_.Set(descriptor.stateControls[i], chosen.writes[i]);
  }
  selected_.at(group) = option;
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
