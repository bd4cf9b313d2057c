#pragma once
#include <iosfwd>
#include <optional>
#include <string>

#include "dialogs/dialog_spec.h"

namespace kobaru {

// The index of a dialog's rule choice by its command-line name (calc --use 住宅); none when the
// dialog has no such choice, the message then written to `err` after `prefix`.
std::optional<std::size_t> RuleChoiceNamed(const DialogSpec& dialog, const std::string& name, std::ostream& err,
                                           const std::string& prefix);

// One line per rule, check<TAB>RULE<TAB>VALUE<TAB>LIMIT<TAB>ok|ng|advice, and the message of each
// violated legal limit on `err`. Returns 0, or 4 when a legal limit is violated.
int PrintRuleChecks(const DialogSpec& dialog, std::size_t choice, const FieldTexts& fields, std::ostream& out,
                    std::ostream& err, const std::string& prefix);

}  // namespace kobaru
