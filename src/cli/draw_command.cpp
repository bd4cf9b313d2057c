#include <ostream>

#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/json_lines.h"
#include "cli/options.h"
#include "dialogs/drawing_dialog.h"
#include "dialogs/registry.h"
#include "link/recording_link.h"

namespace kobaru {

int DrawCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
  std::string error;
  auto options = ParseCommandOptions(words, {"--format", "-o", "--at", "--dxf-version"}, error);
  if (!options) {
    err << "kobaru draw: " << error << '\n';
    return kExitUsage;
  }
  if (options->positional.size() != 1) {
    err << "kobaru draw: name one figure (see \"kobaru figures\")\n";
    return kExitUsage;
  }
  const std::string& name = options->positional[0];
  auto figure = FindFigure(name);
  if (!figure) {
    err << "kobaru draw: unknown figure \"" << name << "\" (see \"kobaru figures\")\n";
    return kExitUsage;
  }
  FieldTexts fields = DefaultFieldTexts(*figure->dialog);
  if (!ApplySets(*figure->dialog, *options, fields, error)) {
    err << "kobaru draw: " << error << '\n';
    return kExitUsage;
  }
  const std::string* format = options->Named("--format");
  if (format != nullptr && *format != "calls") {
    err << "kobaru draw: unknown format \"" << *format << "\" (calls)\n";
    return kExitUsage;
  }
  RecordingLink link;
  DrawOutcome outcome = RunDraw(*figure->dialog, figure->index, fields, link);
  for (const LinkCall& call : link.calls()) out << JsonLine(call) << '\n';
  if (outcome.refusal) {
    err << "kobaru draw: " << figure->figure().slug << ": " << outcome.refusal->what() << '\n';
    return outcome.refusal->reason == RefusalReason::NotBuilt ? kExitUsage : kExitRefused;
  }
  return kExitDone;
}

}  // namespace kobaru
