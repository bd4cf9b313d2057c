// The sheet's layer panel: a hidden layer is not painted, snapped to or picked; a locked one is
// painted and not picked; the layer made current there is the one a figure drawn on "the current
// layer" goes on; a frozen layer is refused as current, in Japanese.
#include <QImage>
#include <QTableWidget>
#include <QAction>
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
    QCOMPARE(canvas->EntitiesInWindow(canvas->ToView({90, 190}), canvas->ToView({1110, 710})), std::vector<std::size_t>{1});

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
    for (const cad::Entity& entity : d.entities()) QCOMPARE(QString::fromStdString(d.LayerOf(entity).name), QStringLiteral("私の画層"));

    d.layer(0).frozen = true;
    panel->Refresh();
    Tick(panel->table(), "0", LayerPanel::kCurrent, true);
    QCOMPARE(d.currentLayer(), mine);
    QCOMPARE(s.told.size(), 1);
    QVERIFY2(s.told.first().contains(QStringLiteral("画層「0」はフリーズされている")), qPrintable(s.told.first()));
  }
};

QTEST_MAIN(LayerPanelTest)
#include "layer_panel_test.moc"
