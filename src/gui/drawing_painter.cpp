#include "gui/drawing_painter.h"

#include "cad/aci_color.h"
#include "cad/extents.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainterPath>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <type_traits>
#include <variant>

namespace kobaru::gui {
namespace {

QPointF P(const cad::Point& p) { return {p.x, p.y}; }

// The counter-clockwise sweep of an arc in degrees, in (0, 360].
double Sweep(const cad::Arc& arc) {
  double sweep = std::fmod(arc.endAngle - arc.startAngle, 360.0);
  if (sweep <= 0) sweep += 360.0;
  return sweep;
}

// A text's glyphs in the sheet's font at a pixel size, as a layout places them, and the width
// the font gives it.
struct ShapedText {
  QList<QGlyphRun> runs;
  double ascent = 0;
  double width = 0;
};

// Texts shaped once for each pixel size they are shown at: a crowded view shows many texts, and
// shaping costs more than drawing.
const ShapedText& ShapedTextOf(const std::string& value, int pixelSize) {
  struct SizedFont {
    QFont font;
    QFontMetricsF metrics;
  };
  static thread_local std::map<int, SizedFont> fonts;
  static thread_local std::map<std::pair<int, std::string>, ShapedText> shaped;
  auto key = std::make_pair(pixelSize, value);
  if (const auto found = shaped.find(key); found != shaped.end()) return found->second;
  auto font = fonts.find(pixelSize);
  if (font == fonts.end()) {
    if (fonts.size() > 256) fonts.clear();
    QFont made(QStringLiteral("IPAGothic"));
    made.setPixelSize(pixelSize);
    font = fonts.emplace(pixelSize, SizedFont{made, QFontMetricsF(made)}).first;
  }
  if (shaped.size() > 20000) shaped.clear();
  const QString text = QString::fromStdString(value);
  QTextLayout layout(text, font->second.font);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  ShapedText made;
  made.runs = layout.glyphRuns();
  made.ascent = line.isValid() ? line.ascent() : 0;
  made.width = font->second.metrics.horizontalAdvance(text);
  return shaped.emplace(std::move(key), std::move(made)).first->second;
}

}  // namespace

QPen PenOf(const EntityStyle& style) {
  QPen pen(style.color, style.width > 0 ? style.width : 1);
  pen.setCosmetic(style.width <= 0);
  pen.setCapStyle(Qt::FlatCap);
  if (style.dashed && !style.dashes.isEmpty()) {
    pen.setDashPattern(style.dashes);
  } else if (style.dashed) {
    pen.setStyle(Qt::DashDotLine);
  }
  return pen;
}

void PaintText(QPainter& painter, const cad::Text& text, const QTransform& toView) {
  // Placed as the CAD places the justification: the share of the width before the point along
  // the baseline, and the baseline's rise above the point, both in the text's own direction.
  const double pixelsPerUnit = std::sqrt(std::abs(toView.determinant()));
  const double heightPx = text.height * pixelsPerUnit;
  if (heightPx < 1 || text.value.empty()) return;
  const int pixelSize = std::max(1, static_cast<int>(std::lround(heightPx)));
  const ShapedText& shaped = ShapedTextOf(text.value, pixelSize);
  double width = 0;
  cad::TextBaselineStart(text, width);
  const double shownWidth = shaped.width;
  const double share = cad::TextShareBefore(text.align);
  const double rise = cad::TextBaselineRise(text.align, text.height) * pixelsPerUnit;
  const QPointF at = toView.map(P(text.point));
  painter.save();
  painter.translate(at);
  painter.rotate(-text.rotation);
  // The font's own width is scaled to the width the CAD gives the text.
  if (shownWidth > 0 && width > 0) painter.scale(width * pixelsPerUnit / shownWidth, 1);
  // The glyphs are placed from the top of the line; its baseline is the text's.
  for (const QGlyphRun& run : shaped.runs)
    painter.drawGlyphRun(QPointF(-shownWidth * share, -rise - shaped.ascent), run);
  painter.restore();
}

QRectF Extents(const cad::Drawing& drawing) {
  const cad::Extents extents = cad::DrawingExtents(drawing);
  if (extents.empty) return {};
  return QRectF(QPointF(extents.min.x, extents.min.y), QPointF(extents.max.x, extents.max.y));
}

QTransform FitTransform(const QRectF& world, const QRectF& view, double margin) {
  const QRectF inner = view.adjusted(margin, margin, -margin, -margin);
  const double w = std::max(world.width(), 1e-9);
  const double h = std::max(world.height(), 1e-9);
  double scale = std::min(inner.width() / w, inner.height() / h);
  if (world.width() <= 1e-9 && world.height() <= 1e-9) scale = 1;
  QTransform t;
  t.translate(inner.center().x(), inner.center().y());
  t.scale(scale, -scale);
  t.translate(-world.center().x(), -world.center().y());
  return t;
}

QColor AciColor(int index) { return QColor::fromRgb(static_cast<QRgb>(cad::AciRgb(index))); }

QList<qreal> PenDashes(const std::vector<double>& pattern, const std::function<qreal(double)>& length,
                       qreal closingGap) {
  QList<qreal> dashes;
  qreal leadingGap = 0;
  for (double mark : pattern) {
    const bool gap = mark < 0;
    const qreal size = length(mark);
    if (gap == (dashes.size() % 2 == 1)) {
      dashes.push_back(size);
    } else if (dashes.isEmpty()) {
      leadingGap += size;  // a pattern that begins with a gap: the gap goes last
    } else {
      dashes.back() += size;  // two marks of one kind in a row are one
    }
  }
  if (dashes.isEmpty()) return leadingGap > 0 ? QList<qreal>{length(0), leadingGap} : dashes;  // gaps only: dots
  if (dashes.size() % 2 == 1)
    dashes.push_back(leadingGap > 0 ? leadingGap : closingGap);
  else if (leadingGap > 0)
    dashes.back() += leadingGap;
  return dashes;
}

namespace {

// A linetype's pattern as the screen shows it: its own dashes, dots and gaps in proportion, the
// longest dash or gap 12 pixels, whatever the zoom, so that each dashed layer looks like its
// linetype (DASHED, CENTER, HIDDEN, DOT …) as a CAD's layer list shows them. A dot is one pixel, a
// gap at least two. Made once per pattern (the sheet's bands are painted on several threads at
// once).
const QList<qreal>& ScreenDashes(const std::vector<double>& pattern) {
  static std::mutex mutex;
  static std::map<std::vector<double>, QList<qreal>> made;
  const std::lock_guard lock(mutex);
  const auto found = made.find(pattern);
  if (found != made.end()) return found->second;
  double longest = 0;
  for (double mark : pattern) longest = std::max(longest, std::fabs(mark));
  const double pixelsPerUnit = longest > 0 ? 12.0 / longest : 1;
  const auto pixels = [&](double mark) -> qreal {
    return mark < 0 ? std::max(2.0, -mark * pixelsPerUnit) : std::max(1.0, mark * pixelsPerUnit);
  };
  return made.emplace(pattern, PenDashes(pattern, pixels, 2)).first->second;
}

}  // namespace

EntityStyle LayerStyle(const cad::Drawing& drawing, const cad::Entity& entity) {
  const cad::Layer& layer = drawing.LayerOf(entity);
  const cad::Linetype* linetype = drawing.FindLinetype(layer.linetype);
  EntityStyle style;
  style.color = AciColor(layer.color);
  style.dashed = linetype != nullptr && !linetype->pattern.empty();
  if (style.dashed) style.dashes = ScreenDashes(linetype->pattern);
  return style;
}

void PaintFills(QPainter& painter, const cad::Drawing& drawing, const QTransform& toView, const StyleOf& style,
                const QRectF& worldArea) {
  if (drawing.fills().empty()) return;
  // A fill shows while an entity of its piece of the file is there (erasing them erases it).
  std::vector<bool> present;
  for (const cad::Entity& entity : drawing.entities()) {
    if (entity.source == 0) continue;
    if (present.size() <= entity.source) present.resize(entity.source + 1, false);
    present[entity.source] = true;
  }
  painter.save();
  painter.setPen(Qt::NoPen);
  for (const cad::Fill& fill : drawing.fills()) {
    if (fill.source != 0 && (fill.source >= present.size() || !present[fill.source])) continue;
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const auto& ring : fill.rings) {
      if (ring.empty()) continue;
      path.moveTo(P(ring.front()));
      for (std::size_t i = 1; i < ring.size(); ++i) path.lineTo(P(ring[i]));
      path.closeSubpath();
    }
    if (!worldArea.isNull() && !path.boundingRect().intersects(worldArea) && !path.boundingRect().isEmpty()) continue;
    const EntityStyle s = style(drawing, cad::Entity{fill.layer, cad::Line{}});
    painter.setBrush(s.color);
    painter.drawPath(toView.map(path));
  }
  painter.restore();
}

void PaintDrawing(QPainter& painter, const cad::Drawing& drawing, const QTransform& toView, const StyleOf& style) {
  PaintFills(painter, drawing, toView, style);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  const double pixelsPerUnit = std::sqrt(std::abs(toView.determinant()));
  for (const cad::Entity& entity : drawing.entities()) {
    const EntityStyle s = style(drawing, entity);
    const QPen pen = PenOf(s);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    std::visit(
        [&](const auto& shape) {
          using S = std::decay_t<decltype(shape)>;
          if constexpr (std::is_same_v<S, cad::Line>) {
            painter.drawLine(toView.map(P(shape.start)), toView.map(P(shape.end)));
          } else if constexpr (std::is_same_v<S, cad::Arc>) {
            // The view transform only scales and flips y, so angles seen on screen are the
            // world's, counter-clockwise.
            const QPointF c = toView.map(P(shape.center));
            const double r = shape.radius * pixelsPerUnit;
            const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
            QPainterPath path;
            path.arcMoveTo(box, shape.startAngle);
            path.arcTo(box, shape.startAngle, Sweep(shape));
            painter.drawPath(path);
          } else if constexpr (std::is_same_v<S, cad::Circle>) {
            const double r = shape.radius * pixelsPerUnit;
            painter.drawEllipse(toView.map(P(shape.center)), r, r);
          } else {
            PaintText(painter, shape, toView);
          }
        },
        entity.shape);
  }
  painter.restore();
}

void PaintCross(QPainter& painter, const QPointF& view, double half, const QColor& color) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(color, 1));
  painter.drawLine(view + QPointF(-half, -half), view + QPointF(half, half));
  painter.drawLine(view + QPointF(-half, half), view + QPointF(half, -half));
  painter.restore();
}

}  // namespace kobaru::gui
