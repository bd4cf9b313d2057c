#include "export/figure_drawing.h"

#include "cad/embedded_cad_link.h"
#include "core/draw_frame.h"
#include "platform/program_location.h"

namespace kobaru::cad {

std::string FigureBlockName(const DialogSpec& dialog, std::size_t figure, const FieldTexts& fields) {
  const FigureSpec& spec = dialog.figures.at(figure);
  std::string name = spec.heading.empty() ? dialog.menu.caption : spec.heading;
  // The plan symbols are 1/100 by nature; another scale stays in the name, after the figure.
  if (name.rfind("1/", 0) == 0) {
    const std::size_t space = name.find(' ');
    const std::string scale = space == std::string::npos ? std::string() : name.substr(0, space);
    name = space == std::string::npos ? name : name.substr(space + 1);
    if (scale != "1/100") name += "_" + scale;
  }
  std::vector<std::pair<std::string, std::string>> dimensions;
  for (const FieldSpec& field : dialog.fields) {
    if (!field.symbol.empty() && field.role != FieldRole::Angle) {
      dimensions.emplace_back(field.symbol, fields.Get(field.control));
    }
  }
  return BlockName(name, dimensions);
}

void RecordPlacement(Drawing& drawing, const DialogSpec& dialog, std::size_t figure, const FieldTexts& fields,
                     const Point& base, std::size_t firstEntity) {
  const FigureSpec& spec = dialog.figures.at(figure);
  const FieldLabels labels = LabelsOf(dialog);
  // The angle as the DRAW read it; a drawn figure's angle field was readable.
  const double rotation = DrawFrame(fields, labels, LayerChoiceControl(dialog), AngleControl(dialog), spec.frame).angle();
  drawing.AddPlacement(FigureBlockName(dialog, figure, fields), base, rotation, firstEntity);
}

bool LoadLayerScript(Drawing& drawing) {
  const std::size_t notesBefore = drawing.notes().size();
  EmbeddedCadLink link(drawing, FixedPoint({}));
  link.RunScript(platform::LayerScriptFile());
  return drawing.notes().size() == notesBefore || drawing.notes()[notesBefore].input != platform::LayerScriptFile();
}

FigureDrawing DrawFigureOnNewDrawing(const DialogSpec& dialog, std::size_t figure, const FieldTexts& fields,
                                     Point at, bool withLayerScript) {
  FigureDrawing result;
  if (withLayerScript) result.layerScriptLoaded = LoadLayerScript(result.drawing);
  EmbeddedCadLink link(result.drawing, FixedPoint(at));
  const std::size_t firstEntity = result.drawing.entities().size();
  result.outcome = RunDraw(dialog, figure, fields, link);
  if (result.outcome.drawn) RecordPlacement(result.drawing, dialog, figure, fields, at, firstEntity);
  return result;
}

}  // namespace kobaru::cad
