#include <algorithm>
#include <ostream>

#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/draw_formats.h"
#include "cli/options.h"
#include "cli/presets_cli.h"
#include "dialogs/drawing_dialog.h"
#include "platform/atomic_file.h"
#include "export/figure_drawing.h"
#include "figures/registry.h"
#include "link/recording_link.h"

namespace kobaru {
namespace {

// Prints the refusal of a DRAW and gives its exit status.
int Refused(const FigureRef& figure, const Refusal& refusal, std::ostream& err) {
  err << "kobaru draw: " << figure.figure().slug << ": " << refusal.what() << '\n';
  return kExitRefused;
}

// "dxf, svg or scr": the formats that take an option.
std::string FormatsTaking(std::string_view option) {
  std::vector<std::string_view> names;
  for (const DrawFormat& format : DrawFormats()) {
    if (std::find(format.options.begin(), format.options.end(), option) != format.options.end()) {
      names.push_back(format.name);
    }
  }
  std::string list;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) list += i + 1 == names.size() ? " or " : ", ";
    list += names[i];
  }
  return list;
}

// The options that only some formats take: a usage error with another format, rather than
// ignored, and a usage error with a value they cannot take.
bool OptionsFitFormat(const CommandOptions& options, const DrawFormat& format, std::ostream& err) {
  for (const FormatOption& option : FormatOptions()) {
    const bool taken = std::find(format.options.begin(), format.options.end(), option.name) != format.options.end();
    if (options.Named(std::string(option.name)) != nullptr && !taken) {
      err << "kobaru draw: " << option.name << ' ' << option.role << " --format " << FormatsTaking(option.name) << '\n';
      return false;
    }
  }
  for (const FormatOption& option : FormatOptions()) {
    const std::string* value = options.Named(std::string(option.name));
    if (value != nullptr && !option.valid(*value)) {
      err << "kobaru draw: " << option.name << " takes " << option.values << ", not \"" << *value << "\"\n";
      return false;
    }
  }
  return true;
}

std::vector<std::string> DrawOptionNames() {
  std::vector<std::string> names = {"--format", "-o", "--preset"};
  for (const FormatOption& option : FormatOptions()) names.emplace_back(option.name);
  return names;
}

}  // namespace

int DrawCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
  std::string error;
  auto options = ParseCommandOptions(words, DrawOptionNames(), error);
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
  // A preset's texts first, so that --set changes them.
  if (const std::string* preset = options->Named("--preset"); preset != nullptr) {
    if (const int status = ApplyPreset(*figure->dialog, *preset, fields, err, "kobaru draw: "); status != kExitDone) return status;
  }
  if (!ApplySets(*figure->dialog, *options, fields, error)) {
    err << "kobaru draw: " << error << '\n';
    return kExitUsage;
  }
  const std::string* named = options->Named("--format");
  const DrawFormat* format = FindDrawFormat(named != nullptr ? *named : DrawFormats().front().name);
  if (format == nullptr) {
    err << "kobaru draw: unknown format \"" << *named << "\" (" << DrawFormatNames(", ") << ")\n";
    return kExitUsage;
  }
  if (!OptionsFitFormat(*options, *format, err)) return kExitUsage;

  std::string content;
  if (format->writeCalls != nullptr) {
    // The link calls of one DRAW; a refusal leaves only ActivateCad.
    RecordingLink link;
    DrawOutcome outcome = RunDraw(*figure->dialog, figure->index, fields, link);
    content = format->writeCalls(link.calls());
    if (outcome.refusal) {
      out << content;
      return Refused(*figure, *outcome.refusal, err);
    }
  } else {
    const std::string* atText = options->Named("--at");
    const cad::Point at = atText != nullptr ? *ParseAt(*atText) : cad::Point{};
    cad::FigureDrawing result = cad::DrawFigureOnNewDrawing(*figure->dialog, figure->index, fields, at);
    if (result.outcome.refusal) return Refused(*figure, *result.outcome.refusal, err);
    content = format->writeDrawing(result.drawing, *options);
  }

  // The output: the file named by -o, whole or not at all, or standard output.
  const std::string* path = options->Named("-o");
  if (path == nullptr || *path == "-") {
    out << content;
    return kExitDone;
  }
  if (!platform::WriteFileAtomically(*path, content, error)) {
    err << "kobaru draw: " << error << '\n';
    return kExitFailure;
  }
  return kExitDone;
}

}  // namespace kobaru
