#pragma once
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <vector>

namespace kobaru::gui {

// One-pixel lines, solid or dashed, written straight into the pixels of the image a painter
// paints on, much as the painter draws them without antialiasing (each end rounded to its pixel,
// the pixels between lit, a dash pattern counted in pixels from the first end). A crowded view
// draws tens of thousands of lines; written so they take a fraction of the painter's time.

// Whether the lines of a pen can be written so into an area of what the painter paints: an
// image of 32-bit pixels, painted on without a transform, antialiasing or blending and clipped to
// nothing but that area, the pen one pixel wide and opaque.
bool CanWritePixelLines(const QPainter& painter, const QPen& pen, const QRect& area);

// Writes the lines (view coordinates) in the pen's colour; only the pixels within the area (and
// the image) are written. Only when CanWritePixelLines holds.
void WritePixelLines(QPainter& painter, const QPen& pen, const std::vector<QLineF>& lines, const QRect& area);

}  // namespace kobaru::gui
