#include "gui/sketch_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <map>

#include "core/layers.h"
#include "core/number_text.h"
#include "gui/drawing_painter.h"
#include "gui/fonts.h"

namespace kobaru::gui {
namespace {

// The sketch colours: the fitting's frame red, outlines and wall faces white, centre and swing
// lines yellow, dotted and base lines grey.
QColor SketchColorOf(LayerKey key) {
  switch (key) {
    case LayerKey::LayerFittingSection: return QColor(255, 0, 0);
    case LayerKey::LayerSwingArrow:
    case LayerKey::LayerSwingChain: return kSketchYellow;
    case LayerKey::LayerFittingDotted:
    case LayerKey::LayerWallBase:
    case LayerKey::LayerMetalwork: return QColor(160, 160, 160);
    default: return QColor(255, 255, 255);
  }
}

EntityStyle SketchStyle(const cad::Drawing& drawing, const cad::Entity& entity) {
  static const std::map<std::string, LayerKey> keys = [] {
    std::map<std::string, LayerKey> byName;
    for (LayerKey key : AllLayerKeys()) byName.emplace(CadLayerName(LayerText(key)), key);
    return byName;
  }();
  const auto found = keys.find(drawing.LayerOf(entity).name);
  const LayerKey key = found == keys.end() ? LayerKey::Layer0 : found->second;
  return {SketchColorOf(key), key == LayerKey::LayerSwingChain || key == LayerKey::LayerFittingDotted};
}

// A green dimension line between two view points with round markers at its ends and the
// length written beside its middle.
void PaintDimension(QPainter& painter, QPointF a, QPointF b, double length, bool vertical) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(kSketchGreen, 1));
  painter.drawLine(a, b);
  painter.setBrush(kSketchGreen);
  painter.drawEllipse(a, 2, 2);
  painter.drawEllipse(b, 2, 2);
  painter.setFont(DesignFont(kProportionalGothic, 7.5, false));
  const QString text = QString::fromStdString(NumberText(length));
  const QPointF mid = (a + b) / 2;
  if (vertical) {
    painter.translate(mid + QPointF(-4, 0));
    painter.rotate(-90);
    painter.drawText(QRectF(-60, -14, 120, 14), Qt::AlignCenter, text);
  } else {
    painter.drawText(QRectF(mid.x() - 60, mid.y() + 2, 120, 14), Qt::AlignCenter, text);
  }
  painter.restore();
}

}  // namespace

SketchView::SketchView(const DialogSpec& dialog, std::size_t figure, QSize size, QWidget* parent)
    : QWidget(parent), dialog_(dialog), figure_(figure) {
  setObjectName(QString::fromStdString("sketch:" + dialog.figures.at(figure).slug));
  setFixedSize(size);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void SketchView::Update(const FieldTexts& fields) {
  // The preview puts every group on its own layer, whatever the layer option, so that each part
  // takes its sketch colour.
  FieldTexts texts = fields;
  texts.Set(LayerChoiceControl(dialog_), "1");
  result_ = cad::DrawFigureOnNewDrawing(dialog_, figure_, texts, {}, false);
  drawn_ = result_.outcome.drawn;
  message_.clear();
  if (!drawn_ && result_.outcome.refusal) {
    message_ = QString::fromUtf8(result_.outcome.refusal->what());
  }
  update();
}

void SketchView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  if (!drawn_) {
    painter.setPen(QColor(160, 160, 160));
    painter.setFont(DesignFont(kProportionalGothic, 9, true));
    painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, message_);
    return;
  }
  const cad::Drawing& drawing = result_.drawing;
  // The figure's extents with the base point in them.
  QRectF world = Extents(drawing);
  world = QRectF(QPointF(std::min(world.left(), 0.0), std::min(world.top(), 0.0)),
                 QPointF(std::max(world.right(), 0.0), std::max(world.bottom(), 0.0)));
  const QTransform toView = FitTransform(world, QRectF(rect()), 26);
  PaintDrawing(painter, drawing, toView, SketchStyle);

  // The overall sizes, under and to the left of the figure.
  const QRectF box = toView.mapRect(world);
  if (world.width() > 1e-9) {
    const double y = box.bottom() + 9;
    PaintDimension(painter, {box.left(), y}, {box.right(), y}, world.width(), false);
  }
  if (world.height() > 1e-9) {
    const double x = box.left() - 9;
    PaintDimension(painter, {x, box.bottom()}, {x, box.top()}, world.height(), true);
  }
  PaintCross(painter, toView.map(QPointF(0, 0)), 4, QColor(255, 0, 255));
}

}  // namespace kobaru::gui
