#pragma once
#include <QColor>
#include <QList>
#include <QPainter>
#include <QRectF>
#include <QTransform>
#include <functional>

#include "cad/drawing.h"

namespace kobaru::gui {

// The extents of a drawing's entities in world coordinates; empty for a drawing without any.
QRectF Extents(const cad::Drawing& drawing);

// The transform that shows a world rectangle in a view rectangle, y upwards, keeping the
// proportions and centring it; `margin` pixels are kept free on every side.
QTransform FitTransform(const QRectF& world, const QRectF& view, double margin);

// The colour of an AutoCAD Color Index (1…255); 7 is white on the dark ground.
QColor AciColor(int index);

// How each entity is drawn: its colour and whether its line is dashed. A width of 0 is one
// pixel whatever the scale; a positive width is in device pixels, and then `dashes` (in pen
// widths, dash and gap in turn) gives the dash pattern of a dashed line.
struct EntityStyle {
  QColor color;
  bool dashed = false;
  double width = 0;
  QList<qreal> dashes{};
};
using StyleOf = std::function<EntityStyle(const cad::Drawing&, const cad::Entity&)>;

// A linetype pattern (dashes positive, dots 0, gaps negative) as a pen's dash pattern, dash and
// gap in turn, each mark as long as `length` makes it: two marks of one kind in a row are one, a
// gap the pattern begins with goes last, and a pattern that ends on a dash is closed by
// `closingGap`.
QList<qreal> PenDashes(const std::vector<double>& pattern, const std::function<qreal(double)>& length,
                       qreal closingGap);

// The pen of a style.
QPen PenOf(const EntityStyle& style);

// The style the CAD shows: the layer's colour and linetype.
EntityStyle LayerStyle(const cad::Drawing& drawing, const cad::Entity& entity);

// Paints the entities of a drawing with a world-to-view transform, lines one pixel wide.
void PaintDrawing(QPainter& painter, const cad::Drawing& drawing, const QTransform& toView, const StyleOf& style);

// Paints the filled areas of a drawing (solid hatches, wide polylines of a file read) whose
// entities are there, each in its layer's colour, under the entities.
void PaintFills(QPainter& painter, const cad::Drawing& drawing, const QTransform& toView, const StyleOf& style,
                const QRectF& worldArea = QRectF());

// Paints one text where and as large as the CAD places it.
void PaintText(QPainter& painter, const cad::Text& text, const QTransform& toView);

// A small cross at a world point.
void PaintCross(QPainter& painter, const QPointF& view, double half, const QColor& color);

}  // namespace kobaru::gui
