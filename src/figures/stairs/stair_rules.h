#pragma once
// The building regulations' limits of a stair and the verdicts on the stair dialog's values.
#include <cstddef>
#include <vector>

#include "dialogs/rule_checks.h"

namespace kobaru {

// The limits of a stair by its use, in millimetres.
struct StairUseLimits {
  const char* name;     // on the command line: 住宅, 1, 2, 3, 4
  const char* caption;  // in the dialog
  double riserMost;
  double treadLeast;
  double landingAbove;  // a straight flight higher than this needs a landing
};

// The uses in the order of the dialog's choice, the dwelling first.
const std::vector<StairUseLimits>& StairUses();

// The verdicts on the stair as the dialog would draw it (riser Text1, tread Text2, steps Text3,
// its height being riser × steps), for a use: riser, tread and landing against their legal
// limits, then 2R + T and the slope against the recommended ranges.
std::vector<Verdict> StairVerdicts(const FieldTexts& fields, std::size_t use);

// The stair dialog's checks: the use "用途" and StairVerdicts.
const RuleChecks& StairChecks();

}  // namespace kobaru
