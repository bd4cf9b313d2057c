#include "dialogs/rule_checks.h"

#include <algorithm>

namespace kobaru {

const char* StatusWord(VerdictStatus status) {
  switch (status) {
    case VerdictStatus::Ok: return "ok";
    case VerdictStatus::Violation: return "ng";
    case VerdictStatus::Advice: return "advice";
  }
  return "ok";
}

bool AnyViolation(const std::vector<Verdict>& verdicts) {
  return std::any_of(verdicts.begin(), verdicts.end(),
                     [](const Verdict& v) { return v.status == VerdictStatus::Violation; });
}

}  // namespace kobaru
