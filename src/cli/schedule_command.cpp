#include <algorithm>
#include <filesystem>
#include <fstream>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>

#include "cli/cli.h"
#include "cli/command_output.h"
#include "cli/commands.h"
#include "cli/draw_formats.h"
#include "cli/options.h"
#include "core/utf8.h"
#include "export/dxf_writer.h"
#include "export/scr_writer.h"
#include "export/svg_writer.h"
#include "export/text_encoding.h"
#include "platform/file_path.h"
#include "platform/program_location.h"
#include "platform/regular_file.h"
#include "schedule/list_limits.h"
#include "schedule/schedule.h"

namespace kobaru {
namespace {

constexpr std::string_view kCommand = "kobaru schedule";

// The list file's bytes. Only a regular file is read, and only when it is no larger than a list
// may be; otherwise the message says why and the exit status is given.
std::optional<int> ReadList(const std::string& path, std::string& content, std::ostream& err) {
  platform::FileContent file = platform::ReadRegularFile(path, schedule::kMaxListBytes);
  switch (file.failure) {
    case platform::ReadFailure::kNone: content = std::move(file.bytes); return std::nullopt;
    case platform::ReadFailure::kFolder:
      err << kCommand << ": " << Printable(path) << " is a folder, not a CSV list\n";
      return kExitUsage;
    case platform::ReadFailure::kNotRegular:
      err << kCommand << ": " << Printable(path) << " is not a regular file (a device, a FIFO or a socket)\n";
      return kExitUsage;
    case platform::ReadFailure::kTooLarge:
      err << kCommand << ": " << Printable(path) << ": "
          << schedule::ProblemMessage(
                 {.kind = schedule::ProblemKind::ListTooLarge, .detail = std::to_string(schedule::kMaxListBytes)})
          << '\n';
      return kExitRefused;
    case platform::ReadFailure::kMissing:
    case platform::ReadFailure::kUnreadable: break;
  }
  err << kCommand << ": cannot read " << Printable(path) << '\n';
  return kExitUsage;
}

// The list read from standard input ("-"): no more than a list may hold.
std::optional<int> ReadStandardInputList(std::istream& in, std::string& content, std::ostream& err) {
  content.clear();
  char buffer[65536];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    content.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (content.size() > schedule::kMaxListBytes) {
      err << kCommand << ": standard input: "
          << schedule::ProblemMessage(
                 {.kind = schedule::ProblemKind::ListTooLarge, .detail = std::to_string(schedule::kMaxListBytes)})
          << '\n';
      return kExitRefused;
    }
  }
  return std::nullopt;
}

// Every option of the command: its own, and those of the formats that write a drawing, the
// placing (--at) and blocks aside: a schedule's frames start at the origin, and its fittings are
// drawn in place rather than as blocks.
std::vector<std::string> ScheduleOptionNames() {
  std::vector<std::string> names = {"--format", "-o", "--paper", "--scale", "--project", "--title", "--date"};
  for (const FormatOption& option : FormatOptions()) {
    if (option.name != "--at" && !option.flag) names.emplace_back(option.name);
  }
  return names;
}

// --blocks, which `kobaru draw` takes, refused by name with its reason rather than read as an
// option with a value (which took the next word) or as an unknown one.
bool AsksForBlocks(const std::vector<std::string>& words) {
  return std::any_of(words.begin(), words.end(),
                     [](const std::string& word) { return word == "--blocks" || word.rfind("--blocks=", 0) == 0; });
}

// Whether the format writes the drawing in Shift-JIS (DXF R12, a script in shift-jis).
bool WritesShiftJis(const CommandOptions& options) {
  const std::string* version = options.Named("--dxf-version");
  const std::string* encoding = options.Named("--scr-encoding");
  return (version != nullptr && ParseDxfVersion(*version) == DxfVersion::R12) ||
         (encoding != nullptr && ParseScrEncoding(*encoding) == ScrEncoding::ShiftJis);
}

// The title block's texts of a schedule written in Shift-JIS: each character the file could not
// carry named with its option; false (with the messages written) when there is one.
bool TitleTextsFitShiftJis(const CommandOptions& words, std::ostream& err) {
  bool fit = true;
  for (const char* name : {"--project", "--title", "--date"}) {
    const std::string* value = words.Named(name);
    if (value == nullptr) continue;
    const std::vector<char32_t> missing = CharsNotInShiftJis(*value);
    if (missing.empty()) continue;
    err << kCommand << ": " << name << ": " << DescribeCharacters(missing)
        << " cannot be written in Shift-JIS exactly; nothing written\n";
    fit = false;
  }
  return fit;
}

// The schedule's options from the command's words; false (with the message written) on a
// usage error.
bool ReadOptions(const CommandOptions& words, schedule::ScheduleOptions& options, std::ostream& err) {
  if (const std::string* paper = words.Named("--paper")) {
    const auto parsed = schedule::ParsePaper(*paper);
    if (!parsed) {
      err << kCommand << ": --paper takes A3, A2 or A1, not \"" << PrintableCut(*paper) << "\"\n";
      return false;
    }
    options.paper = *parsed;
  }
  if (const std::string* scale = words.Named("--scale")) {
    const auto parsed = schedule::ParseScheduleScale(*scale);
    if (!parsed) {
      err << kCommand << ": --scale takes 1/50 or 1/100, not \"" << PrintableCut(*scale) << "\"\n";
      return false;
    }
    options.scale = *parsed;
  }
  options.date = schedule::TodayText();
  for (auto [name, text] :
       {std::pair{"--project", &options.project}, {"--title", &options.title}, {"--date", &options.date}}) {
    const std::string* value = words.Named(name);
    if (value == nullptr) continue;
    if (HasControlCharacter(*value)) {
      err << kCommand << ": " << name << " holds a control character\n";
      return false;
    }
    std::size_t characters = 0;
    ForEachUtf8Char(*value, [&](const Utf8Char&, std::string_view) { ++characters; });
    if (characters > schedule::kMaxTitleCharacters) {
      err << kCommand << ": " << name << " is longer than " << schedule::kMaxTitleCharacters << " characters\n";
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

int ScheduleCommand(const std::vector<std::string>& words, std::istream& in, std::ostream& out, std::ostream& err) {
  std::string error;
  if (AsksForBlocks(words)) {
    err << kCommand << ": --blocks is not an option of schedule (its fittings are drawn in place, not as blocks)\n";
    return kExitUsage;
  }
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
    err << kCommand << ": unknown format \"" << PrintableCut(*named) << "\" (" << ScheduleFormatNames(", ") << ")\n";
    return kExitUsage;
  }
  if (!OptionsFitFormat(kCommand, *options, *format, err)) return kExitUsage;
  schedule::ScheduleOptions settings;
  if (!ReadOptions(*options, settings, err)) return kExitUsage;
  settings.shiftJis = WritesShiftJis(*options);

  const bool fromInput = options->positional[0] == "-";
  const std::string listPath = fromInput ? "standard input" : options->positional[0];
  std::string list;
  if (const std::optional<int> status =
          fromInput ? ReadStandardInputList(in, list, err) : ReadList(listPath, list, err)) {
    return *status;
  }
  // Every text a Shift-JIS file could not carry is named at once: the options', then the list's.
  const bool titlesFit = !settings.shiftJis || TitleTextsFitShiftJis(*options, err);
  const schedule::ScheduleResult result = schedule::MakeSchedule(list, settings);
  if (!titlesFit && result.drawing) return kExitRefused;
  if (!result.drawing) {
    for (const schedule::Problem& problem : result.problems) {
      err << kCommand << ": " << Printable(listPath) << ": " << schedule::ProblemMessage(problem) << '\n';
    }
    return kExitRefused;
  }
  // Without its layer script the drawing would lose its layers' colours and linetypes.
  if (!result.layerScriptLoaded) {
    err << kCommand << ": " << LayerScriptTrouble() << '\n';
    return kExitFailure;
  }
  std::string content;
  try {
    // A schedule is drawn at its scale: its SVG's lines take their paper widths at that scale.
    content = format->name == "svg" ? SvgText(*result.drawing, settings.scale)
                                    : format->writeDrawing(*result.drawing, *options);
  } catch (const UnencodableText& refusal) {
    // The list's and the options' texts were checked; what is left is a text of the schedule's own.
    err << kCommand << ": \"" << PrintableCut(refusal.text) << "\": " << DescribeCharacter(refusal.code)
        << " cannot be written in Shift-JIS exactly; nothing written\n";
    return kExitRefused;
  }

  // The output: the file named by -o, whole or not at all, or standard output.
  return PutCommandOutput(options->Named("-o"), content, out, err, kCommand);
}

}  // namespace kobaru
