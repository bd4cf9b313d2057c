#pragma once
#include <QImage>
#include <QPointF>
#include <QTransform>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "cad/drawing.h"
#include "gui/band_painter.h"
#include "gui/sheet_scene.h"
#include "gui/sheet_snaps.h"

namespace kobaru::gui {

// The drawing on a black ground, and the pointer's work on it. The wheel zooms about the
// pointer, a drag pans, a double click of the middle button fits the drawing. While a point is
// asked for, the pointer snaps (object snaps, then the grid) and keeps square to the last point
// when ortho is on; the snap is marked and the ghost of the figure to be placed follows it; a
// click gives the point. While objects are selected, a click takes the entity under the pointer
// and a drag a window (left to right: entities wholly inside; right to left: entities it meets).
// While nothing is asked for, a click picks the entity under it, a double click opens it and a
// right click asks for the menu of what can be done.
class SheetCanvas : public QWidget {
  Q_OBJECT
 public:
  enum class Mode { Idle, Point, Select };

  SheetCanvas(const cad::Drawing& drawing, QWidget* parent);

  // The view. The first view shows about 20 m × 15 m of the world, the origin near its lower
  // left corner.
  void ShowStartView();
  void Fit();  // the drawing's extents (the start view when nothing is drawn)
  void Zoom(double factor, QPointF about);
  void Pan(QPointF delta);  // in pixels
  void ShowWorld(const QRectF& world);
  // Brings a world rectangle that lies wholly outside the view into it (moved, zoomed out when
  // needed); one that shows at least in part leaves the view as it is.
  void EnsureVisible(const QRectF& world);
  QRectF VisibleWorld() const;
  QPointF ToWorld(QPointF view) const { return toView_.inverted().map(view); }
  QPointF ToView(const cad::Point& world) const { return toView_.map(QPointF(world.x, world.y)); }
  const QTransform& toView() const { return toView_; }

  // The drawing's entities changed: the scene is built again before the next paint or pick.
  void DrawingChanged();
  const SheetScene& scene() const;

  void SetMode(Mode mode);
  Mode mode() const { return mode_; }
  // The point the figure or line comes from: ortho and the perpendicular snap refer to it.
  void SetFromPoint(const cad::Point& from) { from_ = from; }
  // The figure to be placed, drawn at the base point 0,0; it follows the pointer until cleared.
  void SetGhost(std::optional<cad::Drawing> ghost);
  // Entities shown as selected.
  void SetHighlighted(std::vector<std::size_t> entities);

  SnapModes& snaps() { return snaps_; }
  bool grid() const { return grid_; }
  bool gridSnap() const { return gridSnap_; }
  bool ortho() const { return ortho_; }
  double gridStep() const { return gridStep_; }
  void SetGrid(bool on);
  void SetGridSnap(bool on);
  void SetOrtho(bool on);
  void SetGridStep(double step);

  // Where a pointer at a view position puts the point (snaps, grid, ortho), and the snap that
  // found it.
  cad::Point PointerPoint(QPointF view, std::optional<Snap>* snap = nullptr) const;
  // The entity nearest to a view position within the pick box, when there is one.
  std::optional<std::size_t> EntityAt(QPointF view) const;
  // The entities a window between two view points selects.
  std::vector<std::size_t> EntitiesInWindow(QPointF from, QPointF to) const;

  // The pick box and snap aperture, in pixels.
  static constexpr double kAperture = 10;

  // How many threads paint a crowded view anew, each its own band of the picture (at first one
  // for each processor, up to four); one paints it in a single pass.
  void SetPaintThreads(int threads);
  int paintThreads() const { return bandPainter_->bands(); }

 signals:
  void pointPicked(double x, double y);
  void entitiesPicked(std::vector<std::size_t> entities);
  // A click on no entity while nothing is asked for (it clears the selection).
  void nothingPicked();
  // A double click on an entity (its figure opens in its dialog).
  void entityActivated(std::size_t entity);
  // A right click: where (global), and the entity under the pointer, if any.
  void contextMenuAsked(QPoint global, std::optional<std::size_t> entity);
  void pointerMoved(double x, double y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  cad::Point FindPointerPoint(QPointF view, std::optional<Snap>* snap) const;
  void PaintDrawingLayer(QPainter& painter, const QRect& area, SheetScene::FrameMemory& memory) const;
  void PaintGrid(QPainter& painter, const QRect& area) const;
  std::optional<QPoint> PanFromPicture() const;
  void PaintSnapMarker(QPainter& painter, const Snap& snap) const;
  void PaintGhost(QPainter& painter, const cad::Point& at) const;

  // The last pointer point found, for the view position, view, drawing and aids it was found
  // with: a frame and the move before it ask for the same.
  struct PointerKey {
    QPointF view;
    QTransform toView;
    std::size_t generation = 0;
    SnapModes snaps;
    bool ortho = false, gridSnap = false;
    double gridStep = 0;
    cad::Point from;
    bool operator==(const PointerKey&) const = default;
  };
  PointerKey KeyFor(QPointF view) const;
  mutable std::optional<std::pair<PointerKey, std::pair<cad::Point, std::optional<Snap>>>> pointerCache_;
  std::size_t generation_ = 0;

  const cad::Drawing& drawing_;
  mutable SheetScene scene_;
  mutable bool sceneDirty_ = true;
  // The drawing as painted for the view `pictureView_`.
  QImage picture_;
  QTransform pictureView_;
  bool pictureDirty_ = true;
  bool pictureAntialiased_ = false;
  std::unique_ptr<BandPainter> bandPainter_;
  // What each band's painting collects, kept from frame to frame.
  std::vector<SheetScene::FrameMemory> frameMemories_;
  QTransform toView_;
  bool viewSet_ = false;
  Mode mode_ = Mode::Idle;
  cad::Point from_;
  std::optional<cad::Drawing> ghost_;
  std::vector<std::size_t> highlighted_;
  SnapModes snaps_;
  bool grid_ = false, gridSnap_ = false, ortho_ = false;
  double gridStep_ = 100;
  bool dragging_ = false, pressed_ = false;
  QPointF press_, last_;
  std::optional<QPointF> mouse_;
};

}  // namespace kobaru::gui
