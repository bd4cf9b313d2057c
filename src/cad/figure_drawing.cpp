/*
 * Finds the program's data folder and uses the embedded CAD link to build drawings.
 * LoadLayerScript types the layer script file into a drawing. DrawFigureOnNewDrawing can do the
 * same on a fresh drawing before running a DRAW there, with the base point fixed at `at`.
 */
#include "cad/figure_drawing.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "cad/embedded_cad_link.h"

namespace kobaru::cad {

std::string ProgramDataFolder() {
  // An explicit folder first; then the installed one beside the program (PREFIX/bin/kobaru →
  // PREFIX/share/kobaru); then the source tree's, for programs run from their build folder.
  const char* configured = std::getenv("KOBARU_RESOURCES");
  if (configured != nullptr && *configured != '\0') return configured;
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::filesystem::path installed = program.parent_path().parent_path() / "share" / "kobaru";
    if (std::filesystem::is_regular_file(installed / "Kobaru.scr", error)) return installed.string();
  }
  return KOBARU_SOURCE_RESOURCES;
}

std::string LayerScriptFile() { return ProgramDataFolder() + "/Kobaru.scr"; }

bool LoadLayerScript(Drawing& drawing) {
  const std::size_t notesBefore = drawing.notes().size();
  EmbeddedCadLink link(drawing, FixedPoint({}));
  link.RunScript(LayerScriptFile());
  // A script that cannot be read adds a note naming its path. The load counts as done when no note
  // was added, or when the first new note names some other input.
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
