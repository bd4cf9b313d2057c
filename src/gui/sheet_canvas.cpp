#include "gui/sheet_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QThread>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "cad/layer_states.h"
#include "gui/drawing_painter.h"

namespace kobaru::gui {
namespace {

const QRectF kStartWorld(-1000, -1000, 20000, 15000);

// Moves the pixels of an image of 32-bit pixels by a shift; what moves in from outside is left
// as it was, to be painted anew.
void ShiftPixels(QImage& image, QPoint shift) {
  const int width = image.width(), height = image.height();
  const int columns = width - std::abs(shift.x());
  if (columns <= 0 || std::abs(shift.y()) >= height) return;
  const int fromX = std::max(0, -shift.x()), toX = std::max(0, shift.x());
  const auto move = [&](int y) {
    uchar* row = image.scanLine(y + shift.y());
    const uchar* from = image.constScanLine(y);
    std::memmove(row + static_cast<std::ptrdiff_t>(toX) * 4, from + static_cast<std::ptrdiff_t>(fromX) * 4,
                 static_cast<std::size_t>(columns) * 4);
  };
  // Rows are taken before they are written over: from the far side of the move.
  if (shift.y() > 0) {
    for (int y = height - 1 - shift.y(); y >= 0; --y) move(y);
  } else {
    for (int y = -shift.y(); y < height; ++y) move(y);
  }
}

// What a pan by a shift uncovers of a view: a band at the side it moves from, and one at the
// top or bottom, each at most once.
std::vector<QRect> Uncovered(const QRect& view, QPoint shift) {
  std::vector<QRect> bands;
  if (shift.x() > 0) bands.emplace_back(view.left(), view.top(), shift.x(), view.height());
  if (shift.x() < 0) bands.emplace_back(view.right() + 1 + shift.x(), view.top(), -shift.x(), view.height());
  // The rows, less the band already taken.
  const int left = shift.x() > 0 ? view.left() + shift.x() : view.left();
  const int width = view.width() - std::abs(shift.x());
  if (shift.y() > 0) bands.emplace_back(left, view.top(), width, shift.y());
  if (shift.y() < 0) bands.emplace_back(left, view.bottom() + 1 + shift.y(), width, -shift.y());
  return bands;
}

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
  SetPaintThreads(std::clamp(QThread::idealThreadCount(), 1, 4));
}

void SheetCanvas::SetPaintThreads(int threads) {
  bandPainter_ = std::make_unique<BandPainter>(threads);
  frameMemories_.resize(static_cast<std::size_t>(bandPainter_->bands()));
  pictureDirty_ = true;
  update();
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
  if (world.isNull()) return;
  // A figure that shows at least in part leaves the view where the user was looking, as a CAD
  // does; only one wholly outside it is brought in. (Edges count: a line along the view's edge
  // is in it.)
  const bool touches = world.left() <= visible.right() && visible.left() <= world.right() &&
                       world.top() <= visible.bottom() && visible.top() <= world.bottom();
  if (touches) return;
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
  if (snaps_.enabled) {
    // Hidden layers give no snap; locked ones do, as in a CAD.
    std::vector<std::size_t> near = scene().Query(box);
    std::erase_if(near, [&](std::size_t i) { return !cad::LayerShown(drawing_.LayerOf(drawing_.entities()[i])); });
    snap = FindSnap(drawing_, near, point, aperture, snaps_, from_);
  }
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
    if (!cad::EntityPickable(drawing_, drawing_.entities()[index])) continue;  // hidden or locked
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
  std::erase_if(found, [&](std::size_t i) { return !cad::EntityPickable(drawing_, drawing_.entities()[i]); });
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

void SheetCanvas::PaintGrid(QPainter& painter, const QRect& area) const {
  const double pixelsPerUnit = std::sqrt(std::abs(toView_.determinant()));
  double step = gridStep_;
  // Too close to be seen: every tenth line only, as far as needed.
  while (step * pixelsPerUnit < 8) step *= 10;
  const QRectF world = toView_.inverted().mapRect(QRectF(area).adjusted(-1, -1, 1, 1));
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
    case SnapKind::Insertion:
      painter.drawRect(QRectF(c.x() - h, c.y() - h, h, h));
      painter.drawRect(QRectF(c.x(), c.y(), h, h));
      break;
    case SnapKind::Node:
      painter.drawEllipse(c, h, h);
      painter.drawLine(c + QPointF(-h * 0.7, -h * 0.7), c + QPointF(h * 0.7, h * 0.7));
      painter.drawLine(c + QPointF(-h * 0.7, h * 0.7), c + QPointF(h * 0.7, -h * 0.7));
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
// in which only the pointer, the snap marker or the ghost move show the kept picture. Only the
// area given is painted (the whole picture, or what a pan uncovered).
void SheetCanvas::PaintDrawingLayer(QPainter& painter, const QRect& area, SheetScene::FrameMemory& memory) const {
  painter.save();
  if (area != rect()) painter.setClipRect(area);
  painter.fillRect(area, Qt::black);
  if (grid_) PaintGrid(painter, area);
  // The world axes through the origin, faint.
  painter.setPen(QColor(40, 40, 60));
  const QPointF origin = toView_.map(QPointF(0, 0));
  painter.drawLine(QPointF(origin.x(), 0), QPointF(origin.x(), height()));
  painter.drawLine(QPointF(0, origin.y()), QPointF(width(), origin.y()));
  scene().Paint(painter, drawing_, toView_, area, rect(), pictureAntialiased_, LayerStyle, memory);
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
  painter.restore();
}

// The whole pixels a view is moved by from the kept picture's view, when it is moved so and by
// less than the picture's size; none when it is zoomed or turned.
std::optional<QPoint> SheetCanvas::PanFromPicture() const {
  if (toView_.m11() != pictureView_.m11() || toView_.m12() != pictureView_.m12() ||
      toView_.m21() != pictureView_.m21() || toView_.m22() != pictureView_.m22() || picture_.devicePixelRatio() != 1) {
    return std::nullopt;
  }
  const double dx = toView_.dx() - pictureView_.dx(), dy = toView_.dy() - pictureView_.dy();
  const QPoint shift(static_cast<int>(std::lround(dx)), static_cast<int>(std::lround(dy)));
  if (std::abs(dx - shift.x()) > 1e-6 || std::abs(dy - shift.y()) > 1e-6) return std::nullopt;
  if (std::abs(shift.x()) >= picture_.width() || std::abs(shift.y()) >= picture_.height()) return std::nullopt;
  return shift;
}

void SheetCanvas::paintEvent(QPaintEvent*) {
  const qreal ratio = devicePixelRatioF();
  const QSize pixels = (QSizeF(size()) * ratio).toSize();
  const bool resized = picture_.size() != pixels || picture_.devicePixelRatio() != ratio;
  if (resized) {
    picture_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    picture_.setDevicePixelRatio(ratio);
  }
  if (resized || pictureDirty_ || pictureView_ != toView_) {
    // A pan over a crowded view keeps what is still in view, moved, and paints only what it
    // uncovered; anything else paints the whole picture. (Antialiased lines, and the dashes of
    // a selection, cut at the edge of what is painted would not meet their kept parts exactly; a
    // view painted antialiased holds few entities and is quick to paint whole.)
    const bool antialiased = scene().Antialiased(toView_, QRectF(rect()));
    const bool keep = !resized && !pictureDirty_ && !antialiased && !pictureAntialiased_ && highlighted_.empty();
    const std::optional<QPoint> pan = keep ? PanFromPicture() : std::nullopt;
    pictureAntialiased_ = antialiased;
    // A crowded view painted whole is painted in bands, on as many threads; each band is painted
    // as the area a pan uncovers is, and shows what one pass would.
    const bool inBands = !pan && !antialiased && highlighted_.empty() && ratio == 1 && bandPainter_->bands() > 1;
    if (pan) {
      QPainter layer(&picture_);
      ShiftPixels(picture_, *pan);
      for (const QRect& uncovered : Uncovered(rect(), *pan)) PaintDrawingLayer(layer, uncovered, frameMemories_[0]);
    } else if (inBands) {
      toView_.type();  // the transform's kind worked out here, so that the bands only read it
      bandPainter_->Paint(picture_, [this](QPainter& layer, const QRect& band, int number) {
        PaintDrawingLayer(layer, band, frameMemories_[static_cast<std::size_t>(number)]);
      });
    } else {
      QPainter layer(&picture_);
      PaintDrawingLayer(layer, rect(), frameMemories_[0]);
    }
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
  if (event->button() == Qt::RightButton && !wasDragging) {
    emit contextMenuAsked(event->globalPosition().toPoint(), EntityAt(event->position()));
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  if (mode_ == Mode::Idle && !wasDragging) {
    if (const auto entity = EntityAt(event->position())) {
      emit entitiesPicked({*entity});
    } else {
      emit nothingPicked();
    }
    update();
  } else if (mode_ == Mode::Point && !wasDragging) {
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
  if (event->button() == Qt::LeftButton && mode_ == Mode::Idle) {
    if (const auto entity = EntityAt(event->position())) emit entityActivated(*entity);
  }
}

void SheetCanvas::leaveEvent(QEvent*) {
  mouse_.reset();
  update();
}

}  // namespace kobaru::gui
