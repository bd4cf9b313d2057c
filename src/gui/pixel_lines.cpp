#include "gui/pixel_lines.h"

#include <QImage>
#include <QPaintDevice>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace kobaru::gui {
namespace {

// Cuts a line to a rectangle (Liang–Barsky); false when none of it lies inside.
bool ClipTo(QLineF& line, double left, double top, double right, double bottom) {
  const double dx = line.dx(), dy = line.dy();
  double t0 = 0, t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {line.x1() - left, right - line.x1(), line.y1() - top, bottom - line.y1()};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) return false;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  if (t1 < 1) line.setP2(QPointF(line.x1() + t1 * dx, line.y1() + t1 * dy));
  if (t0 > 0) line.setP1(QPointF(line.x1() + t0 * dx, line.y1() + t0 * dy));
  return true;
}

// std::lround and std::llround without the library call: half away from zero, exactly as they
// round, for values well within the integer's range (the fraction x - trunc(x) of a double is
// exact). A crowded view rounds four ends and a slope for each of tens of thousands of lines.
template <typename Integer>
Integer RoundHalfAway(double x) {
  auto whole = static_cast<Integer>(x);  // towards zero
  const double fraction = x - static_cast<double>(whole);
  if (fraction >= 0.5) ++whole;
  if (fraction <= -0.5) --whole;
  return whole;
}

// The pixels of an image, lit one line at a time much as the painter lights them: the line runs
// between the pixel corners its rounded ends name, and along its longer axis each pixel whose
// centre lies between the two ends (the far end left out) is lit in the row or column the line
// crosses at that centre. (The painter breaks ties between two pixels its own way, so a pixel
// here and there differs.)
class PixelWriter {
 public:
  // `lit` is the dash pattern, one entry a pixel along the line; empty for a solid line. Only
  // the pixels of `area` (within the image) are written.
  PixelWriter(QImage& image, const QRect& area, QRgb color, std::vector<bool> lit)
      : bits_(reinterpret_cast<std::uint32_t*>(image.bits())),
        stride_(static_cast<std::ptrdiff_t>(image.bytesPerLine() / 4)),
        area_(area & image.rect()),
        color_(color),
        lit_(std::move(lit)) {}

  void Line(QLineF line) {
    if (area_.isEmpty()) return;
    // Ends far beyond the image are first cut to a frame round it, so that they round to
    // whole pixels in range; a line of the view keeps its own ends.
    constexpr double kFar = 1 << 24;
    const auto near = [](double v) { return std::fabs(v) < kFar / 2; };  // false for NaN
    if (!(near(line.x1()) && near(line.y1()) && near(line.x2()) && near(line.y2()))) {
      // (A line well within the frame is not cut: cutting would leave it as it is.)
      if (!ClipTo(line, -kFar, -kFar, kFar, kFar)) return;
      if (!(std::isfinite(line.x1()) && std::isfinite(line.y1()) && std::isfinite(line.x2()) &&
            std::isfinite(line.y2()))) {
        return;  // no pixels to name
      }
    }
    int x1 = RoundHalfAway<int>(line.x1()), y1 = RoundHalfAway<int>(line.y1());
    int x2 = RoundHalfAway<int>(line.x2()), y2 = RoundHalfAway<int>(line.y2());
    if (x1 == x2 && y1 == y2) {
      if (area_.contains(x1, y1)) bits_[y1 * stride_ + x1] = color_;
    } else if (std::abs(x2 - x1) >= std::abs(y2 - y1)) {
      Walk(x1, y1, x2, y2, {area_.left(), area_.right()}, {area_.top(), area_.bottom()}, 1, stride_);
    } else {
      Walk(y1, x1, y2, x2, {area_.top(), area_.bottom()}, {area_.left(), area_.right()}, stride_, 1);
    }
  }

 private:
  // The first and last pixel of the area on an axis.
  struct Span {
    int first, last;
  };

  // Steps along the long axis `a`, the short axis `b` following in fixed point with 32 bits of
  // fraction.
  void Walk(int a1, int b1, int a2, int b2, Span aSpan, Span bSpan, std::ptrdiff_t aStep, std::ptrdiff_t bStep) {
    if (a2 < a1) {
      std::swap(a1, a2);
      std::swap(b1, b2);
    }
    const double slope = static_cast<double>(b2 - b1) / (a2 - a1);
    // The pixels of `a` from the first end to the last, in the area and where the line is
    // within the area's `b` span, a pixel to spare.
    double low = std::max(a1, aSpan.first), high = std::min(a2 - 1, aSpan.last);
    // (A line within the `b` span throughout enters and leaves it beyond its ends: nothing to cut.)
    const bool within = b1 >= bSpan.first && b1 <= bSpan.last && b2 >= bSpan.first && b2 <= bSpan.last;
    if (slope != 0 && !within) {
      const double enter = a1 - 0.5 + (bSpan.first - b1) / slope, leave = a1 - 0.5 + (bSpan.last + 1 - b1) / slope;
      low = std::max(low, std::floor(std::min(enter, leave)) - 1);
      high = std::min(high, std::ceil(std::max(enter, leave)) + 1);
    }
    if (low > high) return;
    const int from = static_cast<int>(low), to = static_cast<int>(high);
    const auto step = RoundHalfAway<std::int64_t>(slope * 4294967296.0);  // |slope| <= 1
    std::int64_t b = (static_cast<std::int64_t>(b1) << 32) + (from - a1) * step + step / 2;
    const auto bCount = static_cast<unsigned>(bSpan.last - bSpan.first + 1);
    if (lit_.empty()) {
      for (int a = from; a <= to; ++a, b += step) {
        const auto pixel = static_cast<int>(b >> 32);
        if (static_cast<unsigned>(pixel - bSpan.first) < bCount) bits_[a * aStep + pixel * bStep] = color_;
      }
      return;
    }
    // A dashed line: its pattern starts anew at the first end.
    std::size_t dash = static_cast<std::size_t>(from - a1) % lit_.size();
    for (int a = from; a <= to; ++a, b += step) {
      const auto pixel = static_cast<int>(b >> 32);
      if (lit_[dash] && static_cast<unsigned>(pixel - bSpan.first) < bCount) bits_[a * aStep + pixel * bStep] = color_;
      if (++dash == lit_.size()) dash = 0;
    }
  }

  std::uint32_t* bits_;
  std::ptrdiff_t stride_;
  QRect area_;
  std::uint32_t color_;
  std::vector<bool> lit_;
};

// The pixels a pen's dash pattern lights, one pixel along the line each; empty for a solid pen.
std::vector<bool> DashPixels(const QPen& pen) {
  std::vector<bool> lit;
  if (pen.style() == Qt::SolidLine) return lit;
  const QList<qreal> pattern = pen.dashPattern();
  for (qsizetype k = 0; k < pattern.size(); ++k) {
    const auto pixels = std::max<long>(1, std::lround(pattern[k]));
    lit.insert(lit.end(), static_cast<std::size_t>(pixels), k % 2 == 0);
  }
  return lit;
}

}  // namespace

bool CanWritePixelLines(const QPainter& painter, const QPen& pen, const QRect& area) {
  const QPaintDevice* device = painter.device();
  if (device == nullptr || device->devType() != QInternal::Image) return false;
  const auto* image = static_cast<const QImage*>(device);
  const QImage::Format format = image->format();
  const bool pixels32 = format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_ARGB32 ||
                        format == QImage::Format_RGB32;
  const bool clipIsArea =
      !painter.hasClipping() || (painter.clipRegion().rectCount() == 1 && painter.clipRegion().boundingRect() == area);
  return pixels32 && painter.deviceTransform().type() == QTransform::TxNone && clipIsArea &&
         !painter.testRenderHint(QPainter::Antialiasing) &&
         painter.compositionMode() == QPainter::CompositionMode_SourceOver && painter.opacity() == 1.0 &&
         pen.style() != Qt::NoPen && pen.dashOffset() == 0 && pen.brush().style() == Qt::SolidPattern &&
         pen.color().alpha() == 255 && (pen.isCosmetic() ? pen.widthF() <= 1 : pen.widthF() == 0);
}

void WritePixelLines(QPainter& painter, const QPen& pen, const std::vector<QLineF>& lines, const QRect& area) {
  PixelWriter writer(*static_cast<QImage*>(painter.device()), area, pen.color().rgba(), DashPixels(pen));
  for (const QLineF& line : lines) writer.Line(line);
}

}  // namespace kobaru::gui
