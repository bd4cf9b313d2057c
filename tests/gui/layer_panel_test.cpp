// The sheet's layer panel: a hidden layer is not painted, snapped to or picked; a locked one is
// painted and not picked; the layer made current there is the one a figure drawn on "the current
// layer" goes on; a frozen layer is refused as current, in Japanese.
#include <QAction>
#include <QImage>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "gui/layer_panel.h"
#include "gui/sheet_canvas.h"
#include "sheet_fixture.h"

using namespace kobaru;
using namespace kobaru::gui;

namespace {

// The row of a layer in the panel's table.
int RowOf(QTableWidget* table, const QString& name) {
  for (int r = 0; r < table->rowCount(); ++r) {
    if (table->item(r, LayerPanel::kName)->text() == name) return r;
  }
  return -1;
}

void Tick(QTableWidget* table, const QString& layer, int column, bool on) {
  const int row = RowOf(table, layer);
  QVERIFY2(row >= 0, qPrintable(layer));
  table->item(row, column)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
  QCoreApplication::processEvents();
}

// Whether the canvas shows anything but its ground near a view row (two pixels either side)
// between two columns.
bool Painted(SheetCanvas* canvas, int y, int fromX, int toX) {
  QCoreApplication::processEvents();
  const QImage image = canvas->grab().toImage();
  const QRgb ground = image.pixel(2, 2);
  for (int row = y - 2; row <= y + 2; ++row) {
    for (int x = fromX; x <= toX; ++x) {
      if (image.pixel(x, row) != ground) return true;
    }
  }
  return false;
}

}  // namespace

class LayerPanelTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { gui::InstallFonts(); }

  void hiddenAndLockedLayers() {
    test::AnsweredSheet s;
    s.sheet.resize(1200, 800);
    s.sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s.sheet));
    cad::Drawing& d = s.sheet.drawing();
    const std::size_t wall = d.LayerIndex("壁");
    d.layer(wall).color = 1;
    d.Add(cad::Entity{wall, cad::Line{{100, 200}, {1100, 200}}});  // off the world axes
    d.Add(cad::Entity{0, cad::Line{{100, 700}, {1100, 700}}});
    s.sheet.canvas()->DrawingChanged();
    s.sheet.FitView();
    auto* panel = s.sheet.findChild<LayerPanel*>("layerPanel");
    // Hidden until 表示 → 画層パネル shows it.
    QVERIFY(panel != nullptr && !panel->isVisible());
    s.sheet.findChild<QAction*>("layerPanelShown")->trigger();
    QVERIFY(panel->isVisible());
    panel->Refresh();
    QTableWidget* table = panel->table();
    QCOMPARE(table->item(RowOf(table, "壁"), LayerPanel::kColour)->text(), QStringLiteral("1"));

    SheetCanvas* canvas = s.sheet.canvas();
    const QPoint onWall = canvas->ToView({600, 200}).toPoint();
    const QPoint onZero = canvas->ToView({600, 700}).toPoint();
    QCOMPARE(canvas->EntityAt(onWall), std::optional<std::size_t>(0));
    QVERIFY(Painted(canvas, onWall.y(), onWall.x() - 20, onWall.x() + 20));

    Tick(table, "壁", LayerPanel::kShown, false);
    QVERIFY(d.layer(wall).off);
    QVERIFY(!Painted(canvas, onWall.y(), onWall.x() - 20, onWall.x() + 20));
    QCOMPARE(canvas->EntityAt(onWall), std::nullopt);
    QCOMPARE(canvas->EntitiesInWindow(canvas->ToView({90, 190}), canvas->ToView({1110, 710})),
             std::vector<std::size_t>{1});

    Tick(table, "壁", LayerPanel::kShown, true);
    Tick(table, "壁", LayerPanel::kLocked, true);
    QVERIFY(d.layer(wall).locked && !d.layer(wall).off);
    QVERIFY(Painted(canvas, onWall.y(), onWall.x() - 20, onWall.x() + 20));
    QCOMPARE(canvas->EntityAt(onWall), std::nullopt);
    QCOMPARE(canvas->EntityAt(onZero), std::optional<std::size_t>(1));
    // For review: the sheet with its panel (KOBARU_PRINT_SHOTS names a folder).
    if (const QString shots = qEnvironmentVariable("KOBARU_PRINT_SHOTS"); !shots.isEmpty()) {
      s.sheet.grab().save(shots + "/sheet_layer_panel.png");
    }
  }

  void currentLayerTakesNewFigures() {
    test::AnsweredSheet s;
    s.sheet.NewDrawing();
    auto* panel = s.sheet.findChild<LayerPanel*>("layerPanel");
    cad::Drawing& d = s.sheet.drawing();
    const std::size_t mine = d.LayerIndex("私の画層");
    panel->Refresh();
    Tick(panel->table(), "私の画層", LayerPanel::kCurrent, true);
    QCOMPARE(d.currentLayer(), mine);
    QCOMPARE(panel->table()->item(RowOf(panel->table(), "私の画層"), LayerPanel::kCurrent)->checkState(), Qt::Checked);
    QCOMPARE(panel->table()->item(RowOf(panel->table(), "0"), LayerPanel::kCurrent)->checkState(), Qt::Unchecked);

    // A figure drawn with the layer choice "current layer" (2) goes on it.
    const auto figure = FindFigure("fix-window-plan");
    QVERIFY(figure.has_value());
    FieldTexts fields = DefaultFieldTexts(*figure->dialog);
    fields.Set(LayerChoiceControl(*figure->dialog), "2");
    s.sheet.QueueBasePoint({0, 0});
    const auto link = s.sheet.NewLink();
    QVERIFY(RunDraw(*figure->dialog, figure->index, fields, *link).drawn);
    QCoreApplication::processEvents();
    QVERIFY(!d.entities().empty());
    for (const cad::Entity& entity : d.entities())
      QCOMPARE(QString::fromStdString(d.LayerOf(entity).name), QStringLiteral("私の画層"));

    d.layer(0).frozen = true;
    panel->Refresh();
    Tick(panel->table(), "0", LayerPanel::kCurrent, true);
    QCOMPARE(d.currentLayer(), mine);
    QCOMPARE(s.told.size(), 1);
    QVERIFY2(s.told.first().contains(QStringLiteral("画層「0」はフリーズされている")), qPrintable(s.told.first()));
  }

  // Each tick of the panel is a step: it marks the drawing changed, undo and redo take it back
  // and do it again (the panel following), and the states and the current layer are saved in the
  // DXF and come back when it is opened.
  void layerChangesAreStepsAndSaved() {
    test::AnsweredSheet s;
    s.sheet.NewDrawing();
    cad::Drawing& d = s.sheet.drawing();
    const std::size_t wall = d.LayerIndex("壁");
    const std::size_t mine = d.LayerIndex("私の画層");
    d.Add(cad::Entity{wall, cad::Line{{0, 0}, {1000, 0}}});
    auto* panel = s.sheet.findChild<LayerPanel*>("layerPanel");
    panel->Refresh();
    QTableWidget* table = panel->table();
    QVERIFY(!s.sheet.modified());
    Tick(table, "壁", LayerPanel::kShown, false);
    Tick(table, "壁", LayerPanel::kLocked, true);
    Tick(table, "私の画層", LayerPanel::kCurrent, true);
    QVERIFY(s.sheet.modified());
    QVERIFY(d.layer(wall).off && d.layer(wall).locked);
    QCOMPARE(d.currentLayer(), mine);
    QCOMPARE(QString::fromStdString(s.sheet.history().UndoLabel()), QStringLiteral("現在の画層「私の画層」"));

    QVERIFY(s.sheet.Undo());
    QCOMPARE(d.currentLayer(), d.LayerIndex("0"));
    QCOMPARE(table->item(RowOf(table, "0"), LayerPanel::kCurrent)->checkState(), Qt::Checked);
    QVERIFY(s.sheet.Undo());
    QVERIFY(d.layer(wall).off && !d.layer(wall).locked);
    QCOMPARE(table->item(RowOf(table, "壁"), LayerPanel::kLocked)->checkState(), Qt::Unchecked);
    QVERIFY(s.sheet.Undo());
    QVERIFY(!d.layer(wall).off);
    QCOMPARE(table->item(RowOf(table, "壁"), LayerPanel::kShown)->checkState(), Qt::Checked);
    for (int i = 0; i < 3; ++i) QVERIFY(s.sheet.Redo());
    QVERIFY(d.layer(wall).off && d.layer(wall).locked);
    QCOMPARE(d.currentLayer(), mine);

    // Saved with loose figures: a file of figures as blocks has layer 0 current (the INSERTs').
    s.sheet.SetSaveBlocks(false);
    QTemporaryDir dir;
    QString error;
    QVERIFY2(s.sheet.SaveDxf(dir.filePath("layers.dxf"), DxfVersion::R2018, error), qPrintable(error));
    test::AnsweredSheet opened;
    QVERIFY(opened.sheet.OpenFile(dir.filePath("layers.dxf")));
    const cad::Drawing& back = opened.sheet.drawing();
    const cad::Layer* backWall = back.FindLayer("壁");
    QVERIFY(backWall != nullptr);
    QVERIFY(backWall->off && backWall->locked && !backWall->frozen);
    QCOMPARE(QString::fromStdString(back.CurrentLayerName()), QStringLiteral("私の画層"));
  }
};

QTEST_MAIN(LayerPanelTest)
#include "layer_panel_test.moc"
