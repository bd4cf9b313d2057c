#include "gui/band_painter.h"

#include <algorithm>
#include <latch>

namespace kobaru::gui {

BandPainter::BandPainter(int threads) : bands_(std::max(1, threads)) {
  pool_.setMaxThreadCount(std::max(1, bands_ - 1));
  pool_.setExpiryTimeout(-1);
}

std::vector<QRect> BandPainter::Bands(const QRect& area, int count) {
  std::vector<QRect> bands;
  count = std::clamp(count, 1, std::max(1, area.height()));
  for (int k = 0; k < count; ++k) {
    const int top = area.top() + area.height() * k / count, bottom = area.top() + area.height() * (k + 1) / count;
    bands.emplace_back(area.left(), top, area.width(), bottom - top);
  }
  return bands;
}

void BandPainter::Paint(QImage& image, const PaintBand& paint) {
  const std::vector<QRect> bands = Bands(image.rect(), bands_);
  // The pixels taken once, here, so that the image is not copied while the bands paint; each
  // band paints an image of its own over them.
  uchar* const pixels = image.bits();
  const auto paintBand = [&](int number) {
    QImage own(pixels, image.width(), image.height(), image.bytesPerLine(), image.format());
    QPainter painter(&own);
    painter.setClipRect(bands[static_cast<std::size_t>(number)]);
    paint(painter, bands[static_cast<std::size_t>(number)], number);
  };
  const auto count = static_cast<int>(bands.size());
  std::latch painted(count - 1);
  for (int number = 1; number < count; ++number) {
    pool_.start([&, number] {
      paintBand(number);
      painted.count_down();
    });
  }
  paintBand(0);
  painted.wait();
}

}  // namespace kobaru::gui
