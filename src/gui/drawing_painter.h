#pragma once
#include <QColor>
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

// How each entity is drawn: its colour and whether its line is dashed.
struct EntityStyle {
  QColor color;
  bool dashed = false;
};
using StyleOf = std::function<EntityStyle(const cad::Drawing&, const cad::Entity&)>;

// The style the CAD shows: the layer's colour and linetype.
EntityStyle LayerStyle(const cad::Drawing& drawing, const cad::Entity& entity);

// Paints the entities of a drawing with a world-to-view transform, lines one pixel wide.
void PaintDrawing(QPainter& painter, const cad::Drawing& drawing, const QTransform& toView, const StyleOf& style);

// A small cross at a world point.
void PaintCross(QPainter& painter, const QPointF& view, double half, const QColor& color);

}  // namespace kobaru::gui
