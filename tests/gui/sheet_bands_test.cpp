// A crowded view of the drawing painted anew is painted in bands, each on its own thread: the
// picture is the one a single pass paints, pixel for pixel, however many bands, whatever the
// zoom, with dashed layers, arcs, circles, points, fills and texts (readable or too small, turned,
// in Japanese) crossing the bands' edges, the grid on. (Three bands once showed texts whose
// glyphs reach past their boxes into the next band cut off there, and texts one over another
// painted in another order.)
#include <QImage>
#include <QTest>

#include "cad/drawing.h"
#include "core/layers.h"
#include "export/figure_drawing.h"
#include "gui/band_painter.h"
#include "gui/fonts.h"
#include "gui/sheet_canvas.h"

using namespace kobaru;
using namespace kobaru::gui;

namespace {

// About 9,000 entities over 6 m × 4 m, on every layer of the layer script (several of them
// dashed): lines, arcs, circles, points, texts, and a fill.
cad::Drawing CrowdedDrawing() {
  cad::Drawing d;
  cad::LoadLayerScript(d);
  std::vector<std::size_t> layers;
  for (LayerKey key : AllLayerKeys()) layers.push_back(d.LayerIndex(CadLayerName(LayerText(key))));
  const auto onLayer = [&](int i) { d.SetCurrentLayer(layers[static_cast<std::size_t>(i) % layers.size()]); };
  for (int i = 0; i < 6000; ++i) {
    const double x = (i % 100) * 61.5, y = (i / 100) * 67.25;
    onLayer(i);
    d.Add(cad::Line{{x, y}, {x + 180.5, y - 92.5}});
  }
  for (int i = 0; i < 1500; ++i) {
    const double x = (i % 50) * 123.5, y = (i / 50) * 135.125;
    onLayer(i);
    d.Add(cad::Arc{{x, y}, 100.5 + i % 7 * 40, 45.0 * (i % 8), 45.0 * (i % 8) + 100});
    if (i % 3 == 0) d.Add(cad::Circle{{x + 30, y + 20}, 20.0 + i % 5 * 30});
    if (i % 5 == 0) d.Add(cad::Line{{x + 7, y + 9}, {x + 7, y + 9}});  // a point
  }
  for (int i = 0; i < 900; ++i) {
    cad::Text text;
    text.point = text.second = {(i % 30) * 205.0, (i / 30) * 133.0};
    text.height = i % 4 == 0 ? 8 : 60 + i % 3 * 40;  // some too small to read
    text.rotation = i % 7 == 0 ? 30 : 0;
    text.align = i % 2 ? cad::TextAlign::Middle : cad::TextAlign::MiddleLeft;
    text.value = (i % 3 == 0 ? std::string("通芯") : std::string("X")) + std::to_string(i % 100);
    onLayer(i);
    d.Add(std::move(text));
  }
  d.AddFill({layers[1], {{{1000, 1000}, {2500, 1200}, {1800, 2600}}}, 0});
  return d;
}

}  // namespace

class SheetBandsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallFonts(); }

  void bandsAreAsTallAsOneAnotherAndCoverTheArea() {
    const std::vector<QRect> bands = BandPainter::Bands(QRect(0, 0, 1280, 801), 3);
    QCOMPARE(bands, (std::vector<QRect>{QRect(0, 0, 1280, 267), QRect(0, 267, 1280, 267), QRect(0, 534, 1280, 267)}));
    QCOMPARE(BandPainter::Bands(QRect(0, 0, 10, 2), 4).size(), std::size_t{2});  // a band is a row at least
  }

  void bandsPaintWhatASinglePassPaints_data() {
    QTest::addColumn<int>("threads");
    QTest::addColumn<double>("zoom");
    for (const int threads : {2, 3, 4}) {
      QTest::addRow("%d bands", threads) << threads << 1.0;
      QTest::addRow("%d bands, zoomed a little", threads) << threads << 1.001;
      QTest::addRow("%d bands, zoomed in", threads) << threads << 1.7;
    }
  }
  void bandsPaintWhatASinglePassPaints() {
    QFETCH(int, threads);
    QFETCH(double, zoom);
    const cad::Drawing drawing = CrowdedDrawing();
    const auto paint = [&](int paintThreads) {
      SheetCanvas canvas(drawing, nullptr);
      canvas.resize(1280, 800);
      canvas.DrawingChanged();
      canvas.SetGrid(true);
      canvas.SetPaintThreads(paintThreads);
      canvas.ShowWorld(QRectF(0, 0, 6000, 3800));
      canvas.Zoom(zoom, QPointF(641.5, 399.25));
      QImage image(canvas.size(), QImage::Format_ARGB32_Premultiplied);
      canvas.render(&image);
      return image;
    };
    const QImage single = paint(1), banded = paint(threads);
    // The view is crowded (painted in bands, without antialiasing) and shows the drawing.
    int lit = 0;
    for (int y = 0; y < single.height(); ++y) {
      for (int x = 0; x < single.width(); ++x) lit += single.pixel(x, y) != 0xff000000u;
    }
    QVERIFY2(lit > 100000, qPrintable(QString::number(lit)));
    QCOMPARE(banded, single);
  }
};

QTEST_MAIN(SheetBandsTest)
#include "sheet_bands_test.moc"
