#include "cli/cli.h"

#include <ostream>
#include <sstream>

#include "cli/commands.h"
#include "cli/draw_formats.h"
#include "cli/presets_cli.h"
#include "core/utf8.h"
#include "figures/registry.h"

namespace kobaru {
namespace {

std::string Usage() {
  return "usage:\n"
         "  kobaru figures\n"
         "  kobaru draw FIGURE [--preset NAME] [--set CONTROL=TEXT]... [--format " +
         DrawFormatNames("|") +
         "] [-o FILE] [--at X,Y]\n"
         "              [--into FILE.dxf] [--mark TEXT] [--height MM] [--room TEXT]\n"
         "  kobaru calc from-height-length|from-riser-tread [--set CONTROL=TEXT]... [--use 住宅|1|2|3|4]\n"
         "  kobaru preset save FIGURE NAME [--set CONTROL=TEXT]... | list [FIGURE] | delete FIGURE NAME\n"
         "  kobaru jw FIGURE [--preset NAME] [--set CONTROL=TEXT]... [/CONTROL:TEXT]... [--jw-layers] FILE\n"
         "  kobaru jw-read FILE --format dxf|svg [-o FILE]\n"
         "  kobaru jw-bat FOLDER\n"
         "  kobaru schedule FILE.csv [--format " +
         ScheduleFormatNames("|") +
         "] [-o FILE] [--paper A3|A2|A1] [--scale 1/50|1/100]\n"
         "                  [--project TEXT] [--title TEXT] [--date TEXT]   (FILE.csv \"-\": standard input)\n"
         "  kobaru takeoff FILE.dxf... [-o LIST.csv] [--prefix 窓=AW] [--prefix 戸=AD]\n";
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
  std::istringstream none;
  return RunKobaru(args, none, out, err);
}

int RunKobaru(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    err << Usage();
    return kExitUsage;
  }
  const std::string& verb = args[0];
  std::vector<std::string> words(args.begin() + 1, args.end());
  if (verb == "draw") return DrawCommand(words, out, err);
  if (verb == "calc") return CalcCommand(words, out, err);
  if (verb == "preset") return PresetCommand(words, out, err);
  if (verb == "jw") return JwCommand(words, err);
  if (verb == "jw-read") return JwReadCommand(words, out, err);
  if (verb == "jw-bat") return JwBatCommand(words, out, err);
  if (verb == "schedule") return ScheduleCommand(words, in, out, err);
  if (verb == "takeoff") return TakeoffCommand(words, out, err);
  const bool help = verb == "--help" || verb == "-h" || verb == "help";
  if (!help && verb != "figures") {
    err << "kobaru: unknown command \"" << PrintableCut(verb) << "\"\n" << Usage();
    return kExitUsage;
  }
  if (!words.empty()) {
    err << "kobaru " << verb << ": takes no further words, not \"" << PrintableCut(words[0]) << "\"\n";
    return kExitUsage;
  }
  if (help) {
    out << Usage();
    return kExitDone;
  }
  return FiguresCommand(out);
}

}  // namespace kobaru
