#include "gui/sheet_scene.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>

#include "cad/extents.h"
#include "cad/layer_states.h"
#include "gui/pixel_lines.h"

namespace kobaru::gui {
namespace {

QPointF P(const cad::Point& p) { return {p.x, p.y}; }

QRectF BoxOf(const cad::Entity& entity) {
  cad::Extents extents;
  cad::AddEntityExtents(extents, entity);
  if (extents.empty) return {};
  return QRectF(QPointF(extents.min.x, extents.min.y), QPointF(extents.max.x, extents.max.y));
}

// Boxes of lines along an axis have no width or height; they still count as meeting a rectangle
// they cross.
bool Meets(const QRectF& a, const QRectF& b) {
  return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

// An arc as chords that stray from it by less than half a pixel, in view coordinates.
void AddArcChords(const cad::Arc& arc, const QTransform& toView, double pixelsPerUnit, std::vector<QLineF>& out) {
  const double r = arc.radius * pixelsPerUnit;
  double sweep = std::fmod(arc.endAngle - arc.startAngle, 360.0);
  if (sweep <= 0) sweep += 360.0;
  const double radians = sweep * std::acos(-1.0) / 180.0;
  const double step = r > 0.5 ? 2 * std::acos(1 - 0.5 / r) : radians;
  const int chords = std::clamp(static_cast<int>(std::ceil(radians / step)), 1, 720);
  const QPointF c = toView.map(P(arc.center));
  const double start = arc.startAngle * std::acos(-1.0) / 180.0;
  // Each next point is the last turned by one chord's angle.
  const double turnCos = std::cos(radians / chords), turnSin = std::sin(radians / chords);
  double u = r * std::cos(start), v = r * std::sin(start);
  QPointF previous = c + QPointF(u, -v);
  for (int k = 1; k <= chords; ++k) {
    const double turned = u * turnCos - v * turnSin;
    v = u * turnSin + v * turnCos;
    u = turned;
    const QPointF next = c + QPointF(u, -v);
    out.emplace_back(previous, next);
    previous = next;
  }
}

// A text too small to read stands as its baseline.
void AddTextBaseline(const cad::Text& text, const QTransform& toView, std::vector<QLineF>& out) {
  double width = 0;
  const cad::Point start = cad::TextBaselineStart(text, width);
  const double a = text.rotation * std::acos(-1.0) / 180.0;
  out.emplace_back(toView.map(P(start)),
                   toView.map(QPointF(start.x + width * std::cos(a), start.y + width * std::sin(a))));
}

// One layer's lines at once: antialiased by the painter; without antialiasing whole pixels are
// all that show, written straight into an image's pixels where the painter allows it, else by
// the painter's integer path, the quicker one.
void DrawBatch(QPainter& painter, const QPen& pen, const std::vector<QLineF>& lines, const QRect& area) {
  painter.setPen(pen);
  if (painter.testRenderHint(QPainter::Antialiasing)) {
    painter.drawLines(lines.data(), static_cast<int>(lines.size()));
    return;
  }
  if (CanWritePixelLines(painter, pen, area)) {
    WritePixelLines(painter, pen, lines, area);
    return;
  }
  std::vector<QLine> pixelLines;
  pixelLines.reserve(lines.size());
  for (const QLineF& line : lines) pixelLines.push_back(line.toLine());
  painter.drawLines(pixelLines.data(), static_cast<int>(pixelLines.size()));
}

}  // namespace

void SheetScene::Rebuild(const cad::Drawing& drawing) {
  const auto& entities = drawing.entities();
  boxes_.clear();
  boxes_.reserve(entities.size());
  maxTextHeight_ = 0;
  extents_ = QRectF();
  bool any = false;
  for (const cad::Entity& entity : entities) {
    boxes_.push_back(gui::BoxOf(entity));
    if (const auto* text = std::get_if<cad::Text>(&entity.shape))
      maxTextHeight_ = std::max(maxTextHeight_, text->height);
    const QRectF& box = boxes_.back();
    if (box.isNull() && box.topLeft().isNull()) continue;
    if (!any) {
      extents_ = box;
      any = true;
    } else {
      extents_.setLeft(std::min(extents_.left(), box.left()));
      extents_.setTop(std::min(extents_.top(), box.top()));
      extents_.setRight(std::max(extents_.right(), box.right()));
      extents_.setBottom(std::max(extents_.bottom(), box.bottom()));
    }
  }
  // About eight entities to a cell, at most 512 cells a side.
  const double cells = std::clamp(static_cast<double>(entities.size()) / 8.0, 1.0, 512.0 * 512.0);
  const double w = std::max(extents_.width(), 1e-6), h = std::max(extents_.height(), 1e-6);
  const double side = std::sqrt(w * h / cells);
  columns_ = std::clamp(static_cast<int>(std::ceil(w / side)), 1, 512);
  rows_ = std::clamp(static_cast<int>(std::ceil(h / side)), 1, 512);
  cellWidth_ = w / columns_;
  cellHeight_ = h / rows_;

  // Two passes: count the entities of each cell, then place them.
  const std::size_t cellCount = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
  cellStart_.assign(cellCount + 1, 0);
  auto each = [&](auto visit) {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
      int x0, y0, x1, y1;
      CellRange(boxes_[i], x0, y0, x1, y1);
      for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) visit(static_cast<std::size_t>(y) * columns_ + static_cast<std::size_t>(x), i);
      }
    }
  };
  each([&](std::size_t cell, std::size_t) { ++cellStart_[cell + 1]; });
  for (std::size_t c = 0; c < cellCount; ++c) cellStart_[c + 1] += cellStart_[c];
  cellEntities_.assign(cellStart_.back(), 0);
  std::vector<std::size_t> fill(cellStart_.begin(), cellStart_.end() - 1);
  each([&](std::size_t cell, std::size_t entity) { cellEntities_[fill[cell]++] = entity; });
}

void SheetScene::CellRange(const QRectF& world, int& x0, int& y0, int& x1, int& y1) const {
  auto column = [&](double x) {
    return std::clamp(static_cast<int>(std::floor((x - extents_.left()) / cellWidth_)), 0, columns_ - 1);
  };
  auto row = [&](double y) {
    return std::clamp(static_cast<int>(std::floor((y - extents_.top()) / cellHeight_)), 0, rows_ - 1);
  };
  x0 = column(world.left());
  x1 = column(world.right());
  y0 = row(world.top());
  y1 = row(world.bottom());
}

std::vector<std::size_t> SheetScene::Query(const QRectF& area) const {
  std::vector<std::size_t> found;
  Visit(area, queries_, [&](std::size_t entity) {
    found.push_back(entity);
    return true;
  });
  return found;
}

std::size_t SheetScene::CountUpTo(const QRectF& area, std::size_t limit) const {
  std::size_t count = 0;
  if (limit > 0) Visit(area, queries_, [&](std::size_t) { return ++count < limit; });
  return count;
}

template <typename Each>
void SheetScene::Visit(const QRectF& area, FrameMemory& memory, Each each) const {
  if (boxes_.empty() || !Meets(area.normalized(), extents_)) return;
  const QRectF world = area.normalized();
  std::vector<unsigned>& seen = memory.seen;
  if (seen.size() != boxes_.size() || ++memory.stamp == 0) {
    seen.assign(boxes_.size(), 0);  // the marks of another drawing, or all marks used
    memory.stamp = 1;
  }
  const unsigned stamp = memory.stamp;
  int x0, y0, x1, y1;
  CellRange(world, x0, y0, x1, y1);
  for (int y = y0; y <= y1; ++y) {
    const std::size_t rowStart = static_cast<std::size_t>(y) * columns_;
    for (std::size_t k = cellStart_[rowStart + x0]; k < cellStart_[rowStart + x1 + 1]; ++k) {
      const std::size_t entity = cellEntities_[k];
      if (seen[entity] == stamp) continue;
      seen[entity] = stamp;
      if (Meets(boxes_[entity], world) && !each(entity)) return;
    }
  }
}

bool SheetScene::Antialiased(const QTransform& toView, const QRectF& view) const {
  return CountUpTo(toView.inverted().mapRect(view), kCrowded) < kCrowded;
}

// What the whole view shows: what meets it, a pixel to spare (a line ends at the corner of its
// pixel). A part of it paints those of them that reach into it: a text's glyphs and a point's cross
// reach beyond their boxes. Gives the view's rectangle in the world.
QRectF SheetScene::CollectVisible(const cad::Drawing& drawing, const QTransform& toWorld, const QRect& area,
                                  const QRect& view, double pixelsPerUnit, FrameMemory& memory) const {
  std::vector<std::size_t>& visible = memory.visible;
  visible.clear();
  const QRectF viewWorld = toWorld.mapRect(QRectF(view).adjusted(-1, -1, 1, 1));
  if (area == view) {
    Visit(viewWorld, memory, [&](std::size_t entity) {
      visible.push_back(entity);
      return true;
    });
    return viewWorld;
  }
  const QRectF areaWorld = toWorld.mapRect(QRectF(area).adjusted(-1, -1, 1, 1));
  const double pixel = 1 / pixelsPerUnit, farthest = maxTextHeight_ + 3 * pixel;
  Visit(areaWorld.adjusted(-farthest, -farthest, farthest, farthest), memory, [&](std::size_t entity) {
    const QRectF& box = boxes_[entity];
    const auto* text = std::get_if<cad::Text>(&drawing.entities()[entity].shape);
    const double reach = text != nullptr ? text->height + pixel : 3 * pixel;
    if (Meets(box, viewWorld) && Meets(box.adjusted(-reach, -reach, reach, reach), areaWorld))
      visible.push_back(entity);
    return true;
  });
  return viewWorld;
}

// A point (as a small cross), a circle or a readable text, in its layer's pen.
void SheetScene::PaintShape(QPainter& painter, const cad::Entity& entity, const QTransform& toView,
                            double pixelsPerUnit, const QPen& pen) {
  if (const auto* line = std::get_if<cad::Line>(&entity.shape)) {
    PaintCross(painter, toView.map(P(line->start)), 2, pen.color());
  } else if (const auto* circle = std::get_if<cad::Circle>(&entity.shape)) {
    painter.setPen(pen);
    const double r = circle->radius * pixelsPerUnit;
    painter.drawEllipse(toView.map(P(circle->center)), r, r);
  } else if (const auto* text = std::get_if<cad::Text>(&entity.shape)) {
    painter.setPen(pen);
    PaintText(painter, *text, toView);
  }
}

void SheetScene::Paint(QPainter& painter, const cad::Drawing& drawing, const QTransform& toView, const QRect& area,
                       const QRect& view, bool antialiased, const StyleOf& style, FrameMemory& memory) const {
  const QTransform toWorld = toView.inverted();
  const double pixelsPerUnit = std::sqrt(std::abs(toView.determinant()));
  const QRectF viewWorld = CollectVisible(drawing, toWorld, area, view, pixelsPerUnit, memory);
  const std::vector<std::size_t>& visible = memory.visible;
  const auto& entities = drawing.entities();

  // Lines of one layer go in one batch; everything else is drawn as it comes, in its layer's pen.
  const std::size_t layerCount = drawing.layers().size();
  std::vector<std::vector<QLineF>>& lines = memory.lines;
  if (lines.size() < layerCount) lines.resize(layerCount);
  for (std::vector<QLineF>& batch : lines) batch.clear();
  std::vector<std::optional<QPen>> pens(layerCount);
  auto penOf = [&](const cad::Entity& entity) -> const QPen& {
    if (!pens[entity.layer]) pens[entity.layer] = PenOf(style(drawing, entity));
    return *pens[entity.layer];
  };
  auto batchOf = [&](const cad::Entity& entity) -> std::vector<QLineF>& {
    penOf(entity);
    return lines[entity.layer];
  };

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, antialiased);
  PaintFills(painter, drawing, toView, style, toWorld.mapRect(QRectF(area)));
  painter.setBrush(Qt::NoBrush);
  // Points, circles and readable texts are painted as they come, one over another, in the order a
  // visit of the whole view meets them: an area (a band, what a pan uncovered) paints those it
  // holds in that order too, and so shows the pixels the whole view does.
  int viewColumn = 0, viewRow = 0, lastColumn = 0, lastRow = 0;
  CellRange(viewWorld, viewColumn, viewRow, lastColumn, lastRow);
  std::vector<FrameMemory::Shape>& shapes = memory.shapes;
  shapes.clear();
  for (const std::size_t index : visible) {
    const cad::Entity& entity = entities[index];
    if (!cad::LayerShown(drawing.LayerOf(entity))) continue;  // off or frozen
    const QRectF& box = boxes_[index];
    const auto* line = std::get_if<cad::Line>(&entity.shape);
    const auto* text = std::get_if<cad::Text>(&entity.shape);
    const bool point = line != nullptr && line->start == line->end;
    // What is smaller than a pixel is not drawn (a point stands as a small cross).
    if (!point && std::max(box.width(), box.height()) * pixelsPerUnit < 0.5) continue;
    if (point || std::holds_alternative<cad::Circle>(entity.shape) ||
        (text != nullptr && text->height * pixelsPerUnit >= 4)) {
      int column, row, unused;
      CellRange(box, column, row, unused, unused);
      shapes.push_back({std::max(row, viewRow), std::max(column, viewColumn), index});
    } else if (line != nullptr) {
      batchOf(entity).emplace_back(toView.map(P(line->start)), toView.map(P(line->end)));
    } else if (const auto* arc = std::get_if<cad::Arc>(&entity.shape)) {
      AddArcChords(*arc, toView, pixelsPerUnit, batchOf(entity));
    } else if (text != nullptr) {
      AddTextBaseline(*text, toView, batchOf(entity));  // too small to read
    }
  }
  std::sort(shapes.begin(), shapes.end());
  for (const FrameMemory::Shape& shape : shapes) {
    const cad::Entity& entity = entities[shape.entity];
    PaintShape(painter, entity, toView, pixelsPerUnit, penOf(entity));
  }
  for (std::size_t layer = 0; layer < layerCount; ++layer) {
    if (!lines[layer].empty()) DrawBatch(painter, *pens[layer], lines[layer], area);
  }
  painter.restore();
}

}  // namespace kobaru::gui
