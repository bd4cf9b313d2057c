#include "gui/sheet_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "gui/drawing_painter.h"

namespace kobaru::gui {
namespace {

const QRectF kStartWorld(-1000, -1000, 20000, 15000);

QColor Translucent(QColor color, int alpha) {
  color.setAlpha(alpha);
  return color;
}

}  // namespace

SheetCanvas::SheetCanvas(const cad::Drawing& drawing, QWidget* parent) : QWidget(parent), drawing_(drawing) {
  setObjectName("canvas");
  setMinimumSize(480, 320);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void SheetCanvas::ShowWorld(const QRectF& world) {
  toView_ = FitTransform(world, QRectF(rect()), 30);
  viewSet_ = true;
  update();
}

void SheetCanvas::ShowStartView() { ShowWorld(kStartWorld); }

void SheetCanvas::Fit() {
  const QRectF world = scene().extents();
  if (scene().size() == 0 || (world.width() <= 0 && world.height() <= 0)) {
    ShowStartView();
  } else {
    ShowWorld(world);
  }
}

void SheetCanvas::Zoom(double factor, QPointF about) {
  QTransform t;
  t.translate(about.x(), about.y());
  t.scale(factor, factor);
  t.translate(-about.x(), -about.y());
  toView_ = toView_ * t;
  update();
}

void SheetCanvas::Pan(QPointF delta) {
  QTransform t;
  t.translate(delta.x(), delta.y());
  toView_ = toView_ * t;
  update();
}

QRectF SheetCanvas::VisibleWorld() const { return toView_.inverted().mapRect(QRectF(rect())); }

void SheetCanvas::EnsureVisible(const QRectF& world) {
  const QRectF visible = VisibleWorld();
  if (world.isNull() || visible.contains(world)) return;
  if (world.width() <= visible.width() && world.height() <= visible.height()) {
    // The same scale, moved so that the figure stands in the middle.
    const QPointF shift = toView_.map(visible.center()) - toView_.map(world.center());
    QTransform t;
    t.translate(shift.x(), shift.y());
    toView_ = toView_ * t;
    update();
    return;
  }
  ShowWorld(world.united(visible));
}

void SheetCanvas::DrawingChanged() {
  ++generation_;
  sceneDirty_ = true;
  pictureDirty_ = true;
  update();
}

const SheetScene& SheetCanvas::scene() const {
  if (sceneDirty_) {
    scene_.Rebuild(drawing_);
    sceneDirty_ = false;
  }
  return scene_;
}

void SheetCanvas::SetMode(Mode mode) {
  mode_ = mode;
  setCursor(mode == Mode::Idle ? Qt::ArrowCursor : Qt::CrossCursor);
  update();
}

void SheetCanvas::SetGhost(std::optional<cad::Drawing> ghost) {
  ghost_ = std::move(ghost);
  update();
}

void SheetCanvas::SetHighlighted(std::vector<std::size_t> entities) {
  highlighted_ = std::move(entities);
  pictureDirty_ = true;
  update();
}

void SheetCanvas::SetGrid(bool on) {
  grid_ = on;
  pictureDirty_ = true;
  update();
}
void SheetCanvas::SetGridSnap(bool on) { gridSnap_ = on; }
void SheetCanvas::SetOrtho(bool on) { ortho_ = on; }
void SheetCanvas::SetGridStep(double step) {
  if (step > 0 && std::isfinite(step)) gridStep_ = step;
  pictureDirty_ = true;
  update();
}

SheetCanvas::PointerKey SheetCanvas::KeyFor(QPointF view) const {
  return {view, toView_, generation_, snaps_, ortho_, gridSnap_, gridStep_, from_};
}

cad::Point SheetCanvas::PointerPoint(QPointF view, std::optional<Snap>* snapFound) const {
  const PointerKey key = KeyFor(view);
  if (!pointerCache_ || !(pointerCache_->first == key)) {
    std::optional<Snap> snap;
    const cad::Point point = FindPointerPoint(view, &snap);
    pointerCache_.emplace(key, std::pair{point, snap});
  }
  if (snapFound != nullptr) *snapFound = pointerCache_->second.second;
  return pointerCache_->second.first;
}

cad::Point SheetCanvas::FindPointerPoint(QPointF view, std::optional<Snap>* snapFound) const {
  const QPointF world = ToWorld(view);
  cad::Point point{world.x(), world.y()};
  const double pixelsPerUnit = std::sqrt(std::abs(toView_.determinant()));
  const double aperture = kAperture / pixelsPerUnit;
  const QRectF box(world.x() - aperture, world.y() - aperture, 2 * aperture, 2 * aperture);
  std::optional<Snap> snap;
  if (snaps_.enabled) snap = FindSnap(drawing_, scene().Query(box), point, aperture, snaps_, from_);
  if (snapFound != nullptr) *snapFound = snap;
  // An object snap is exact; the grid and ortho shape only a free point.
  if (snap) return snap->point;
  if (ortho_) {
    // Square to the last point: the longer leg is kept.
    if (std::abs(point.x - from_.x) >= std::abs(point.y - from_.y)) {
      point.y = from_.y;
    } else {
      point.x = from_.x;
    }
  }
  if (gridSnap_) {
    const auto toGrid = [this](double v) { return std::round(v / gridStep_) * gridStep_ + 0.0; };
    if (!ortho_ || point.y != from_.y) point.y = toGrid(point.y);
    if (!ortho_ || point.x != from_.x) point.x = toGrid(point.x);
  }
  return point;
}

std::optional<std::size_t> SheetCanvas::EntityAt(QPointF view) const {
  const double pixelsPerUnit = std::sqrt(std::abs(toView_.determinant()));
  const double aperture = kAperture / pixelsPerUnit;
  const QPointF world = ToWorld(view);
  const QRectF box(world.x() - aperture, world.y() - aperture, 2 * aperture, 2 * aperture);
  // The nearest point of each candidate, as the Nearest snap finds it; texts by their box.
  SnapModes nearest;
  nearest.on.fill(false);
  nearest.on[static_cast<std::size_t>(SnapKind::Nearest)] = true;
  std::optional<std::size_t> best;
  double bestDistance = aperture;
  for (const std::size_t index : scene().Query(box)) {
    double distance = bestDistance;
    if (std::holds_alternative<cad::Text>(drawing_.entities()[index].shape)) {
      if (scene().BoxOf(index).contains(world)) distance = 0;
    } else if (auto snap = FindSnap(drawing_, {index}, {world.x(), world.y()}, aperture, nearest, from_)) {
      distance = std::hypot(snap->point.x - world.x(), snap->point.y - world.y());
    } else {
      continue;
    }
    if (distance <= bestDistance) {
      best = index;
      bestDistance = distance;
    }
  }
  return best;
}

std::vector<std::size_t> SheetCanvas::EntitiesInWindow(QPointF from, QPointF to) const {
  const QRectF world = QRectF(ToWorld(from), ToWorld(to)).normalized();
  const bool crossing = to.x() < from.x();
  std::vector<std::size_t> found = scene().Query(world);
  if (!crossing) {
    std::erase_if(found, [&](std::size_t i) {
      const QRectF& b = scene().BoxOf(i);
      return !(world.left() <= b.left() && b.right() <= world.right() && world.top() <= b.top() &&
               b.bottom() <= world.bottom());
    });
  }
  return found;
}

void SheetCanvas::resizeEvent(QResizeEvent*) {
  if (!viewSet_) ShowStartView();
}

void SheetCanvas::PaintGrid(QPainter& painter) const {
  const double pixelsPerUnit = std::sqrt(std::abs(toView_.determinant()));
  double step = gridStep_;
  // Too close to be seen: every tenth line only, as far as needed.
  while (step * pixelsPerUnit < 8) step *= 10;
  const QRectF world = VisibleWorld();
  painter.save();
  painter.setPen(QPen(QColor(70, 70, 90), 1));
  for (double x = std::floor(world.left() / step) * step; x <= world.right(); x += step) {
    for (double y = std::floor(world.top() / step) * step; y <= world.bottom(); y += step) {
      painter.drawPoint(toView_.map(QPointF(x, y)));
    }
  }
  painter.restore();
}

void SheetCanvas::PaintSnapMarker(QPainter& painter, const Snap& snap) const {
  const QPointF c = ToView(snap.point);
  const double h = 6;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(QColor(255, 220, 0), 2));
  painter.setBrush(Qt::NoBrush);
  switch (snap.kind) {
    case SnapKind::Endpoint: painter.drawRect(QRectF(c.x() - h, c.y() - h, 2 * h, 2 * h)); break;
    case SnapKind::Midpoint:
      painter.drawPolygon(QPolygonF({c + QPointF(0, -h), c + QPointF(h, h), c + QPointF(-h, h)}));
      break;
    case SnapKind::Intersection:
      painter.drawLine(c + QPointF(-h, -h), c + QPointF(h, h));
      painter.drawLine(c + QPointF(-h, h), c + QPointF(h, -h));
      break;
    case SnapKind::Centre: painter.drawEllipse(c, h, h); break;
    case SnapKind::Perpendicular:
      painter.drawPolyline(QPolygonF({c + QPointF(-h, -h), c + QPointF(-h, h), c + QPointF(h, h)}));
      painter.drawPolyline(QPolygonF({c + QPointF(-h, 0), c + QPointF(0, 0), c + QPointF(0, h)}));
      break;
    case SnapKind::Nearest:
      painter.drawPolygon(QPolygonF({c + QPointF(-h, -h), c + QPointF(h, -h), c + QPointF(-h, h), c + QPointF(h, h)}));
      break;
  }
  painter.setPen(QColor(255, 220, 0));
  painter.drawText(c + QPointF(h + 4, -h - 2), QString::fromUtf8(SnapName(snap.kind)));
  painter.restore();
}

void SheetCanvas::PaintGhost(QPainter& painter, const cad::Point& at) const {
  QTransform moved;
  moved.translate(at.x, at.y);
  const StyleOf faint = [](const cad::Drawing& d, const cad::Entity& e) {
    EntityStyle style = LayerStyle(d, e);
    style.color = Translucent(style.color, 140);
    return style;
  };
  PaintDrawing(painter, *ghost_, moved * toView_, faint);
}

// The drawing, its ground, grid and selection, painted once for a view and kept: the frames
// in which only the pointer, the snap marker or the ghost move show the kept picture.
void SheetCanvas::PaintDrawingLayer(QPainter& painter) const {
  painter.fillRect(rect(), Qt::black);
  if (grid_) PaintGrid(painter);
  // The world axes through the origin, faint.
  painter.setPen(QColor(40, 40, 60));
  const QPointF origin = toView_.map(QPointF(0, 0));
  painter.drawLine(QPointF(origin.x(), 0), QPointF(origin.x(), height()));
  painter.drawLine(QPointF(0, origin.y()), QPointF(width(), origin.y()));
  scene().Paint(painter, drawing_, toView_, QRectF(rect()), LayerStyle);
  if (!highlighted_.empty()) {
    cad::Drawing selected;
    const StyleOf marked = [](const cad::Drawing&, const cad::Entity&) {
      EntityStyle style;
      style.color = QColor(80, 160, 255);
      style.dashed = true;
      return style;
    };
    for (const std::size_t i : highlighted_) {
      if (i < drawing_.entities().size()) selected.Add(cad::Entity{0, drawing_.entities()[i].shape});
    }
    PaintDrawing(painter, selected, toView_, marked);
  }
}

void SheetCanvas::paintEvent(QPaintEvent*) {
  const qreal ratio = devicePixelRatioF();
  const QSize pixels = (QSizeF(size()) * ratio).toSize();
  if (pictureDirty_ || pictureView_ != toView_ || picture_.size() != pixels) {
    picture_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    picture_.setDevicePixelRatio(ratio);
    QPainter layer(&picture_);
    PaintDrawingLayer(layer);
    pictureView_ = toView_;
    pictureDirty_ = false;
  }
  QPainter painter(this);
  painter.drawImage(QPointF(0, 0), picture_);
  PaintCross(painter, ToView(drawing_.lastPoint()), 4, QColor(0, 200, 255));
  if (!mouse_) return;
  if (mode_ == Mode::Select && pressed_ && dragging_) {
    const bool crossing = mouse_->x() < press_.x();
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1, crossing ? Qt::DashLine : Qt::SolidLine));
    painter.setBrush(crossing ? QColor(0, 160, 0, 50) : QColor(0, 80, 200, 50));
    painter.drawRect(QRectF(press_, *mouse_));
  }
  if (mode_ != Mode::Point) return;
  std::optional<Snap> snap;
  const cad::Point at = PointerPoint(*mouse_, &snap);
  if (ghost_) PaintGhost(painter, at);
  const QPointF p = ToView(at);
  painter.setPen(QPen(QColor(255, 255, 255, 160), 1, Qt::DotLine));
  painter.drawLine(QPointF(p.x(), 0), QPointF(p.x(), height()));
  painter.drawLine(QPointF(0, p.y()), QPointF(width(), p.y()));
  if (snap) PaintSnapMarker(painter, *snap);
}

void SheetCanvas::wheelEvent(QWheelEvent* event) { Zoom(std::pow(1.0015, event->angleDelta().y()), event->position()); }

void SheetCanvas::mousePressEvent(QMouseEvent* event) {
  press_ = event->position();
  last_ = press_;
  pressed_ = true;
  dragging_ = false;
}

void SheetCanvas::mouseMoveEvent(QMouseEvent* event) {
  mouse_ = event->position();
  if (event->buttons() & (Qt::LeftButton | Qt::MiddleButton)) {
    if (dragging_ || std::hypot(mouse_->x() - press_.x(), mouse_->y() - press_.y()) > 4) dragging_ = true;
    // In selection, a left drag draws the window; otherwise it pans.
    const bool panning = (event->buttons() & Qt::MiddleButton) || mode_ != Mode::Select;
    if (dragging_ && panning) Pan(event->position() - last_);
    last_ = event->position();
  }
  const cad::Point at = mode_ == Mode::Point ? PointerPoint(*mouse_) : [&] {
    const QPointF w = ToWorld(*mouse_);
    return cad::Point{w.x(), w.y()};
  }();
  emit pointerMoved(at.x, at.y);
  update();
}

void SheetCanvas::mouseReleaseEvent(QMouseEvent* event) {
  const bool wasDragging = dragging_;
  pressed_ = false;
  dragging_ = false;
  if (event->button() != Qt::LeftButton) return;
  if (mode_ == Mode::Point && !wasDragging) {
    const cad::Point at = PointerPoint(event->position());
    emit pointPicked(at.x, at.y);
  } else if (mode_ == Mode::Select) {
    if (wasDragging) {
      emit entitiesPicked(EntitiesInWindow(press_, event->position()));
    } else if (const auto entity = EntityAt(event->position())) {
      emit entitiesPicked({*entity});
    }
    update();
  }
}

void SheetCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton) Fit();
}

void SheetCanvas::leaveEvent(QEvent*) {
  mouse_.reset();
  update();
}

}  // namespace kobaru::gui
