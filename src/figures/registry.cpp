#include "figures/registry.h"

#include "figures/figure_catalog.h"

namespace kobaru {

const std::vector<const DialogSpec*>& DialogRegistry() {
  static const std::vector<const DialogSpec*> dialogs = {
      &SlidingWindowPlanDialog(),
      &FixWindowPlanDialog(),
      &CasementWindowPlanDialog(),
      &PivotWindowPlanDialog(),
      &DoubleCasementWindowPlanDialog(),
      &SwingDoorPlanDialog(),
      &DoubleSwingDoorPlanDialog(),
      &SlidingWindowDetailDialog(),
      &FixWindowDetailDialog(),
      &SteelDoorDetailDialog(),
      &WoodDoorDetailDialog(),
      &SlidingWindowElevationDialog(),
      &FixWindowElevationDialog(),
      &CasementWindowElevationDialog(),
      &PivotWindowElevationDialog(),
      &DoubleCasementWindowElevationDialog(),
      &SwingDoorElevationDialog(),
      &DoubleDoorElevationDialog(),
      &SlidingDoorElevationDialog(),
      &StairDialog(),
      &SymbolsDialog(),
  };
  return dialogs;
}

const DialogSpec* FindDialog(std::string_view form) {
  for (const DialogSpec* dialog : DialogRegistry()) {
    if (dialog->form == form) return dialog;
  }
  return nullptr;
}

std::optional<FigureRef> FindFigure(std::string_view name) {
  for (const DialogSpec* dialog : DialogRegistry()) {
    for (std::size_t i = 0; i < dialog->figures.size(); ++i) {
      const bool bySlug = dialog->figures[i].slug == name;
      const bool byForm = dialog->form == name && dialog->figures.size() == 1;
      if (bySlug || byForm) return FigureRef{dialog, i};
    }
  }
  return std::nullopt;
}

}  // namespace kobaru
