#pragma once
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QThreadPool>
#include <functional>

namespace kobaru::gui {

// Paints an image in horizontal bands at once, one band to a processor: the image is cut into as
// many bands of rows as there are threads, and each band is painted on its own thread by its own
// painter, clipped to that band, on an image of its own over the same pixels (each painter
// writes only the rows of its band). A crowded view of the drawing paints in about the time of
// its largest band.
class BandPainter {
 public:
  // `threads` bands (at least one); the calling thread paints the first.
  explicit BandPainter(int threads);

  int bands() const { return bands_; }
  // The bands of an area of rows, top to bottom: as tall as one another, to a row.
  static std::vector<QRect> Bands(const QRect& area, int count);

  // Calls `paint` once for each band of the image's whole area with a painter clipped to it and
  // the band's number (0 for the top one), all at once; returns when every band is painted.
  // `paint` must paint only within its band and touch nothing that another band's call changes.
  using PaintBand = std::function<void(QPainter& painter, const QRect& band, int number)>;
  void Paint(QImage& image, const PaintBand& paint);

 private:
  int bands_;
  // The threads of the bands after the first, kept for the program's life: each keeps what it
  // shaped of the drawing's texts from frame to frame.
  QThreadPool pool_;
};

}  // namespace kobaru::gui
