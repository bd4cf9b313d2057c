#include <ostream>
#include <variant>

#include "cad/cad_geometry.h"
#include "export/figure_drawing.h"
#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/json_lines.h"
#include "cli/options.h"
#include "dialogs/drawing_dialog.h"
#include "figures/registry.h"
#include "export/atomic_file.h"
#include "export/dxf_writer.h"
#include "export/scr_writer.h"
#include "export/svg_writer.h"
#include "link/recording_link.h"

namespace kobaru {
namespace {

// The picked point of --at: "X,Y" in world coordinates.
std::optional<cad::Point> ParseAt(const std::string& text) {
  auto comma = text.find(',');
  if (comma == std::string::npos) return std::nullopt;
  auto x = cad::ParseCadNumber(std::string_view(text).substr(0, comma));
  auto y = cad::ParseCadNumber(std::string_view(text).substr(comma + 1));
  if (!x || !y) return std::nullopt;
  return cad::Point{*x, *y};
}

// Prints the refusal of a DRAW and gives its exit status.
int Refused(const FigureRef& figure, const Refusal& refusal, std::ostream& err) {
  err << "kobaru draw: " << figure.figure().slug << ": " << refusal.what() << '\n';
  return kExitRefused;
}

// The options that only some formats take: a usage error elsewhere, rather than ignored.
bool OptionsFitFormat(const CommandOptions& options, const std::string& format, std::ostream& err) {
  struct Rule {
    const char* option;
    bool fits;
    const char* message;
  };
  const Rule rules[] = {
      {"--at", format != "calls", "--at places the drawing of --format dxf, svg or scr"},
      {"--dxf-version", format == "dxf", "--dxf-version takes R2018 or R12, with --format dxf"},
      {"--scr-encoding", format == "scr", "--scr-encoding takes utf-8 or shift-jis, with --format scr"},
  };
  for (const Rule& rule : rules) {
    if (options.Named(rule.option) != nullptr && !rule.fits) {
      err << "kobaru draw: " << rule.message << '\n';
      return false;
    }
  }
  return true;
}

// Draws the figure on the embedded CAD and gives the drawing as DXF, SVG or a CAD script, or
// the exit status of a usage error or a refusal.
std::variant<std::string, int> DrawingText(const FigureRef& figure, const FieldTexts& fields,
                                           const CommandOptions& options, const std::string& format,
                                           std::ostream& err) {
  cad::Point at;
  if (const std::string* text = options.Named("--at")) {
    auto point = ParseAt(*text);
    if (!point) {
      err << "kobaru draw: --at takes X,Y (two numbers), not \"" << *text << "\"\n";
      return kExitUsage;
    }
    at = *point;
  }
  DxfVersion version = DxfVersion::R2018;
  if (const std::string* text = options.Named("--dxf-version")) {
    auto parsed = ParseDxfVersion(*text);
    if (!parsed) {
      err << "kobaru draw: --dxf-version takes R2018 or R12, not \"" << *text << "\"\n";
      return kExitUsage;
    }
    version = *parsed;
  }
  ScrEncoding encoding = ScrEncoding::Utf8;
  if (const std::string* text = options.Named("--scr-encoding")) {
    auto parsed = ParseScrEncoding(*text);
    if (!parsed) {
      err << "kobaru draw: --scr-encoding takes utf-8 or shift-jis, not \"" << *text << "\"\n";
      return kExitUsage;
    }
    encoding = *parsed;
  }
  cad::FigureDrawing result = cad::DrawFigureOnNewDrawing(*figure.dialog, figure.index, fields, at);
  if (result.outcome.refusal) return Refused(figure, *result.outcome.refusal, err);
  if (format == "dxf") return DxfText(result.drawing, version);
  if (format == "scr") return ScrText(result.drawing, encoding);
  return SvgText(result.drawing);
}

}  // namespace

int DrawCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
  std::string error;
  auto options = ParseCommandOptions(words, {"--format", "-o", "--at", "--dxf-version", "--scr-encoding"}, error);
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
  const std::string* named = options->Named("--format");
  const std::string format = named != nullptr ? *named : "calls";
  if (format != "calls" && format != "dxf" && format != "svg" && format != "scr") {
    err << "kobaru draw: unknown format \"" << format << "\" (calls, dxf, svg, scr)\n";
    return kExitUsage;
  }
  if (!OptionsFitFormat(*options, format, err)) return kExitUsage;

  std::string content;
  if (format == "calls") {
    // The link calls of one DRAW, one JSON object a line; a refusal leaves only ActivateCad.
    RecordingLink link;
    DrawOutcome outcome = RunDraw(*figure->dialog, figure->index, fields, link);
    for (const LinkCall& call : link.calls()) content += JsonLine(call) + '\n';
    if (outcome.refusal) {
      out << content;
      return Refused(*figure, *outcome.refusal, err);
    }
  } else {
    auto text = DrawingText(*figure, fields, *options, format, err);
    if (const int* status = std::get_if<int>(&text)) return *status;
    content = std::move(std::get<std::string>(text));
  }

  // The output: the file named by -o, whole or not at all, or standard output.
  const std::string* path = options->Named("-o");
  if (path == nullptr || *path == "-") {
    out << content;
    return kExitDone;
  }
  if (!WriteFileAtomically(*path, content, error)) {
    err << "kobaru draw: " << error << '\n';
    return kExitFailure;
  }
  return kExitDone;
}

}  // namespace kobaru
