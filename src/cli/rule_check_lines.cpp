#include "cli/rule_check_lines.h"

#include <ostream>

#include "cli/cli.h"
#include "core/number_text.h"
#include "core/utf8.h"

namespace kobaru {

std::optional<std::size_t> RuleChoiceNamed(const DialogSpec& dialog, const std::string& name, std::ostream& err,
                                           const std::string& prefix) {
  std::string names;
  if (dialog.checks != nullptr) {
    const auto& choices = dialog.checks->choices;
    for (std::size_t i = 0; i < choices.size(); ++i) {
      if (choices[i].name == name) return i;
      names += (i == 0 ? "" : "|") + choices[i].name;
    }
  }
  err << prefix << "--use takes " << names << ", not \"" << PrintableCut(name) << "\"\n";
  return std::nullopt;
}

int PrintRuleChecks(const DialogSpec& dialog, std::size_t choice, const FieldTexts& fields, std::ostream& out,
                    std::ostream& err, const std::string& prefix) {
  const std::vector<Verdict> verdicts = dialog.checks->check(fields, choice);
  for (const Verdict& verdict : verdicts) {
    out << "check\t" << verdict.rule << '\t' << NumberText(verdict.value) << '\t' << verdict.limit << '\t'
        << StatusWord(verdict.status) << '\n';
  }
  for (const Verdict& verdict : verdicts) {
    if (verdict.status == VerdictStatus::Violation) err << prefix << verdict.message << '\n';
  }
  return AnyViolation(verdicts) ? kExitViolation : kExitDone;
}

}  // namespace kobaru
