#include <ostream>

#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "cli/rule_check_lines.h"
#include "core/utf8.h"
#include "dialogs/drawing_dialog.h"
#include "figures/registry.h"

namespace kobaru {
namespace {

// The calculator buttons of the stair dialog by the command line's name for them.
const ButtonSpec* CalculatorButton(const DialogSpec& dialog, const std::string& name) {
  const char* control = name == "from-height-length" ? "Command7" : name == "from-riser-tread" ? "Command6" : nullptr;
  if (control == nullptr) return nullptr;
  for (const ButtonSpec& button : dialog.buttons) {
    if (button.control == control && button.role == ButtonRole::Action && button.action != nullptr) return &button;
  }
  return nullptr;
}

}  // namespace

// Presses one calculator button on the stair dialog's default texts, changed by --set, and prints
// the eight dimension fields as they stand afterwards, also when the calculation stopped; with
// --use, then the verdicts of the stair rules for that use.
int CalcCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
  std::string error;
  auto options = ParseCommandOptions(words, {"--use"}, error);
  if (!options) {
    err << "kobaru calc: " << error << '\n';
    return kExitUsage;
  }
  const DialogSpec& dialog = *FindDialog("frmStar");
  const ButtonSpec* button =
      options->positional.size() == 1 ? CalculatorButton(dialog, options->positional[0]) : nullptr;
  if (button == nullptr) {
    err << "kobaru calc: name one calculation: from-height-length or from-riser-tread\n";
    return kExitUsage;
  }
  // --use: the rules of the stair's use are checked after the press.
  std::optional<std::size_t> use;
  if (const std::string* name = options->Named("--use"); name != nullptr) {
    if (!(use = RuleChoiceNamed(dialog, *name, err, "kobaru calc: "))) return kExitUsage;
  }
  FieldTexts fields = DefaultFieldTexts(dialog);
  if (!ApplySets(dialog, *options, fields, error)) {
    err << "kobaru calc: " << error << '\n';
    return kExitUsage;
  }
  const ActionOutcome outcome = button->action(fields);
  for (const char* control : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8"}) {
    out << control << '=' << fields.Get(control) << '\n';
  }
  if (!outcome.ok) {
    err << "kobaru calc: " << Printable(outcome.message) << '\n';
    return kExitRefused;
  }
  return use ? PrintRuleChecks(dialog, *use, fields, out, err, "kobaru calc: ") : kExitDone;
}

}  // namespace kobaru
