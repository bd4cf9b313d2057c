#include "figures/registry.h"

#include <algorithm>
#include <tuple>

namespace kobaru {

// Each drawing dialog's description, defined beside its figure's generator.
#define KOBARU_DIALOG(name, likelySlug) const DialogSpec& name();
#include "figure_list.inc"
#undef KOBARU_DIALOG

namespace {

std::vector<const DialogSpec*> SortedByMenu() {
  std::vector<const DialogSpec*> dialogs = {
#define KOBARU_DIALOG(name, likelySlug) &name(),
#include "figure_list.inc"
#undef KOBARU_DIALOG
  };
  auto key = [](const DialogSpec* dialog) { return std::tuple(dialog->menu.group, dialog->menu.position); };
  std::sort(dialogs.begin(), dialogs.end(), [&](const DialogSpec* a, const DialogSpec* b) { return key(a) < key(b); });
  return dialogs;
}

// Whether a figure of a dialog is the one a name names: by its slug, or by its dialog's form name
// where the dialog draws one figure only.
std::optional<FigureRef> FigureNamed(const DialogSpec* dialog, std::string_view name) {
  for (std::size_t i = 0; i < dialog->figures.size(); ++i) {
    const bool bySlug = dialog->figures[i].slug == name;
    const bool byForm = dialog->form == name && dialog->figures.size() == 1;
    if (bySlug || byForm) return FigureRef{dialog, i};
  }
  return std::nullopt;
}

// The dialog defined in the file whose name is the slug asked for, built alone: a command names
// one figure, and building every dialog's description would be most of its start. (Slugs and
// form names are each unique, so the dialog found so is the one the registry would find.)
std::optional<FigureRef> FigureOfItsFile(std::string_view name) {
  struct Likely {
    std::string_view slug;
    const DialogSpec& (*dialog)();
  };
  static constexpr Likely kLikely[] = {
#define KOBARU_DIALOG(name, likelySlug) {(likelySlug), &(name)},
#include "figure_list.inc"
#undef KOBARU_DIALOG
  };
  for (const Likely& likely : kLikely) {
    if (likely.slug == name) return FigureNamed(&likely.dialog(), name);
  }
  return std::nullopt;
}

}  // namespace

const std::vector<const DialogSpec*>& DialogRegistry() {
  static const std::vector<const DialogSpec*> dialogs = SortedByMenu();
  return dialogs;
}

const DialogSpec* FindDialog(std::string_view form) {
  for (const DialogSpec* dialog : DialogRegistry()) {
    if (dialog->form == form) return dialog;
  }
  return nullptr;
}

std::vector<FigureRef> AllFigures() {
  std::vector<FigureRef> figures;
  for (const DialogSpec* dialog : DialogRegistry()) {
    for (std::size_t i = 0; i < dialog->figures.size(); ++i) figures.push_back({dialog, i});
  }
  return figures;
}

std::optional<FigureRef> FindFigure(std::string_view name) {
  if (auto figure = FigureOfItsFile(name)) return figure;
  for (const DialogSpec* dialog : DialogRegistry()) {
    if (auto figure = FigureNamed(dialog, name)) return figure;
  }
  return std::nullopt;
}

const OptionGroupSpec* HingeGroupOf(const FigureRef& figure) {
  const OptionGroupSpec* group = GroupOfRole(*figure.dialog, GroupRole::Hinge);
  if (group == nullptr) return nullptr;
  const auto& reads = figure.figure().reads;
  return std::find(reads.begin(), reads.end(), group->stateControls.front()) != reads.end() ? group : nullptr;
}

}  // namespace kobaru
