#include "dialogs/dialog_spec.h"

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
  for (const FieldSpec& field : dialog.fields) labels[field.control] = field.label.empty() ? field.tooltip : field.label;
  for (const OptionGroupSpec& group : dialog.groups) {
    for (const std::string& control : group.stateControls) labels[control] = group.caption;
  }
  return labels;
}

}  // namespace kobaru
