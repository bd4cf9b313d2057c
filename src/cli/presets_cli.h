#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "dialogs/dialog_spec.h"

namespace kobaru {

// kobaru preset save FIGURE NAME [--set CONTROL=TEXT]... | list [FIGURE] | delete FIGURE NAME
int PresetCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);

// Puts a preset's texts into a dialog's texts (draw --preset NAME, before the --set options).
// Returns 0, or the exit status of the failure after writing its message after `prefix`: 1 for a
// presets file that cannot be read or is damaged, 2 for a name the file does not hold.
int ApplyPreset(const DialogSpec& dialog, const std::string& name, FieldTexts& fields, std::ostream& err,
                const std::string& prefix);

}  // namespace kobaru
