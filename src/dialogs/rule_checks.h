#pragma once
// Rules that a dialog's values are checked against while the user types: the building
// regulations' limits of a stair, for instance. A check never stops a DRAW; it tells.
#include <string>
#include <vector>

#include "core/field_texts.h"

namespace kobaru {

// ok: the rule holds; ng: a legal limit is violated; advice: a recommendation is not met.
enum class VerdictStatus { Ok, Violation, Advice };

// "ok", "ng" or "advice", as the command line prints them.
const char* StatusWord(VerdictStatus status);

// One rule's verdict on the current values: the rule's name, the value checked, the limit (as
// printed: "230", "550-650"), the verdict and a sentence for the user that names the rule's
// source, the limit and the value.
struct Verdict {
  std::string rule;
  double value = 0;
  std::string limit;
  VerdictStatus status = VerdictStatus::Ok;
  std::string message;
};

// A choice that decides which limits apply (the use of a building): its name on the command line
// and its caption in the dialog.
struct RuleChoice {
  std::string name;
  std::string caption;
};

// The checks of a dialog: the caption of its choice, the choices (the first one chosen at
// opening) and the function that gives the verdicts for the fields and a choice.
struct RuleChecks {
  std::string caption;
  std::vector<RuleChoice> choices;
  std::vector<Verdict> (*check)(const FieldTexts& fields, std::size_t choice) = nullptr;
};

// Whether any verdict violates a legal limit.
bool AnyViolation(const std::vector<Verdict>& verdicts);

}  // namespace kobaru
