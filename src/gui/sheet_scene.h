#pragma once
#include <QLineF>
#include <QPainter>
#include <QRect>
#include <QRectF>
#include <QTransform>
#include <compare>
#include <cstddef>
#include <vector>

#include "cad/drawing.h"
#include "gui/drawing_painter.h"

namespace kobaru::gui {

// The drawing as the sheet shows it: the box of every entity, kept in a grid of cells over the
// drawing's extents, so that a view paints and picks only what lies in it. Painting skips what is
// smaller than a pixel, draws texts too small to read as their baseline, and draws the lines of
// each layer in one batch.
class SheetScene {
 public:
  // Takes the drawing's entities anew (after any change to them).
  void Rebuild(const cad::Drawing& drawing);
  // The entities whose box meets a world rectangle, each once, in no particular order.
  std::vector<std::size_t> Query(const QRectF& world) const;
  // How many entities' boxes meet a world rectangle, counted up to a limit.
  std::size_t CountUpTo(const QRectF& world, std::size_t limit) const;
  const QRectF& BoxOf(std::size_t entity) const { return boxes_.at(entity); }
  std::size_t size() const { return boxes_.size(); }
  // The extents of the entities indexed; empty when there are none.
  const QRectF& extents() const { return extents_; }

  // Whether a view (view coordinates) is painted antialiased: only where few entities are in
  // it, for on a crowded one antialiasing costs more than it shows.
  bool Antialiased(const QTransform& toView, const QRectF& view) const;
  static constexpr std::size_t kCrowded = 5000;

  // What a frame collects, kept from frame to frame so that a crowded view does not take (and
  // fault in) its megabytes of memory anew each time: the entities in view, each layer's lines,
  // and the marks of the entities already met. Each painting at once has its own.
  struct FrameMemory {
    // A shape painted as it comes, by the cell (row, column) in which a visit of the whole view
    // first meets it.
    struct Shape {
      int row, column;
      std::size_t entity;
      auto operator<=>(const Shape&) const = default;
    };
    std::vector<std::size_t> visible;
    std::vector<Shape> shapes;
    std::vector<std::vector<QLineF>> lines;
    std::vector<unsigned> seen;
    unsigned stamp = 0;
  };
  // Paints what lies in an area of a view (view coordinates) of a world-to-view transform, as the
  // whole view shows it; the painter may be clipped to that area. Paintings with memories of their
  // own may run at once on several threads.
  void Paint(QPainter& painter, const cad::Drawing& drawing, const QTransform& toView, const QRect& area,
             const QRect& view, bool antialiased, const StyleOf& style, FrameMemory& memory) const;

 private:
  // Calls `each` with every entity whose box meets a world rectangle, once, until it answers false.
  template <typename Each>
  void Visit(const QRectF& area, FrameMemory& memory, Each each) const;
  void CellRange(const QRectF& world, int& x0, int& y0, int& x1, int& y1) const;
  QRectF CollectVisible(const cad::Drawing& drawing, const QTransform& toWorld, const QRect& area, const QRect& view,
                        double pixelsPerUnit, FrameMemory& memory) const;
  static void PaintShape(QPainter& painter, const cad::Entity& entity, const QTransform& toView, double pixelsPerUnit,
                         const QPen& pen);

  std::vector<QRectF> boxes_;
  QRectF extents_;
  double maxTextHeight_ = 0;  // of the texts indexed
  int columns_ = 0, rows_ = 0;
  double cellWidth_ = 1, cellHeight_ = 1;
  // Entities by cell: cellStart_[c] … cellStart_[c + 1] in cellEntities_.
  std::vector<std::size_t> cellStart_;
  std::vector<std::size_t> cellEntities_;
  // The marks of the queries and counts.
  mutable FrameMemory queries_;
};

}  // namespace kobaru::gui
