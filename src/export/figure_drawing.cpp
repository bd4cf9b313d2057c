#include "export/figure_drawing.h"

#include "cad/embedded_cad_link.h"
#include "platform/program_location.h"

namespace kobaru::cad {

bool LoadLayerScript(Drawing& drawing) {
  const std::size_t notesBefore = drawing.notes().size();
  EmbeddedCadLink link(drawing, FixedPoint({}));
  link.RunScript(platform::LayerScriptFile());
  return drawing.notes().size() == notesBefore || drawing.notes()[notesBefore].input != platform::LayerScriptFile();
}

FigureDrawing DrawFigureOnNewDrawing(const DialogSpec& dialog, std::size_t figure, const FieldTexts& fields,
                                     Point at, bool withLayerScript, const NumericSeparators& separators) {
  FigureDrawing result;
  if (withLayerScript) result.layerScriptLoaded = LoadLayerScript(result.drawing);
  EmbeddedCadLink link(result.drawing, FixedPoint(at));
  result.outcome = RunDraw(dialog, figure, fields, link, separators);
  return result;
}

}  // namespace kobaru::cad
