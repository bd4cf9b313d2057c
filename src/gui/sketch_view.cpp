#include "gui/sketch_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>

#include "core/layers.h"
#include "core/number_read.h"
#include "core/number_text.h"
#include "dialogs/sketch_marks.h"
#include "gui/drawing_painter.h"
#include "gui/fonts.h"

namespace kobaru::gui {
namespace {

const QColor kGrey(160, 160, 160);
const QColor kBasePoint(255, 0, 255);

QColor ColorOf(SketchColor color) {
  switch (color) {
    case SketchColor::White: return QColor(255, 255, 255);
    case SketchColor::Red: return QColor(255, 0, 0);
    case SketchColor::Grey: return kGrey;
    case SketchColor::Yellow: return kSketchYellow;
  }
  return QColor(255, 255, 255);
}

LayerKey KeyOf(const cad::Drawing& drawing, const cad::Entity& entity) {
  return LayerKeyOfCadName(drawing.LayerOf(entity).name).value_or(LayerKey::Layer0);
}

// The shared model's marks as the view keeps them.
std::vector<SketchView::Mark> ViewMarks(const std::vector<SketchMark>& marks) {
  std::vector<SketchView::Mark> view;
  for (const SketchMark& mark : marks) {
    view.push_back({mark.side, mark.from, mark.to, QString::fromStdString(mark.label), mark.broken, mark.lane});
  }
  return view;
}

// A break in a dimension line that is not to scale: a small zigzag across it.
void PaintBreak(QPainter& painter, QPointF at, bool horizontal) {
  const QPointF along = horizontal ? QPointF(1, 0) : QPointF(0, 1);
  const QPointF across = horizontal ? QPointF(0, 1) : QPointF(1, 0);
  painter.setPen(QPen(Qt::black, 3));
  painter.drawLine(at - along * 4, at + along * 4);
  painter.setPen(QPen(kSketchGreen, 1));
  const QPolygonF zigzag({at - along * 4, at - along * 2 - across * 4, at + along * 2 + across * 4, at + along * 4});
  painter.drawPolyline(zigzag);
}

// A green dimension line from its low end to its high end (in the figure's x or y), with round
// markers at both and its label on a black ground in its middle, turned with the line where it
// runs up. A label longer than its line stands beyond the high end, or beyond the low end where
// another mark of a chain goes on from the high one.
void PaintMark(QPainter& painter, QPointF low, QPointF high, const QString& label, bool horizontal, bool broken,
               bool beyondLow, const QRectF& bounds) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(kSketchGreen, 1));
  painter.drawLine(low, high);
  painter.setBrush(kSketchGreen);
  painter.drawEllipse(low, 1.8, 1.8);
  painter.drawEllipse(high, 1.8, 1.8);
  if (broken) PaintBreak(painter, low + (high - low) * 0.2, horizontal);
  const QFont font = DesignFont(kProportionalGothic, 7.5, true);
  painter.setFont(font);
  const QFontMetricsF metrics(font);
  const double width = metrics.horizontalAdvance(label) + 4;
  const QRectF text(-width / 2, -metrics.height() / 2, width, metrics.height());
  const QPointF line = high - low;
  const double span = std::hypot(line.x(), line.y());
  QPointF centre = (low + high) / 2;
  if (width + 6 > span) {
    // The unit vector from low to high on the screen (a zero line runs along its axis).
    const QPointF unit = span > 0 ? line / span : (horizontal ? QPointF(1, 0) : QPointF(0, -1));
    centre = beyondLow ? low - unit * (width / 2 + 3) : high + unit * (width / 2 + 3);
  }
  // The label stays inside the sketch.
  const QSizeF shown = horizontal ? text.size() : text.size().transposed();
  centre.setX(std::max(bounds.left() + shown.width() / 2, std::min(centre.x(), bounds.right() - shown.width() / 2)));
  centre.setY(std::max(bounds.top() + shown.height() / 2, std::min(centre.y(), bounds.bottom() - shown.height() / 2)));
  painter.translate(centre);
  if (!horizontal) painter.rotate(-90);
  painter.fillRect(text, Qt::black);
  painter.setPen(kSketchGreen);
  painter.drawText(text, Qt::AlignCenter, label);
  painter.restore();
}

}  // namespace

QString MarkValueText(double value) { return QString::fromStdString(SketchValueText(value)); }

SketchView::SketchView(const DialogSpec& dialog, std::size_t figure, QSize size, QWidget* parent)
    : QWidget(parent), dialog_(dialog), figure_(figure) {
  setObjectName(QString::fromStdString("sketch:" + dialog.figures.at(figure).slug));
  setFixedSize(size);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void SketchView::Update(const FieldTexts& fields) {
  // The preview puts every group on its own layer, whatever the layer option, so that each part
  // takes its sketch colour; it shows the figure unturned and within its limits.
  const SketchInput input = SketchInputOf(dialog_, figure_, fields);
  angle_ = input.angle;
  result_ = cad::DrawFigureOnNewDrawing(dialog_, figure_, input.texts, {}, false);
  drawn_ = result_.outcome.drawn;
  message_.clear();
  if (!drawn_ && result_.outcome.refusal) message_ = QString::fromUtf8(result_.outcome.refusal->what());
  shownMarks_ = SketchMarksOf(dialog_, figure_, fields, input);
  marks_ = ViewMarks(shownMarks_);
  update();
}

void SketchView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  if (!drawn_) {
    painter.setPen(kGrey);
    painter.setFont(DesignFont(kProportionalGothic, 9, true));
    painter.drawText(rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap, message_);
    return;
  }
  const cad::Drawing& drawing = result_.drawing;
  // The figure's extents with the base point in them, and the marks' spans along their sides.
  QRectF world = Extents(drawing);
  world = QRectF(QPointF(std::min(world.left(), 0.0), std::min(world.top(), 0.0)),
                 QPointF(std::max(world.right(), 0.0), std::max(world.bottom(), 0.0)));
  for (const Mark& mark : marks_) {
    const double low = std::min(mark.from, mark.to), high = std::max(mark.from, mark.to);
    if (IsHorizontalMark(mark.side)) {
      world.setLeft(std::min(world.left(), low));
      world.setRight(std::max(world.right(), high));
    } else {
      world.setTop(std::min(world.top(), low));
      world.setBottom(std::max(world.bottom(), high));
    }
  }
  const QRectF view =
      QRectF(rect()).adjusted(SketchSideMargin(shownMarks_, MarkSide::Left), SketchSideMargin(shownMarks_, MarkSide::Above),
                              -SketchSideMargin(shownMarks_, MarkSide::Right), -SketchSideMargin(shownMarks_, MarkSide::Below));
  const QTransform toView = FitTransform(world, view, 0);
  const std::vector<LayerColor>& colors = dialog_.figures.at(figure_).sketch.colors;
  PaintDrawing(painter, drawing, toView, [&colors](const cad::Drawing& d, const cad::Entity& entity) {
    // The layer table's sketch colour and dashes, unless the figure gives the layer its own colour.
    const LayerKey key = KeyOf(d, entity);
    const LayerLook look = LayerLookOf(key);
    QColor color = QColor::fromRgb(look.sketchRgb);
    for (const LayerColor& own : colors) {
      if (own.layer == key) color = ColorOf(own.color);
    }
    return EntityStyle{color, look.Dashed()};
  });

  // The figure's own box on the screen: the marks stand outside it.
  QRectF figureBox = toView.mapRect(Extents(drawing)).united(QRectF(toView.map(QPointF(0, 0)), QSizeF(0, 0)));
  for (std::size_t i = 0; i < marks_.size(); ++i) {
    const Mark& mark = marks_[i];
    const double offset = kSketchFirstLane + mark.lane * kSketchLane;
    const double low = std::min(mark.from, mark.to), high = std::max(mark.from, mark.to);
    const bool chained = MarkChainsOn(shownMarks_, shownMarks_[i]);
    if (IsHorizontalMark(mark.side)) {
      const double y = mark.side == MarkSide::Below ? figureBox.bottom() + offset : figureBox.top() - offset;
      PaintMark(painter, {toView.map(QPointF(low, 0)).x(), y}, {toView.map(QPointF(high, 0)).x(), y}, mark.label, true,
                mark.broken, chained, rect());
    } else {
      const double x = mark.side == MarkSide::Left ? figureBox.left() - offset : figureBox.right() + offset;
      PaintMark(painter, {x, toView.map(QPointF(0, low)).y()}, {x, toView.map(QPointF(0, high)).y()}, mark.label, false,
                mark.broken, chained, rect());
    }
  }
  const QPointF base = toView.map(QPointF(0, 0));
  if (angle_ != 0 && std::isfinite(angle_)) {
    // The angle the figure is drawn at: a short ray from the base point and its degrees.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(kLightOrange, 1));
    const double radians = angle_ * 3.14159265358979323846 / 180;
    painter.drawLine(base, base + QPointF(std::cos(radians), -std::sin(radians)) * 22);
    painter.setFont(DesignFont(kProportionalGothic, 7.5, true));
    painter.drawText(base + QPointF(6, 12), MarkValueText(angle_) + "°");
    painter.restore();
  }
  PaintCross(painter, base, 4, kBasePoint);
}

}  // namespace kobaru::gui
