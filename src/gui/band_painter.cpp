#include "gui/band_painter.h"

#include <algorithm>
#include <exception>
#include <future>
#include <memory>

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
  // Each band after the first on a thread of the pool, the first here; every band is done (or has
  // failed) before the bands' memory goes, and a failure is raised here after all are done.
  std::vector<std::future<void>> painted;
  for (int number = 1; number < static_cast<int>(bands.size()); ++number) {
    auto done = std::make_shared<std::promise<void>>();
    painted.push_back(done->get_future());
    pool_.start([&paintBand, number, done] {
      try {
        paintBand(number);
        done->set_value();
      } catch (...) {
        done->set_exception(std::current_exception());
      }
    });
  }
  std::exception_ptr failed;
  try {
    paintBand(0);
  } catch (...) {
    failed = std::current_exception();
  }
  for (std::future<void>& band : painted) band.wait();
  if (failed) std::rethrow_exception(failed);
  for (std::future<void>& band : painted) band.get();
}

}  // namespace kobaru::gui
