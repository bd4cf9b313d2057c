#include <fstream>
#include <ostream>
#include <sstream>

#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/draw_formats.h"
#include "cli/options.h"
#include "core/utf8.h"
#include "platform/atomic_file.h"
#include "platform/file_path.h"
#include "platform/program_location.h"
#include "platform/text_encoding.h"
#include "schedule/cell_text.h"
#include "schedule/schedule.h"
#include "cli/whole_file.h"

namespace kobaru {
namespace {

constexpr std::string_view kCommand = "kobaru schedule";

// Every option of the command: its own, and those of the formats that write a drawing, the
// placing (--at) aside: a schedule's frames start at the origin.
std::vector<std::string> ScheduleOptionNames() {
  std::vector<std::string> names = {"--format", "-o", "--paper", "--scale", "--project", "--title", "--date"};
  for (const FormatOption& option : FormatOptions()) {
    if (option.name != "--at") names.emplace_back(option.name);
  }
  return names;
}

// The schedule's options from the command's words; false (with the message written) on a
// usage error.
bool ReadOptions(const CommandOptions& words, schedule::ScheduleOptions& options, std::ostream& err) {
  if (const std::string* paper = words.Named("--paper")) {
    const auto parsed = schedule::ParsePaper(*paper);
    if (!parsed) {
      err << kCommand << ": --paper takes A3, A2 or A1, not \"" << Printable(*paper) << "\"\n";
      return false;
    }
    options.paper = *parsed;
  }
  if (const std::string* scale = words.Named("--scale")) {
    const auto parsed = schedule::ParseScheduleScale(*scale);
    if (!parsed) {
      err << kCommand << ": --scale takes 1/50 or 1/100, not \"" << Printable(*scale) << "\"\n";
      return false;
    }
    options.scale = *parsed;
  }
  options.date = schedule::TodayText();
  for (auto [name, text] : {std::pair{"--project", &options.project}, {"--title", &options.title}, {"--date", &options.date}}) {
    const std::string* value = words.Named(name);
    if (value == nullptr) continue;
    if (schedule::HasControlCharacter(*value)) {
      err << kCommand << ": " << name << " holds a control character\n";
      return false;
    }
    *text = *value;
  }
  return true;
}

}  // namespace

std::string ScheduleFormatNames(std::string_view separator) {
  std::string names;
  for (const DrawFormat& format : DrawFormats()) {
    if (format.writeDrawing == nullptr) continue;  // a schedule has no link calls of its own
    if (!names.empty()) names += separator;
    names += format.name;
  }
  return names;
}

int ScheduleCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
  std::string error;
  auto options = ParseCommandOptions(words, ScheduleOptionNames(), error);
  if (!options) {
    err << kCommand << ": " << error << '\n';
    return kExitUsage;
  }
  if (options->positional.size() != 1 || !options->sets.empty()) {
    err << kCommand << ": name one CSV list of fittings\n";
    return kExitUsage;
  }
  const std::string* named = options->Named("--format");
  const DrawFormat* format = FindDrawFormat(named != nullptr ? *named : "dxf");
  if (format == nullptr || format->writeDrawing == nullptr) {
    err << kCommand << ": unknown format \"" << Printable(*named) << "\" (" << ScheduleFormatNames(", ") << ")\n";
    return kExitUsage;
  }
  if (!OptionsFitFormat(kCommand, *options, *format, err)) return kExitUsage;
  schedule::ScheduleOptions settings;
  if (!ReadOptions(*options, settings, err)) return kExitUsage;

  const std::string& listPath = options->positional[0];
  std::string list;
  if (!ReadWholeFile(listPath, list)) {
    err << kCommand << ": cannot read " << Printable(listPath) << '\n';
    return kExitUsage;
  }
  const schedule::ScheduleResult result = schedule::MakeSchedule(list, settings);
  if (!result.drawing) {
    for (const schedule::Problem& problem : result.problems) {
      err << kCommand << ": " << Printable(listPath) << ": " << schedule::ProblemMessage(problem) << '\n';
    }
    return kExitRefused;
  }
  // Without its layer script the drawing would lose its layers' colours and linetypes.
  if (!result.layerScriptLoaded) {
    err << kCommand << ": cannot read the layer script " << Printable(platform::LayerScriptFile())
        << " (KOBARU_RESOURCES names the folder that holds it)\n";
    return kExitFailure;
  }
  std::string content;
  try {
    content = format->writeDrawing(*result.drawing, *options);
  } catch (const platform::EncodingUnavailable& problem) {
    err << kCommand << ": " << Printable(problem.what()) << '\n';
    return kExitFailure;
  }

  // The output: the file named by -o, whole or not at all, or standard output.
  const std::string* path = options->Named("-o");
  if (path == nullptr || *path == "-") {
    out << content;
    return kExitDone;
  }
  if (!platform::WriteFileAtomically(*path, content, error)) {
    err << kCommand << ": " << Printable(error) << '\n';
    return kExitFailure;
  }
  return kExitDone;
}

}  // namespace kobaru
