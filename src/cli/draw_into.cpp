#include "cli/draw_into.h"

#include <cmath>
#include <ostream>

#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/draw_formats.h"
#include "cli/precise_reach.h"
#include "core/number_text.h"
#include "core/utf8.h"
#include "export/dxf_kept_writer.h"
#include "export/dxf_reader.h"
#include "export/dxf_writer.h"
#include "export/figure_drawing.h"
#include "export/text_encoding.h"
#include "platform/atomic_file.h"
#include "platform/regular_file.h"
#include "schedule/drawing_merge.h"

namespace kobaru {
namespace {

constexpr std::string_view kCommand = "kobaru draw";

// The drawing the file holds, or nothing after saying why it cannot be kept whole. A file that
// does not exist gives an empty drawing marked new.
struct Host {
  std::optional<cad::Drawing> drawing;
  DxfVersion version = DxfVersion::R2018;
  bool isNew = false;
};

Host ReadHost(const std::string& path, std::ostream& err) {
  Host host;
  platform::FileContent file = platform::ReadRegularFile(path, kLargestDxfFile);
  if (file.failure == platform::ReadFailure::kMissing) {
    host.isNew = true;
    return host;
  }
  if (!file.ok()) {
    err << kCommand << ": --into " << Printable(path) << ": " << platform::ReadFailureText(file, kLargestDxfFile)
        << '\n';
    return host;
  }
  DxfReadResult read = ReadDxf(file.bytes);
  if (!read.drawing) {
    err << kCommand << ": --into " << Printable(path) << ": " << read.error << " nothing written\n";
    return host;
  }
  // Another CAD's plan kept whole is written back as it was read, the figure added as the INSERT
  // of its block (export/dxf_kept_writer.h).
  if (read.keptWhole && read.drawing->kept() && WritesKeptFile(*read.drawing, read.version)) {
    host.drawing = std::move(read.drawing);
    host.version = read.version;
    return host;
  }
  // Writing back what the reader left out or put down loose would lose it: the file is refused.
  if (!read.skipped.empty() || read.insertsPutDown > 0) {
    err << kCommand << ": --into " << Printable(path)
        << ": this drawing cannot be kept whole (Kobaru would lose what it does not read); nothing written:";
    for (const std::string& line : read.skipped) err << "\n  " << line;
    if (read.insertsPutDown > 0) {
      err << "\n  INSERT " << read.insertsPutDown << " 個（図形でないブロックの挿入。ブロックが保たれません）";
    }
    err << '\n';
    return host;
  }
  host.drawing = std::move(read.drawing);
  // The figure goes in as a block, which only Kobaru's own writer writes: the file is written
  // anew from what the drawing holds, every entity of it (the checks above refuse the rest).
  host.drawing->SetKept(nullptr);
  host.version = read.version;
  return host;
}

// The figure drawn on its own drawing (with the program's layers) appended to the host: its
// entities on the layers of the same names (made where the host lacks them), and its placement.
void Append(cad::Drawing& host, const cad::Drawing& figure) {
  const std::size_t first = host.entities().size();
  schedule::DrawingMerge(figure, host).Add(figure.entities(), {});
  std::vector<cad::Placement> placements = host.placements();
  for (cad::Placement placement : figure.placements()) {
    placement.firstEntity += first;
    placements.push_back(std::move(placement));
  }
  host.SetPlacements(std::move(placements));
}

}  // namespace

int DrawInto(const FigureRef& figure, const FieldTexts& fields,
             const std::vector<std::pair<std::string, std::string>>& tags, const CommandOptions& options,
             std::ostream& err) {
  const std::string& path = *options.Named("--into");
  const std::string* atText = options.Named("--at");
  const cad::Point at = atText != nullptr ? *ParseAt(*atText) : cad::Point{};
  if (const auto far = FarPlacement(atText, at, "figure")) {
    err << kCommand << ": " << *far << '\n';
    return kExitRefused;
  }
  Host host = ReadHost(path, err);
  if (!host.drawing && !host.isNew) return kExitRefused;
  if (host.isNew) {
    const std::string* version = options.Named("--dxf-version");
    if (version != nullptr) host.version = *ParseDxfVersion(*version);
  } else if (const std::string* version = options.Named("--dxf-version");
             version != nullptr && *ParseDxfVersion(*version) != host.version) {
    err << kCommand << ": --dxf-version: " << Printable(path) << " is written again in its own version ("
        << (host.version == DxfVersion::R12 ? "R12" : "R2018") << ")\n";
    return kExitUsage;
  }

  const cad::FigureDrawing drawn =
      cad::DrawFigureOnNewDrawing(*figure.dialog, figure.index, fields, at, true, UserNumericSeparators(), tags);
  if (drawn.outcome.refusal) {
    err << kCommand << ": " << figure.figure().slug << ": " << Printable(drawn.outcome.refusal->what()) << '\n';
    return kExitRefused;
  }
  if (!drawn.layerScriptLoaded) {
    err << kCommand << ": " << LayerScriptTrouble() << '\n';
    return kExitFailure;
  }
  if (const auto beyond = FigureBeyondReach(figure, fields, drawn.drawing, at)) {
    err << kCommand << ": " << figure.figure().slug << ": " << *beyond << '\n';
    return kExitRefused;
  }
  cad::Drawing drawing = host.isNew ? cad::Drawing(drawn.drawing) : std::move(*host.drawing);
  if (!host.isNew) Append(drawing, drawn.drawing);

  std::string content;
  try {
    content = DxfText(drawing, host.version, true);
  } catch (const UnencodableText& refusal) {
    err << kCommand << ": " << figure.figure().slug << ": \"" << PrintableCut(refusal.text)
        << "\": " << DescribeCharacter(refusal.code) << " cannot be written in Shift-JIS exactly; nothing written\n";
    return kExitRefused;
  }
  std::string error;
  if (!platform::WriteFileAtomically(path, content, error)) {
    err << kCommand << ": " << Printable(error) << '\n';
    return kExitFailure;
  }
  return kExitDone;
}

}  // namespace kobaru
