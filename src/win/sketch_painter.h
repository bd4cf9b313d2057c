#pragma once
// Paints a dialog's live sketch with GDI, as the Qt view paints it: the figure drawn by the
// embedded CAD in the sketch colours on a black ground, fitted between the room its dimension
// marks take; the green marks with their labels, the angle as a short orange ray at the base
// point, the base point as a small magenta cross. A figure that could not be drawn shows why.
#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

#include "dialogs/sketch_marks.h"
#include "export/figure_drawing.h"

namespace kobaru::win {

// What a sketch shows for the current texts.
struct SketchPicture {
  cad::FigureDrawing result;
  double angle = 0;
  std::vector<SketchMark> marks;
  std::string message;  // why the figure could not be drawn
};

SketchPicture DrawSketch(const DialogSpec& dialog, std::size_t figure, const FieldTexts& fields);

// Paints into `area` of a device context; `dpi` scales the design pixels.
void PaintSketch(HDC dc, const RECT& area, UINT dpi, const DialogSpec& dialog, std::size_t figure,
                 const SketchPicture& picture);

}  // namespace kobaru::win
