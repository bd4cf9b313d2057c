#include "export/figure_drawing.h"

#include <filesystem>

#include "cad/cad_geometry.h"
#include "cad/embedded_cad_link.h"
#include "core/draw_frame.h"
#include "export/figure_attributes.h"
#include "platform/file_path.h"
#include "platform/program_location.h"

namespace kobaru::cad {

std::string FigureBlockName(const DialogSpec& dialog, std::size_t figure, const FieldTexts& fields) {
  const FigureSpec& drawn = dialog.figures.at(figure);
  std::string name = drawn.heading.empty() ? dialog.menu.caption : drawn.heading;
  // The plan symbols are 1/100 by nature; another scale stays in the name, after the figure.
  if (name.rfind("1/", 0) == 0) {
    const std::size_t space = name.find(' ');
    const std::string scale = space == std::string::npos ? std::string() : name.substr(0, space);
    name = space == std::string::npos ? name : name.substr(space + 1);
    if (scale != "1/100") name += "_" + scale;
  }
  // Each control the figure reads, by its letter where it has one (W600), else by its text.
  std::vector<std::pair<std::string, std::string>> dimensions;
  for (const std::string& control : drawn.reads) {
    if (IsLabelControl(dialog, control)) continue;  // an attribute of the block, not its content
    std::string symbol;
    for (const FieldSpec& field : dialog.fields) {
      if (field.control == control && field.role != FieldRole::Angle) symbol = field.symbol;
    }
    dimensions.emplace_back(symbol, fields.Get(control));
  }
  return BlockName(name, dimensions);
}

double FigureScale(const DialogSpec& dialog, std::size_t, const FieldTexts& fields) {
  switch (dialog.menu.group) {
    case MenuGroup::Plan100: return 100;
    case MenuGroup::Detail50:
    case MenuGroup::Elevation: return 50;
    case MenuGroup::Direct: break;
  }
  if (const OptionGroupSpec* group = GroupOfRole(dialog, GroupRole::DrawingScale)) {
    auto scale = ParseCadNumber(fields.Get(group->stateControls.front()));
    if (scale && *scale > 0) return *scale;
  }
  return 1;
}

void RecordPlacement(Drawing& drawing, const DialogSpec& dialog, std::size_t figure, const FieldTexts& fields,
                     const Point& base, std::size_t firstEntity,
                     const std::vector<std::pair<std::string, std::string>>& tags) {
  const FigureSpec& drawn = dialog.figures.at(figure);
  const FieldLabels labels = LabelsOf(dialog);
  // The angle as the DRAW read it; a drawn figure's angle field was readable. (The angle is read
  // leniently, with no separators but ".".)
  const double rotation =
      DrawFrame(fields, labels, LayerChoiceControl(dialog), AngleControl(dialog), drawn.frame, kJapaneseSeparators)
          .angle();
  std::vector<PlacementAttribute> attributes = FigureAttributes(dialog, figure, fields, drawing, firstEntity);
  for (const auto& [tag, value] : tags) attributes.push_back({tag, value, std::nullopt});
  drawing.AddPlacement(FigureBlockName(dialog, figure, fields), base, rotation, firstEntity,
                       FigureScale(dialog, figure, fields), std::move(attributes));
}

bool LoadLayerScript(Drawing& drawing) {
  const std::string path = platform::LayerScriptFile();
  std::error_code code;
  const std::filesystem::file_status status = std::filesystem::status(platform::PathFromUtf8(path), code);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) return false;  // a folder, a device
  const std::size_t notesBefore = drawing.notes().size();
  const std::size_t layersBefore = drawing.layers().size();
  EmbeddedCadLink link(drawing, FixedPoint({}));
  link.RunScript(path);
  // A script that cannot be read, is empty or is not a script makes no layer, or leaves a note of
  // what the CAD could not do.
  return drawing.notes().size() == notesBefore && drawing.layers().size() > layersBefore;
}

FigureDrawing DrawFigureOnNewDrawing(const DialogSpec& dialog, std::size_t figure, const FieldTexts& fields, Point at,
                                     bool withLayerScript, const NumericSeparators& separators,
                                     const std::vector<std::pair<std::string, std::string>>& tags) {
  FigureDrawing result;
  if (withLayerScript) result.layerScriptLoaded = LoadLayerScript(result.drawing);
  EmbeddedCadLink link(result.drawing, FixedPoint(at));
  const std::size_t firstEntity = result.drawing.entities().size();
  result.outcome = RunDraw(dialog, figure, fields, link, separators);
  if (result.outcome.drawn) RecordPlacement(result.drawing, dialog, figure, fields, at, firstEntity, tags);
  return result;
}

}  // namespace kobaru::cad
