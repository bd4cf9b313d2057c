#pragma once
#include <cstddef>
#include <string>

#include "cad/drawing.h"
#include "dialogs/drawing_dialog.h"

namespace kobaru::cad {

// Runs the program's layer script (platform::LayerScriptFile()) on a drawing through its command
// line. False when the file cannot be read (with a note in the drawing's log), is a folder or a
// device (then it is not read), or makes no layer or leaves notes of lines the CAD could not
// take (an empty file, or one that is not a script).
bool LoadLayerScript(Drawing& drawing);

// The block name of a figure drawn from these field texts: the figure's name (its heading, or
// its Draw menu caption without the 1/100 scale of the plan symbols) and each control the figure
// reads, by its letter where it has one, e.g. "FIX窓_W600_D180"; labels, which the block carries
// as attributes, are left out.
std::string FigureBlockName(const DialogSpec& dialog, std::size_t figure, const FieldTexts& fields);

// The drawing scale of a figure (the denominator): 100 for the 1/100 plan symbols, 50 for the
// 1/50 details and the elevations, the chosen scale for the symbols; 1 where none applies.
double FigureScale(const DialogSpec& dialog, std::size_t figure, const FieldTexts& fields);

// Records a DRAW of the figure that drew the drawing's entities from `firstEntity` on, at the
// base point `base`, turned by the figure's angle field (0 for upright figures), with its
// attributes (FigureAttributes), then the fitting's tags (dialogs/fitting_tags.h: tag and value,
// checked) as invisible attributes.
void RecordPlacement(Drawing& drawing, const DialogSpec& dialog, std::size_t figure, const FieldTexts& fields,
                     const Point& base, std::size_t firstEntity,
                     const std::vector<std::pair<std::string, std::string>>& tags = {});

// One DRAW of a figure on a new drawing, the base point being `at` (world coordinates):
// the layer script first (when asked), then the figure's calls through the embedded CAD, the
// DRAW recorded as a placement when drawn, with the fitting's tags.
struct FigureDrawing {
  Drawing drawing;
  DrawOutcome outcome;
  bool layerScriptLoaded = false;  // false also when not asked for
};
FigureDrawing DrawFigureOnNewDrawing(const DialogSpec& dialog, std::size_t figure, const FieldTexts& fields,
                                     Point at = {}, bool withLayerScript = true,
                                     const NumericSeparators& separators = UserNumericSeparators(),
                                     const std::vector<std::pair<std::string, std::string>>& tags = {});

}  // namespace kobaru::cad
