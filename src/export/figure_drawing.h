#pragma once
#include <cstddef>
#include <string>

#include "cad/drawing.h"
#include "dialogs/drawing_dialog.h"

namespace kobaru::cad {

// Runs the program's layer script (platform::LayerScriptFile()) on a drawing through its command
// line. False (with a note in the drawing's log) when the file cannot be read.
bool LoadLayerScript(Drawing& drawing);

// One DRAW of a figure on a new drawing, the base point being `at` (world coordinates):
// the layer script first (when asked), then the figure's calls through the embedded CAD.
struct FigureDrawing {
  Drawing drawing;
  DrawOutcome outcome;
  bool layerScriptLoaded = false;  // false also when not asked for
};
FigureDrawing DrawFigureOnNewDrawing(const DialogSpec& dialog, std::size_t figure, const FieldTexts& fields,
                                     Point at = {}, bool withLayerScript = true,
                                     const NumericSeparators& separators = UserNumericSeparators());

}  // namespace kobaru::cad
