#include "gui/sketch_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>

#include "cad/extents.h"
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
  view.reserve(marks.size());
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

// A green dimension line from its low end to its high end, with round markers at both, and its
// label on a black ground where the sketch's layout put it, turned with the line where it runs up.
void PaintMark(QPainter& painter, const SketchMarkPlace& place, const QString& label, bool horizontal, bool broken,
               const QFont& font) {
  const QPointF low(place.lowX, place.lowY), high(place.highX, place.highY);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(kSketchGreen, 1));
  painter.drawLine(low, high);
  painter.setBrush(kSketchGreen);
  painter.drawEllipse(low, 1.8, 1.8);
  painter.drawEllipse(high, 1.8, 1.8);
  if (broken) PaintBreak(painter, low + (high - low) * 0.2, horizontal);
  painter.setFont(font);
  const SketchRect& box = place.label;
  const QSizeF flat = horizontal ? QSizeF(box.Width(), box.Height()) : QSizeF(box.Height(), box.Width());
  const QRectF text(-flat.width() / 2, -flat.height() / 2, flat.width(), flat.height());
  painter.translate((box.left + box.right) / 2, (box.top + box.bottom) / 2);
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
  const QFont font = DesignFont(kProportionalGothic, 7.5, true);
  const QFontMetricsF metrics(font);
  std::vector<SketchLabelSize> labels;
  for (const Mark& mark : marks_) labels.push_back({metrics.horizontalAdvance(mark.label) + 4, metrics.height()});
  const cad::Extents extents = cad::DrawingExtents(drawing);
  std::optional<SketchWorldBox> figure;
  if (!extents.empty) figure = SketchWorldBox{extents.min.x, extents.min.y, extents.max.x, extents.max.y};
  const SketchRect area{0, 0, static_cast<double>(width()), static_cast<double>(height())};
  const SketchLayout layout = LayOutSketch(shownMarks_, figure, area, 1, labels);
  const QTransform toView(layout.scale, 0, 0, -layout.scale, layout.viewX - layout.worldX * layout.scale,
                          layout.viewY + layout.worldY * layout.scale);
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
  for (std::size_t i = 0; i < marks_.size(); ++i) {
    PaintMark(painter, layout.marks[i], marks_[i].label, IsHorizontalMark(marks_[i].side), marks_[i].broken, font);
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
