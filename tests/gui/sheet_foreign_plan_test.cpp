// A plan from another CAD on the sheet (tests/export/fixtures/foreign_plan.dxf): opened without a
// box, everything with a shape shown (a solid hatch filled, a point as a cross), and saved over
// itself without asking, the file unchanged; a release Kobaru does not write is opened read-only
// for saving, the box saying why. With KOBARU_SHOTS set, the sheet is saved there as a picture.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include "gui/drawing_painter.h"
#include "gui/sheet_canvas.h"
#include "gui/sheet_scene.h"
#include "sheet_fixture.h"

using namespace kobaru;
using namespace kobaru::gui;

namespace {

QByteArray ForeignPlan() { return test::ReadAll(QStringLiteral(KOBARU_TESTS_DIR "/export/fixtures/foreign_plan.dxf")); }

bool Write(const QString& path, const QByteArray& content) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

}  // namespace

class SheetForeignPlanTest : public QObject {
  Q_OBJECT
 private slots:
  void opensWithEverythingShownAndSavesOverItself() {
    QTemporaryDir dir;
    const QString path = dir.filePath("plan.dxf");
    const QByteArray content = ForeignPlan();
    QVERIFY(!content.isEmpty());
    QVERIFY(Write(path, content));
    test::AnsweredSheet s;
    s.sheet.resize(1000, 700);
    s.sheet.show();
    QVERIFY(s.sheet.OpenFile(path));
    QVERIFY2(s.told.isEmpty(), qPrintable(s.told.join("\n")));
    const SheetScene& scene = s.sheet.canvas()->scene();
    QCOMPARE(scene.size(), s.sheet.drawing().entities().size());
    QVERIFY(scene.size() > 100);  // curves shown by their chords
    // The plan's extents: the walls 6 m by 4 m, the dimension 600 below, the polylines to x 7.5 m.
    const QRectF extents = scene.extents();
    QVERIFY2(extents.left() <= 0 && extents.right() >= 7500 && extents.top() <= -600 && extents.bottom() >= 5000,
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(extents.left()).arg(extents.top()).arg(extents.right()).arg(extents.bottom())));
    if (const QByteArray shots = qgetenv("KOBARU_SHOTS"); !shots.isEmpty()) {
      QDir().mkpath(QString::fromUtf8(shots));
      QVERIFY(s.sheet.grab().save(QString::fromUtf8(shots) + "/foreign-plan-sheet.png"));
    }
    QVERIFY(s.sheet.Save());  // no name asked: none is given
    QCOMPARE(test::ReadAll(path), content);
    QCOMPARE(s.sheet.filePath(), QFileInfo(path).absoluteFilePath());
  }

  // The scene paints the solid hatch filled in its layer's colour (ACI 8), and the pattern
  // hatch's inside empty.
  void solidHatchIsPaintedFilled() {
    QTemporaryDir dir;
    const QString path = dir.filePath("plan.dxf");
    QVERIFY(Write(path, ForeignPlan()));
    test::AnsweredSheet s;
    QVERIFY(s.sheet.OpenFile(path));
    const cad::Drawing& drawing = s.sheet.drawing();
    SheetScene scene;
    scene.Rebuild(drawing);
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(Qt::black);
    const QTransform toView = FitTransform(QRectF(-1000, -1000, 9000, 7000), QRectF(0, 0, 800, 600), 0);
    {
      QPainter painter(&image);
      scene.Paint(painter, drawing, toView, image.rect(), true, LayerStyle);
    }
    const auto at = [&](double x, double y) { return image.pixelColor(toView.map(QPointF(x, y)).toPoint()); };
    QCOMPARE(at(5000, 1000), AciColor(8));  // inside the solid hatch
    QCOMPARE(at(2100, 900), QColor(Qt::black));  // inside the pattern hatch: its boundary only
  }

  // Another release: opened, every shape shown, but Save asks for a new name and the box says why.
  void anotherReleaseIsOpenedReadOnlyForSaving() {
    QTemporaryDir dir;
    const QString path = dir.filePath("plan.dxf");
    const QByteArray content = ForeignPlan().replace("AC1032", "AC1027");
    QVERIFY(Write(path, content));
    test::AnsweredSheet s;
    QVERIFY(s.sheet.OpenFile(path));
    QCOMPARE(s.told.size(), 1);
    QVERIFY2(s.told.first().contains("版 AC1027 の DXF です。") && s.told.first().contains("上書き保存では別の名前を尋ねます"),
             qPrintable(s.told.first()));
    QVERIFY(!s.sheet.Save());  // asked for a name; none given
    QCOMPARE(test::ReadAll(path), content);
    s.savePath = dir.filePath("plan-2.dxf");
    QVERIFY(s.sheet.Save());
    QCOMPARE(test::ReadAll(path), content);
  }
};

QTEST_MAIN(SheetForeignPlanTest)
#include "sheet_foreign_plan_test.moc"
