#pragma once
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <vector>

namespace kobaru::gui {

// One-pixel lines, solid or dashed, written straight into the pixels of the image a painter
// paints on, much as the painter draws them without antialiasing (each end rounded to its pixel,
// the pixels between lit, a dash pattern counted in pixels from the first end). A crowded view
// draws tens of thousands of lines; written so they take a fraction of the painter's time.

// Whether the lines of a pen can be written so on what the painter paints: an image of 32-bit
// pixels, painted on without a transform, clip, antialiasing or blending, the pen one pixel wide
// and opaque.
bool CanWritePixelLines(const QPainter& painter, const QPen& pen);

// Writes the lines (view coordinates) in the pen's colour; what lies outside the image is left
// out. Only when CanWritePixelLines holds.
void WritePixelLines(QPainter& painter, const QPen& pen, const std::vector<QLineF>& lines);

}  // namespace kobaru::gui
