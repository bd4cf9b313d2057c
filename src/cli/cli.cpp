#include "cli/cli.h"

#include <ostream>

#include "cli/commands.h"
#include "cli/draw_formats.h"
#include "figures/registry.h"

namespace kobaru {
namespace {

std::string Usage() {
  return "usage:\n"
         "  kobaru figures\n"
         "  kobaru draw FIGURE [--set CONTROL=TEXT]... [--format " + DrawFormatNames("|") + "] [-o FILE] [--at X,Y]\n"
         "  kobaru calc from-height-length|from-riser-tread [--set CONTROL=TEXT]...\n"
         "  kobaru schedule FILE.csv [--format " + ScheduleFormatNames("|") + "] [-o FILE] [--paper A3|A2|A1] [--scale 1/50|1/100]\n"
         "                  [--project TEXT] [--title TEXT] [--date TEXT]\n";
}

}  // namespace

int FiguresCommand(std::ostream& out) {
  for (const DialogSpec* dialog : DialogRegistry()) {
    for (const FigureSpec& figure : dialog->figures) {
      out << figure.slug << '\t' << dialog->form << '\t' << dialog->caption << '\n';
    }
  }
  return kExitDone;
}

int RunKobaru(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    (args.empty() ? err : out) << Usage();
    return args.empty() ? kExitUsage : kExitDone;
  }
  const std::string& verb = args[0];
  std::vector<std::string> words(args.begin() + 1, args.end());
  if (verb == "figures") return FiguresCommand(out);
  if (verb == "draw") return DrawCommand(words, out, err);
  if (verb == "calc") return CalcCommand(words, out, err);
  if (verb == "schedule") return ScheduleCommand(words, out, err);
  err << "kobaru: unknown command \"" << verb << "\"\n" << Usage();
  return kExitUsage;
}

}  // namespace kobaru
