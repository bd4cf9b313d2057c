#include "dialogs/dialog_spec.h"

#include <algorithm>

namespace kobaru {

FieldTexts DefaultFieldTexts(const DialogSpec& dialog) {
  FieldTexts texts;
  for (const FieldSpec& field : dialog.fields) texts.Set(field.control, field.defaultText);
  for (const OptionGroupSpec& group : dialog.groups) {
    if (group.start >= group.options.size()) continue;
    const OptionSpec& start = group.options[group.start];
    for (std::size_t i = 0; i < group.stateControls.size() && i < start.writes.size(); ++i) {
      texts.Set(group.stateControls[i], start.writes[i]);
    }
  }
  return texts;
}

FieldLabels LabelsOf(const DialogSpec& dialog) {
  FieldLabels labels;
  for (const FieldSpec& field : dialog.fields)
    labels[field.control] = field.label.empty() ? field.tooltip : field.label;
  for (const OptionGroupSpec& group : dialog.groups) {
    for (const std::string& control : group.stateControls) labels[control] = group.caption;
  }
  return labels;
}

const OptionGroupSpec* GroupOfRole(const DialogSpec& dialog, GroupRole role) {
  for (const OptionGroupSpec& group : dialog.groups) {
    if (group.role == role && !group.stateControls.empty()) return &group;
  }
  return nullptr;
}

std::string LayerChoiceControl(const DialogSpec& dialog) {
  const OptionGroupSpec* group = GroupOfRole(dialog, GroupRole::LayerChoice);
  return group != nullptr ? group->stateControls.front() : std::string();
}

std::string AngleControl(const DialogSpec& dialog) {
  for (const FieldSpec& field : dialog.fields) {
    if (field.role == FieldRole::Angle) return field.control;
  }
  return {};
}

std::size_t FigureIndex(const DialogSpec& dialog, std::string_view slug) {
  for (std::size_t i = 0; i < dialog.figures.size(); ++i) {
    if (dialog.figures[i].slug == slug) return i;
  }
  return 0;
}

std::optional<std::size_t> OwnFigureOf(const DialogSpec& dialog, std::string_view control) {
  if (dialog.figures.size() < 2) return std::nullopt;
  std::optional<std::size_t> owner;
  for (std::size_t i = 0; i < dialog.figures.size(); ++i) {
    const std::vector<std::string>& reads = dialog.figures[i].reads;
    if (std::find(reads.begin(), reads.end(), control) == reads.end()) continue;
    if (owner) return std::nullopt;
    owner = i;
  }
  return owner;
}

}  // namespace kobaru
