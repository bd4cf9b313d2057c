// A plan from another CAD on the sheet (tests/export/fixtures/foreign_plan.dxf): opened without a
// box, everything with a shape shown (a solid hatch filled, a point as a cross), and saved over
// itself without asking, the file unchanged; a release Kobaru does not write is opened read-only
// for saving, the box saying why. With KOBARU_SHOTS set, the sheet is saved there as a picture.
#include <algorithm>
#include <set>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <QAction>
#include <QLineEdit>

#include "export/dxf_objects.h"
#include "export/ezdxf_audit.h"
#include "gui/app.h"
#include "gui/drawing_dialog_view.h"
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
             qPrintable(QStringLiteral("%1 %2 %3 %4")
                            .arg(extents.left())
                            .arg(extents.top())
                            .arg(extents.right())
                            .arg(extents.bottom())));
    if (const QByteArray shots = qgetenv("KOBARU_SHOTS"); !shots.isEmpty()) {
      QDir().mkpath(QString::fromUtf8(shots));
      QVERIFY(s.sheet.grab().save(QString::fromUtf8(shots) + "/foreign-plan-sheet.png"));
    }
    QVERIFY(s.sheet.Save());  // no name asked: none is given
    QCOMPARE(test::ReadAll(path), content);
    QCOMPARE(s.sheet.filePath(), QFileInfo(path).absoluteFilePath());
  }

  // A real plan (walls as polylines, notes as MTEXT, hatches, dimensions): ten windows placed into
  // its walls with 壁を開口, one widened by a double click and DRAW, saved over itself. Every object
  // of the plan but the two wall faces the openings cut stays as it was; the windows are INSERTs
  // of two new blocks (600 and 1200 wide), and the plan opens again with them as figures.
  void windowsPlacedIntoARealPlanAreSavedAsBlocks() {
    QTemporaryDir dir;
    const QString path = dir.filePath("plan.dxf");
    const QByteArray original = test::ReadAll(QStringLiteral(KOBARU_TESTS_DIR "/export/fixtures/real_plan.dxf"));
    QVERIFY(Write(path, original));
    test::AnsweredSheet s;
    App app([&s] { return s.sheet.NewLink(); }, &s.sheet);
    s.sheet.resize(1000, 700);
    s.sheet.show();
    QVERIFY(s.sheet.OpenFile(path));
    s.sheet.findChild<QAction*>("openWalls")->setChecked(true);
    for (const double x : {600.0, 1800.0, 3000.0, 5400.0, 7200.0}) {
      s.Draw("fix-window-plan", cad::Point{x, 180});   // the lower wall, outside face at y 0
      s.Draw("fix-window-plan", cad::Point{x, 6370});  // the upper wall, inside face at y 6190
    }
    QCOMPARE(s.sheet.HistoryLines().join('\n').count(QStringLiteral("壁を開口しました（壁線 2 本を切り取り）")), 10);
    // The last window of the lower wall opened by a double click, widened to 1200.
    const cad::Drawing& drawing = s.sheet.drawing();
    const auto figureAt = [&](const cad::Point& base) {
      for (const cad::Placement& placement : drawing.placements()) {
        if (!placement.block.empty() && placement.base == base) return placement;
      }
      return cad::Placement{};
    };
    const cad::Placement last = figureAt({7200, 180});
    QVERIFY(last.entityCount > 0);
    const cad::Point onFigure = std::get<cad::Line>(drawing.entities()[last.firstEntity].shape).start;
    s.sheet.canvas()->Fit();
    QCoreApplication::processEvents();
    QTest::mouseDClick(s.sheet.canvas(), Qt::LeftButton, {}, s.sheet.canvas()->ToView(onFigure).toPoint());
    QCoreApplication::processEvents();
    DrawingDialogView* view = app.dialogView();
    QVERIFY(view != nullptr && view->editingPlaced());
    auto* width = view->findChild<QLineEdit*>("Text1");
    width->selectAll();
    QTest::keyClicks(width, "1200");
    for (const ButtonSpec& button : view->model().descriptor().buttons) {
      if (button.role == ButtonRole::Draw) view->Press(button);
    }
    QCoreApplication::processEvents();
    QVERIFY(figureAt({7200, 180}).block != last.block);
    if (const QByteArray shots = qgetenv("KOBARU_SHOTS"); !shots.isEmpty()) {
      QDir().mkpath(QString::fromUtf8(shots));
      QVERIFY(s.sheet.grab().save(QString::fromUtf8(shots) + "/real-plan-windows.png"));
    }
    QVERIFY(s.sheet.Save());
    const std::string before = original.toStdString(), saved = test::ReadAll(path).toStdString();
    if (const QByteArray shots = qgetenv("KOBARU_SHOTS"); !shots.isEmpty()) {
      QFile::remove(QString::fromUtf8(shots) + "/real-plan-windows.dxf");
      QVERIFY(QFile::copy(path, QString::fromUtf8(shots) + "/real-plan-windows.dxf"));
    }

    std::set<std::string> cut;
    for (const std::string section : {"ENTITIES", "BLOCKS", "OBJECTS"}) {
      const test::Objects was = test::ObjectsOf(before, section), now = test::ObjectsOf(saved, section);
      for (const auto& [handle, pairs] : was) {
        if (now.count(handle) == 0 || now.at(handle) != pairs) cut.insert(pairs.front().second + " " + handle);
      }
    }
    const std::set<std::string> walls = [&] {
      std::set<std::string> found;
      for (const auto& [handle, pairs] : test::ObjectsOf(before, "ENTITIES")) {
        if (pairs.front().second == "LWPOLYLINE") found.insert("LWPOLYLINE " + handle);
      }
      return found;
    }();
    QCOMPARE(cut, walls);
    const auto count = [](const std::string& text, const std::string& section, const std::string& type) {
      std::size_t n = 0;
      for (const auto& [handle, pairs] : test::ObjectsOf(text, section)) n += pairs.front().second == type ? 1 : 0;
      return n;
    };
    QCOMPARE(count(saved, "ENTITIES", "INSERT"), count(before, "ENTITIES", "INSERT") + 10);
    QCOMPARE(count(saved, "BLOCKS", "BLOCK"), count(before, "BLOCKS", "BLOCK") + 2);

    test::AnsweredSheet again;
    QVERIFY(again.sheet.OpenFile(path));
    QVERIFY2(again.told.isEmpty(), qPrintable(again.told.join("\n")));
    std::vector<std::string> figures;
    for (const cad::Placement& placement : again.sheet.drawing().placements()) {
      if (placement.block.rfind("FIX", 0) == 0)
        figures.push_back(placement.block.substr(0, placement.block.rfind('_')));
    }
    std::sort(figures.begin(), figures.end());
    std::vector<std::string> expected(9, "FIX窓_W600_D180");
    expected.insert(expected.begin(), "FIX窓_W1200_D180");
    QVERIFY(figures == expected);
    if (const auto python = test::PythonWithEzdxf()) {
      const std::string audit = test::EzdxfAudit(*python, {path.toStdString()});
      QVERIFY2(audit.rfind("OK ", 0) == 0, audit.c_str());
    }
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
      SheetScene::FrameMemory memory;
      scene.Paint(painter, drawing, toView, image.rect(), image.rect(), true, LayerStyle, memory);
    }
    const auto at = [&](double x, double y) { return image.pixelColor(toView.map(QPointF(x, y)).toPoint()); };
    QCOMPARE(at(5000, 1000), AciColor(8));       // inside the solid hatch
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
    QVERIFY2(s.told.first().contains("版 AC1027 の DXF です。") &&
                 s.told.first().contains("上書き保存では別の名前を尋ねます"),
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
