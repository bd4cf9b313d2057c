#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/number_read.h"
#include "core/refusal.h"
#include "dialogs/dialog_spec.h"
#include "link/cad_link.h"

namespace kobaru {

// What a DRAW did: drawn, or refused with the reason (only ActivateCad reached the link).
struct DrawOutcome {
  bool drawn = false;
  std::optional<Refusal> refusal;
};

// Composes one figure from field texts: every call after ActivateCad, in order. Throws Refusal.
// Strict reads take the given separators (by default the user's, read at the call).
std::vector<LinkCall> ComposeFigure(const DialogSpec& dialog, std::size_t figure, const FieldTexts& fields,
                                    const NumericSeparators& separators = UserNumericSeparators());

// Runs one DRAW on a link: ActivateCad, then the composed calls, or nothing more on a refusal.
DrawOutcome RunDraw(const DialogSpec& dialog, std::size_t figure, const FieldTexts& fields, CadLink& link,
                    const NumericSeparators& separators = UserNumericSeparators());

// What the window must do after a button press.
enum class Navigation { Stay, ShowMain, Quit };

// A drawing dialog without its toolkit: the field texts, the selected options and the events.
// Opening it attaches its link (FindCad) and loads every text from its default.
class DrawingDialog {
 public:
  DrawingDialog(const DialogSpec& descriptor, CadLink& link);

  const DialogSpec& descriptor() const { return spec_; }
  FieldTexts& fields() { return fields_; }
  const FieldTexts& fields() const { return fields_; }

  void Search();
  void Activate();
  DrawOutcome Draw(std::size_t figure = 0);
  // A click on an option: its group's state fields get the option's texts.
  void ClickOption(std::size_t group, std::size_t option);
  std::size_t SelectedOption(std::size_t group) const { return selected_.at(group); }
  // Takes the texts of the dialog's own controls from a set kept elsewhere (a preset, the values
  // of the last session); other controls are ignored. Each group then selects the option that
  // writes its state texts, or its start option with its texts where none does.
  void ApplyTexts(const FieldTexts& texts);

  // A press of a button by its control name. Draw outcomes and action outcomes are returned
  // through the optional out-parameters.
  Navigation Press(std::string_view control, DrawOutcome* draw = nullptr, ActionOutcome* action = nullptr);

 private:
  const DialogSpec& spec_;
  CadLink& link_;
  FieldTexts fields_;
  std::vector<std::size_t> selected_;
};

}  // namespace kobaru
