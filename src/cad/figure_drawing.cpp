#include "cad/figure_drawing.h"

#include <cstdlib>

#include "cad/embedded_cad_link.h"

namespace kobaru::cad {

std::string ProgramDataFolder() {
  const char* configured = std::getenv("KOBARU_RESOURCES");
  if (configured != nullptr && *configured != '\0') return configured;
  return KOBARU_SOURCE_RESOURCES;
}

std::string LayerScriptFile() { return ProgramDataFolder() + "/layers.scr"; }

bool LoadLayerScript(Drawing& drawing) {
  const std::size_t notesBefore = drawing.notes().size();
  EmbeddedCadLink link(drawing, FixedPoint({}));
  link.RunScript(LayerScriptFile());
  return drawing.notes().size() == notesBefore || drawing.notes()[notesBefore].input != LayerScriptFile();
}

FigureDrawing DrawFigureOnNewDrawing(const DialogSpec& dialog, std::size_t figure, const FieldTexts& fields,
                                     Point at, bool withLayerScript) {
  FigureDrawing result;
  if (withLayerScript) LoadLayerScript(result.drawing);
  EmbeddedCadLink link(result.drawing, FixedPoint(at));
  result.outcome = RunDraw(dialog, figure, fields, link);
  return result;
}

}  // namespace kobaru::cad
