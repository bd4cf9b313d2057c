// The sheet's spatial index: a window's query gives exactly the entities whose boxes meet it,
// on a fixture drawing and on a sheet's drawing after ERASE and U; and the lines written
// straight into an image's pixels lie where the painter draws them.
#include <QImage>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "cad/extents.h"
#include "gui/drawing_painter.h"
#include "gui/pixel_lines.h"
#include "gui/sheet_canvas.h"
#include "gui/sheet_scene.h"
#include "sheet_fixture.h"

using namespace kobaru;
using namespace kobaru::gui;

namespace {

using Indices = std::vector<std::size_t>;

// The entities whose box meets a window, by looking at every one.
Indices EveryEntityMeeting(const cad::Drawing& drawing, const QRectF& window) {
  Indices found;
  for (std::size_t i = 0; i < drawing.entities().size(); ++i) {
    cad::Extents e;
    cad::AddEntityExtents(e, drawing.entities()[i]);
    if (!e.empty && e.min.x <= window.right() && window.left() <= e.max.x && e.min.y <= window.bottom() &&
        window.top() <= e.max.y) {
      found.push_back(i);
    }
  }
  return found;
}

Indices Sorted(Indices v) {
  std::sort(v.begin(), v.end());
  return v;
}

// Lines across and along the axes, arcs, circles and texts spread over 10 m × 6 m, with some
// long lines that cross many cells of the index.
cad::Drawing Fixture() {
  cad::Drawing d;
  for (int i = 0; i < 600; ++i) {
    const double x = (i * 37) % 10000, y = (i * 53) % 6000;
    switch (i % 5) {
      case 0: d.Add(cad::Line{{x, y}, {x + 250, y - 120}}); break;
      case 1: d.Add(cad::Line{{x, y}, {x, y + 400}}); break;  // a box without width
      case 2: d.Add(cad::Arc{{x, y}, 150, 30, 120}); break;
      case 3: d.Add(cad::Circle{{x, y}, 75}); break;
      default: {
        cad::Text text;
        text.point = text.second = {x, y};
        text.height = 100;
        text.value = "X1";
        d.Add(std::move(text));
      }
    }
  }
  d.Add(cad::Line{{-500, -500}, {10500, 6500}});
  d.Add(cad::Line{{-500, 3000}, {10500, 3000}});  // a box without height
  return d;
}

}  // namespace

class SheetSceneTest : public QObject {
  Q_OBJECT

 private slots:
  // Each dashed layer shows its own linetype on screen, in proportion, the longest dash or gap 12
  // pixels at any zoom (they all showed one dash-dot before); a continuous layer stays solid.
  void eachDashedLayerShowsItsOwnLinetype() {
    const struct {
      std::vector<double> pattern;
      QList<qreal> dashes;
    } cases[] = {
        {{12.7, -6.35}, {12, 6}},                            // DASHED
        {{12.7, -6.35, 0, -6.35}, {12, 6, 1, 6}},            // DASHDOT: the dot one pixel
        {{0, -6.35}, {1, 12}},                               // DOT
        {{31.75, -6.35, 6.35, -6.35}, {12, 2.4, 2.4, 2.4}},  // CENTER
        {{-6.35, 12.7}, {12, 6}},                            // begins with a gap: the gap goes last
        {{12.7, 6.35, -6.35}, {18, 6}},                      // two dashes in a row are one
    };
    for (const auto& c : cases) {
      cad::Drawing drawing;
      drawing.AddLinetype({"X", "", c.pattern});
      drawing.layer(drawing.LayerIndex("L")).linetype = "X";
      drawing.SetCurrentLayer(drawing.LayerIndex("L"));
      drawing.Add(cad::Line{{0, 0}, {10, 0}});
      const EntityStyle style = LayerStyle(drawing, drawing.entities().front());
      QVERIFY(style.dashed);
      QCOMPARE(style.dashes.size(), c.dashes.size());
      for (qsizetype i = 0; i < c.dashes.size(); ++i) QVERIFY(std::fabs(style.dashes[i] - c.dashes[i]) < 1e-9);
      QCOMPARE(PenOf(style).dashPattern(), style.dashes);
    }
    cad::Drawing solid;
    solid.Add(cad::Line{{0, 0}, {10, 0}});
    QVERIFY(!LayerStyle(solid, solid.entities().front()).dashed);
    QCOMPARE(PenOf(LayerStyle(solid, solid.entities().front())).style(), Qt::SolidLine);
  }

  void initTestCase() { gui::InstallFonts(); }

  void queryGivesExactlyTheEntitiesMeetingTheWindow_data() {
    QTest::addColumn<QRectF>("window");
    QTest::newRow("a small window inside") << QRectF(4000, 2000, 500, 300);
    QTest::newRow("a window on one cell's corner") << QRectF(2999, 2999, 2, 2);
    QTest::newRow("a line of no height: the horizontal line") << QRectF(7000, 3000, 10, 0);
    QTest::newRow("everything and more") << QRectF(-1000, -1000, 13000, 9000);
    QTest::newRow("across the left edge") << QRectF(-2000, 1000, 2100, 500);
    QTest::newRow("wholly outside") << QRectF(20000, 20000, 100, 100);
    QTest::newRow("given from its far corner") << QRectF(QPointF(6000, 4000), QPointF(5000, 3500));
  }
  void queryGivesExactlyTheEntitiesMeetingTheWindow() {
    QFETCH(QRectF, window);
    const cad::Drawing drawing = Fixture();
    SheetScene scene;
    scene.Rebuild(drawing);
    const Indices found = scene.Query(window);
    QCOMPARE(Sorted(found), EveryEntityMeeting(drawing, window.normalized()));
    // Each once, and a second query (the marks of the first reused) the same.
    const Indices sorted = Sorted(found);
    QVERIFY(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end());
    QCOMPARE(Sorted(scene.Query(window)), sorted);
    QCOMPARE(scene.CountUpTo(window, 10), std::min<std::size_t>(10, found.size()));
  }

  void queryFollowsEraseAndUndo() {
    test::AnsweredSheet s;
    for (int i = 0; i < 40; ++i) s.sheet.TypeLine(QStringLiteral("LINE %1,0 %1,500 ").arg(i * 300));
    s.sheet.TypeLine("CIRCLE 6000,250 100");
    const SheetCanvas& canvas = *s.sheet.canvas();
    const QRectF window(2000, 100, 5000, 200);
    const auto same = [&] {
      return Sorted(canvas.scene().Query(window)) == EveryEntityMeeting(s.sheet.drawing(), window);
    };
    QVERIFY(same());
    const std::size_t before = canvas.scene().Query(window).size();

    // ERASE of the lines from 3 m on (a window round them): the index forgets them.
    s.sheet.StartErase();
    Indices erase;
    for (std::size_t i = 10; i < s.sheet.drawing().entities().size(); ++i) erase.push_back(i);
    s.sheet.SelectForErase(erase);
    s.sheet.TypeLine("");
    QCOMPARE(s.sheet.drawing().entities().size(), std::size_t{10});
    QVERIFY(same());
    QCOMPARE(canvas.scene().Query(window).size(), std::size_t{3});  // the lines at 2.1, 2.4, 2.7 m

    s.sheet.TypeLine("U");
    QVERIFY(same());
    QCOMPARE(canvas.scene().Query(window).size(), before);
    s.sheet.TypeLine("REDO");
    QVERIFY(same());
    QCOMPARE(canvas.scene().Query(window).size(), std::size_t{3});
  }

  // Each pixel one side lights lies within a pixel of one the other lights (they break ties
  // their own ways), lines in every direction, some reaching far outside; dashes lie on the
  // line and light about as many pixels as the painter's.
  void writtenLinesLieWhereThePainterDrawsThem_data() {
    QTest::addColumn<int>("style");
    QTest::newRow("solid") << int(Qt::SolidLine);
    QTest::newRow("dash dot") << int(Qt::DashDotLine);
  }
  void writtenLinesLieWhereThePainterDrawsThem() {
    QFETCH(int, style);
    QPen pen(QColor(255, 255, 0), 1, Qt::PenStyle(style), Qt::FlatCap);
    pen.setCosmetic(true);
    std::vector<QLineF> lines;
    for (int i = 0; i < 60; ++i) {
      const double a = i * 0.37, length = 5 + (i * 13) % 90;
      const QPointF from(10 + (i * 29) % 100, 10 + (i * 17) % 60);
      lines.emplace_back(from, from + QPointF(length * std::cos(a), length * std::sin(a)));
    }
    lines.emplace_back(QPointF(-1e9, 40.2), QPointF(1e9, 40.2));
    lines.emplace_back(QPointF(60, -3e6), QPointF(61, 5e6));
    lines.emplace_back(QPointF(-50, -50), QPointF(-10, 500));  // wholly outside

    // Painted with the pen, and solid: the pixels of a dash lie on the solid line.
    QImage painted(120, 80, QImage::Format_ARGB32_Premultiplied), written = painted, solid = painted;
    for (QImage* image : {&painted, &written, &solid}) image->fill(Qt::black);
    for (QImage* image : {&painted, &solid}) {
      QPainter painter(image);
      QPen used = pen;
      if (image == &solid) used.setStyle(Qt::SolidLine);
      painter.setPen(used);
      for (const QLineF& line : lines) painter.drawLine(line.toLine());
    }
    {
      QPainter painter(&written);
      QVERIFY(CanWritePixelLines(painter, pen, written.rect()));
      WritePixelLines(painter, pen, lines, written.rect());
    }
    const auto lit = [](const QImage& image, int x, int y) {
      return x >= 0 && y >= 0 && x < image.width() && y < image.height() && image.pixel(x, y) != 0xff000000u;
    };
    const auto near = [&](const QImage& image, int x, int y) {
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          if (lit(image, x + dx, y + dy)) return true;
        }
      }
      return false;
    };
    int writtenCount = 0, paintedCount = 0;
    for (int y = 0; y < painted.height(); ++y) {
      for (int x = 0; x < painted.width(); ++x) {
        if (lit(written, x, y)) {
          ++writtenCount;
          QVERIFY2(near(solid, x, y), qPrintable(QStringLiteral("written %1,%2").arg(x).arg(y)));
          QCOMPARE(written.pixel(x, y), pen.color().rgba());
        }
        if (lit(painted, x, y)) {
          ++paintedCount;
          if (style == Qt::SolidLine)
            QVERIFY2(near(written, x, y), qPrintable(QStringLiteral("painted %1,%2").arg(x).arg(y)));
        }
      }
    }
    // Dashes light about as many pixels either way.
    QVERIFY2(std::abs(writtenCount - paintedCount) < paintedCount / 8,
             qPrintable(QStringLiteral("%1 written, %2 painted").arg(writtenCount).arg(paintedCount)));
  }

  void onlyPlainImagesAndPensAreWritten() {
    QPen pen(Qt::white, 1);
    pen.setCosmetic(true);
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    const QRect all = image.rect(), part(0, 0, 5, 5);
    QPainter painter(&image);
    QVERIFY(CanWritePixelLines(painter, pen, all));
    painter.setRenderHint(QPainter::Antialiasing, true);
    QVERIFY(!CanWritePixelLines(painter, pen, all));
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.scale(2, 2);
    QVERIFY(!CanWritePixelLines(painter, pen, all));
    painter.resetTransform();
    painter.setClipRect(part);
    QVERIFY(CanWritePixelLines(painter, pen, part));  // clipped to the area written
    QVERIFY(!CanWritePixelLines(painter, pen, all));
    painter.setClipping(false);
    QVERIFY(!CanWritePixelLines(painter, QPen(QColor(255, 255, 255, 128), 1), all));
    QVERIFY(!CanWritePixelLines(painter, QPen(Qt::white, 3), all));
  }

  // A pan over a crowded view paints only what it uncovered into the kept picture: the picture
  // is the one a whole repaint of the moved view gives, whichever way and however far it moves,
  // grid included (a view of few entities, or one showing a selection, is painted whole).
  void aPanShowsWhatAWholeRepaintShows_data() {
    QTest::addColumn<QPoint>("pan");
    QTest::addColumn<bool>("crowded");  // lines written into pixels rather than antialiased
    for (const bool crowded : {false, true}) {
      const char* kind = crowded ? "crowded" : "few";
      QTest::addRow("%s, right", kind) << QPoint(7, 0) << crowded;
      QTest::addRow("%s, up and left", kind) << QPoint(-13, -5) << crowded;
      QTest::addRow("%s, down, far", kind) << QPoint(3, 301) << crowded;
    }
  }
  void aPanShowsWhatAWholeRepaintShows() {
    QFETCH(QPoint, pan);
    QFETCH(bool, crowded);
    cad::Drawing drawing = Fixture();
    if (crowded) {
      // More than 5000 entities in view, and arcs, circles and texts among them.
      for (int i = 0; i < 6000; ++i) {
        const double x = 2000 + (i % 100) * 40.0, y = 1000 + (i / 100) * 40.0;
        drawing.Add(cad::Line{{x, y}, {x + 170, y + 60}});
      }
    }
    SheetCanvas canvas(drawing, nullptr);
    canvas.resize(640, 400);
    canvas.DrawingChanged();
    canvas.ShowWorld(QRectF(2000, 1000, 4000, 2500));
    canvas.SetGrid(true);
    QImage panned(canvas.size(), QImage::Format_ARGB32_Premultiplied), whole = panned;
    canvas.render(&panned);
    canvas.Pan(pan);
    canvas.render(&panned);
    canvas.DrawingChanged();  // the whole picture painted anew for the same view
    canvas.render(&whole);
    QCOMPARE(panned, whole);
  }
};

QTEST_MAIN(SheetSceneTest)
#include "sheet_scene_test.moc"
