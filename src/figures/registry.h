#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "dialogs/dialog_spec.h"

namespace kobaru {

// Every drawing dialog, in the order of the main window's Draw menu: by menu group, then by
// position within the group.
const std::vector<const DialogSpec*>& DialogRegistry();

const DialogSpec* FindDialog(std::string_view form);

// A figure of a dialog.
struct FigureRef {
  const DialogSpec* dialog;
  std::size_t index;
  const FigureSpec& figure() const { return dialog->figures[index]; }
};

// Every figure of every dialog, in registry order.
std::vector<FigureRef> AllFigures();

// A figure by its slug, or by its dialog's form name where the dialog draws one figure only.
std::optional<FigureRef> FindFigure(std::string_view name);

// The hinge group of a figure, where the figure reads its state (a dialog of several figures
// may have one that only some of them read); none where it has none.
const OptionGroupSpec* HingeGroupOf(const FigureRef& figure);

}  // namespace kobaru
