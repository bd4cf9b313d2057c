#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>

#include "cli/cli.h"
#include "cli/command_output.h"
#include "cli/commands.h"
#include "cli/draw_formats.h"
#include "cli/draw_into.h"
#include "cli/options.h"
#include "cli/precise_reach.h"
#include "cli/presets_cli.h"
#include "core/number_text.h"
#include "core/utf8.h"
#include "dialogs/drawing_dialog.h"
#include "dialogs/fitting_tags.h"
#include "export/figure_drawing.h"
#include "export/text_encoding.h"
#include "figures/registry.h"
#include "link/recording_link.h"
#include "platform/file_path.h"
#include "platform/program_location.h"

namespace kobaru {
namespace {

// Prints the refusal of a DRAW and gives its exit status.
int Refused(const FigureRef& figure, const Refusal& refusal, std::ostream& err) {
  err << "kobaru draw: " << figure.figure().slug << ": " << Printable(refusal.what()) << '\n';
  return kExitRefused;
}

std::vector<std::string> DrawOptionNames(bool flags) {
  std::vector<std::string> names = {"--format", "-o", "--preset", "--mark", "--height", "--room", "--into"};
  if (flags) names.clear();
  for (const FormatOption& option : FormatOptions()) {
    if (option.flag == flags) names.emplace_back(option.name);
  }
  return names;
}

// Texts the file's encoding cannot carry: refused as a refused DRAW, one line for each field that
// holds such characters, naming every one of them (or, where no field holds the character the
// writer met, the text that does).
int Unencodable(const FigureRef& figure, const FieldTexts& fields, const UnencodableText& refusal, std::ostream& err) {
  const FieldLabels labels = LabelsOf(*figure.dialog);
  std::vector<std::pair<std::string, std::vector<char32_t>>> found;
  for (const auto& [control, text] : fields.All()) {
    std::vector<char32_t> codes = CharsNotInShiftJis(text);
    if (codes.empty()) continue;
    auto label = labels.find(control);
    found.emplace_back(label != labels.end() && !label->second.empty() ? label->second + " (" + control + ")" : control,
                       std::move(codes));
  }
  if (found.empty()) {
    std::vector<char32_t> codes = CharsNotInShiftJis(refusal.text);
    if (codes.empty()) codes.push_back(refusal.code);
    found.emplace_back("\"" + PrintableCut(refusal.text) + "\"", std::move(codes));
  }
  for (const auto& [where, codes] : found) {
    err << "kobaru draw: " << figure.figure().slug << ": " << where << ": " << DescribeCharacters(codes)
        << " cannot be written in Shift-JIS exactly; nothing written\n";
  }
  return kExitRefused;
}

// Over the figure's texts: a preset's texts first, then --set (so that --set changes a preset's
// texts). Gives kExitDone, or the status the DRAW stops with.
int ChooseFieldTexts(const FigureRef& figure, const CommandOptions& options, FieldTexts& fields, std::ostream& err) {
  if (const std::string* preset = options.Named("--preset"); preset != nullptr) {
    if (const int status = ApplyPreset(*figure.dialog, *preset, fields, err, "kobaru draw: "); status != kExitDone)
      return status;
  }
  std::string error;
  if (!ApplySets(*figure.dialog, options, fields, error)) {
    err << "kobaru draw: " << error << '\n';
    return kExitUsage;
  }
  return kExitDone;
}

// The format named by --format (the first one where none is named), or null after saying why.
const DrawFormat* ChooseFormat(const CommandOptions& options, std::ostream& err) {
  const std::string* named = options.Named("--format");
  const DrawFormat* format = FindDrawFormat(named != nullptr ? *named : DrawFormats().front().name);
  if (format == nullptr) {
    err << "kobaru draw: unknown format \"" << PrintableCut(*named) << "\" (" << DrawFormatNames(", ") << ")\n";
  }
  return format;
}

// The link calls of one DRAW in the format's words. A refusal leaves only ActivateCad, which goes
// to standard output as the calls of that DRAW, but into no file.
int WriteCalls(const FigureRef& figure, const FieldTexts& fields, const DrawFormat& format, bool toFile,
               std::string& content, std::ostream& out, std::ostream& err) {
  RecordingLink link;
  // Numbers are read in the user's regional format (see SeparatorsOfLocale).
  const DrawOutcome outcome = RunDraw(*figure.dialog, figure.index, fields, link, UserNumericSeparators());
  content = format.writeCalls(link.calls());
  if (!outcome.refusal) return kExitDone;
  if (!toFile) out << content;
  return Refused(figure, *outcome.refusal, err);
}

// Without its layer script the drawing would lose its layers' colours and linetypes.
int LayerScriptMissing(std::ostream& err) {
  err << "kobaru draw: " << LayerScriptTrouble() << '\n';
  return kExitFailure;
}

// The fitting's tags of --mark, --height and --room, checked for the figure: as attributes, or
// nothing after saying why (a tag the figure does not take is a usage error, a bad value refused).
std::optional<std::vector<std::pair<std::string, std::string>>> ChooseTags(const FigureRef& figure,
                                                                           const CommandOptions& options, int& status,
                                                                           std::ostream& err) {
  FittingTags tags;
  for (auto [name, text] : {std::pair{"--mark", &tags.mark}, {"--height", &tags.height}, {"--room", &tags.room}}) {
    if (const std::string* value = options.Named(name)) *text = *value;
  }
  const NumericSeparators separators = UserNumericSeparators();
  if (const auto problem = CheckFittingTags(*figure.dialog, tags, separators)) {
    err << "kobaru draw: " << figure.figure().slug << ": " << problem->message << '\n';
    status = problem->usage ? kExitUsage : kExitRefused;
    return std::nullopt;
  }
  return FittingTagAttributes(tags, separators);
}

// The figure drawn on a new drawing at --at, in the format's words.
int WriteDrawing(const FigureRef& figure, const FieldTexts& fields, const DrawFormat& format,
                 const CommandOptions& options, const std::vector<std::pair<std::string, std::string>>& tags,
                 std::string& content, std::ostream& err) {
  const std::string* atText = options.Named("--at");
  const cad::Point at = atText != nullptr ? *ParseAt(*atText) : cad::Point{};
  if (const auto far = FarPlacement(atText, at, "drawing")) {
    err << "kobaru draw: " << *far << '\n';
    return kExitRefused;
  }
  // Numbers are read in the user's regional format (see SeparatorsOfLocale).
  const cad::FigureDrawing result =
      cad::DrawFigureOnNewDrawing(*figure.dialog, figure.index, fields, at, true, UserNumericSeparators(), tags);
  if (result.outcome.refusal) return Refused(figure, *result.outcome.refusal, err);
  if (!result.layerScriptLoaded) return LayerScriptMissing(err);
  if (const auto beyond = FigureBeyondReach(figure, fields, result.drawing, at)) {
    err << "kobaru draw: " << figure.figure().slug << ": " << *beyond << '\n';
    return kExitRefused;
  }
  try {
    content = format.writeDrawing(result.drawing, options);
  } catch (const UnencodableText& refusal) {
    return Unencodable(figure, fields, refusal, err);
  }
  return kExitDone;
}

}  // namespace

int DrawCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
  std::string error;
  auto options = ParseCommandOptions(words, DrawOptionNames(false), error, DrawOptionNames(true));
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
    err << "kobaru draw: unknown figure \"" << PrintableCut(name) << "\" (see \"kobaru figures\")\n";
    return kExitUsage;
  }
  FieldTexts fields = DefaultFieldTexts(*figure->dialog);
  if (const int status = ChooseFieldTexts(*figure, *options, fields, err); status != kExitDone) return status;
  int tagStatus = kExitDone;
  const auto tags = ChooseTags(*figure, *options, tagStatus, err);
  if (!tags) return tagStatus;
  const std::string* into = options->Named("--into");
  if (into != nullptr && (options->Named("--format") != nullptr || options->Named("-o") != nullptr)) {
    err << "kobaru draw: --into writes the drawing it names (a DXF file); it takes neither --format nor -o\n";
    return kExitUsage;
  }
  const DrawFormat* format = into != nullptr ? FindDrawFormat("dxf") : ChooseFormat(*options, err);
  if (format == nullptr) return kExitUsage;
  if (!OptionsFitFormat("kobaru draw", *options, *format, err)) return kExitUsage;
  if (into != nullptr) return DrawInto(*figure, fields, *tags, *options, err);

  // The output: the file named by -o, whole or not at all, or standard output.
  const std::string* path = options->Named("-o");
  const bool toFile = path != nullptr && *path != "-";
  std::string content;
  const int status = format->writeCalls != nullptr
                         ? WriteCalls(*figure, fields, *format, toFile, content, out, err)
                         : WriteDrawing(*figure, fields, *format, *options, *tags, content, err);
  if (status != kExitDone) return status;
  return PutCommandOutput(path, content, out, err, "kobaru draw");
}

}  // namespace kobaru
