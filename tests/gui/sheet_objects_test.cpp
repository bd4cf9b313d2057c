// Figures as objects on the sheet: a click selects a figure whole, Delete erases it, the editing
// commands move and turn it as one step, a double click opens it in its dialog and its DRAW
// takes its place (one step), ZOOM shows the extents or a window, the right-click menu offers
// what applies.
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "export/figure_drawing.h"
#include "gui/app.h"
#include "gui/drawing_dialog_view.h"
#include "gui/sheet_canvas.h"
#include "sheet_fixture.h"

using namespace kobaru;
using namespace kobaru::gui;

namespace {

// Five passes rather than one, because an event handled here can post another, such as a repaint
// after show or Fit, or the dialog a double click opens.
void Settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// A sheet on screen with a FIX window at 0,0 and a loose line below it.
struct PlanSheet {
  // A fixed size keeps the mapping from world to view points the same on every run. The figure is
  // drawn first, so it is placement 0 and its entities come first, which OnFigure relies on.
  PlanSheet() {
    s.sheet.resize(900, 640);
    s.sheet.show();
    s.Draw("fix-window-plan", cad::Point{0, 0});
    s.sheet.TypeLine("LINE -1000,-3000 3000,-3000 ");
    // Fit before Settle, so the view frames both the figure and the line and every later ViewOf
    // maps through that view.
    s.sheet.canvas()->Fit();
    Settle();
  }
  // toPoint rounds to whole pixels, so a click lands within half a pixel of the world point.
  QPoint ViewOf(const cad::Point& world) const { return s.sheet.canvas()->ToView(world).toPoint(); }
  // A point on the figure: the start of its first line.
  cad::Point OnFigure() { return std::get<cad::Line>(s.sheet.drawing().entities().front().shape).start; }
  test::AnsweredSheet s;
};

}  // namespace

// Each slot builds its own sheet, so no selection, undo step or zoom carries over from one slot to
// the next.
class SheetObjectsTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once, before any slot builds a sheet.
  void initTestCase() { gui::InstallFonts(); }

  void aClickSelectsTheWholeFigureAndDeleteErasesIt() {
    PlanSheet p;
    const cad::Drawing before = p.s.sheet.drawing();
    // The figure's entity count: a click must select this many to show the figure was taken whole
    // and not just the one line under the cursor.
    const std::size_t figureEntities = before.placements().at(0).entityCount;
    QTest::mouseClick(p.s.sheet.canvas(), Qt::LeftButton, {}, p.ViewOf(p.OnFigure()));
    QCOMPARE(p.s.sheet.selected().size(), figureEntities);
    QVERIFY(p.s.sheet.PromptText().contains(QStringLiteral("個を選択中")));
    // A click on nothing clears the selection; Esc too.
    QTest::mouseClick(p.s.sheet.canvas(), Qt::LeftButton, {}, p.ViewOf({-20000, 20000}));
    QVERIFY(p.s.sheet.selected().empty());
    QTest::mouseClick(p.s.sheet.canvas(), Qt::LeftButton, {}, p.ViewOf(p.OnFigure()));
    QTest::keyClick(&p.s.sheet, Qt::Key_Escape);
    QVERIFY(p.s.sheet.selected().empty());
    QTest::mouseClick(p.s.sheet.canvas(), Qt::LeftButton, {}, p.ViewOf(p.OnFigure()));
    QTest::keyClick(&p.s.sheet, Qt::Key_Delete);
    // Only the figure's entities go, together with its placement; the loose line stays.
    QCOMPARE(p.s.sheet.drawing().entities().size(), before.entities().size() - figureEntities);
    QVERIFY(p.s.sheet.drawing().placements().empty());
    // One undo brings back both the entities and the placement, so Delete is a single step.
    QVERIFY(p.s.sheet.Undo());
    QVERIFY(test::EntitiesOf(p.s.sheet.drawing()) == test::EntitiesOf(before));
    QCOMPARE(p.s.sheet.drawing().placements(), before.placements());
  }

  void typedEditingCommandsTakeTheSelection_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<double>("baseX");
    QTest::addColumn<double>("baseY");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<int>("figures");
    // A relative point after the base 0,0 moves the figure's base from 0,0 to 5000,1000.
    QTest::newRow("MOVE by typed points") << QStringList{"M", "0,0", "@5000,1000"} << 5000.0 << 1000.0 << 0.0 << 1;
    // Copies go to 2000,0 and 4000,0, and the empty line ends COPY. back() is the last copy at
    // 4000, with three placements in all.
    QTest::newRow("COPY twice") << QStringList{"CO", "0,0", "2000,0", "4000,0", ""} << 4000.0 << 0.0 << 0.0 << 3;
    // Turning about 0,0 leaves the base at 0,0 and records a rotation of 90.
    QTest::newRow("ROTATE by a typed angle") << QStringList{"RO", "0,0", "90"} << 0.0 << 0.0 << 90.0 << 1;
    // Mirroring about the vertical line x = 1000 takes base 0,0 to 2000,0 and records it as a turn
    // of 180. Y erases the source, so one placement remains.
    QTest::newRow("MIRROR erasing the source")
        << QStringList{"MI", "1000,0", "1000,1", "Y"} << 2000.0 << 0.0 << 180.0 << 1;
  }
  void typedEditingCommandsTakeTheSelection() {
    QFETCH(QStringList, typed);
    QFETCH(double, baseX);
    QFETCH(double, baseY);
    QFETCH(double, rotation);
    QFETCH(int, figures);
    PlanSheet p;
    const cad::Drawing before = p.s.sheet.drawing();
    // Object 0 is selected before typing, so each command takes this selection and does not ask
    // for objects.
    p.s.sheet.SelectObjects({0});
    for (const QString& line : typed) p.s.sheet.TypeLine(line);
    QVERIFY(!p.s.sheet.editCommand());
    QCOMPARE(p.s.sheet.PromptText(), QString("コマンド:"));
    const auto& placements = p.s.sheet.drawing().placements();
    QCOMPARE(static_cast<int>(placements.size()), figures);
    QCOMPARE(placements.back().base, (cad::Point{baseX, baseY}));
    QCOMPARE(placements.back().rotation, rotation);
    // The placement still refers to the same block: moving, copying, turning and mirroring do not
    // change the figure's content.
    QCOMPARE(placements.back().block, before.placements()[0].block);
    // The loose line was not selected and stays as it was.
    const auto& entities = p.s.sheet.drawing().entities();
    QCOMPARE(std::count_if(entities.begin(), entities.end(),
                           [](const cad::Entity& e) {
                             return e.shape == cad::Shape(cad::Line{{-1000, -3000}, {3000, -3000}});
                           }),
             1L);
    // Each command (each copy) is one step.
    while (p.s.sheet.Undo()) {
      if (p.s.sheet.drawing().entities().size() == before.entities().size()) break;
    }
    QVERIFY(test::EntitiesOf(p.s.sheet.drawing()) == test::EntitiesOf(before));
  }

  // Without a selection MOVE asks for objects: clicks take figures whole, Enter ends the
  // selection; Esc leaves the drawing as it was.
  void objectsAreAskedForAndEscCancels() {
    PlanSheet p;
    const cad::Drawing before = p.s.sheet.drawing();
    p.s.sheet.TypeLine("M");
    QVERIFY(p.s.sheet.PromptText().contains(QStringLiteral("オブジェクトを選択")));
    // An empty line with nothing selected does not end selecting; the history says no objects were
    // selected.
    p.s.sheet.TypeLine("");
    QVERIFY(p.s.sheet.HistoryLines().join('\n').contains(QStringLiteral("オブジェクトが選択されていません")));
    QTest::mouseClick(p.s.sheet.canvas(), Qt::LeftButton, {}, p.ViewOf(p.OnFigure()));
    // The click adds every entity of the figure to the command's selection.
    QCOMPARE(p.s.sheet.editCommand()->selection().size(), before.placements()[0].entityCount);
    p.s.sheet.TypeLine("");
    QVERIFY(p.s.sheet.PromptText().contains(QStringLiteral("基点を指示")));
    // Text that is not a point is refused with a hint about the x,y form, and the base point
    // prompt stays.
    p.s.sheet.TypeLine("abc");
    QVERIFY(p.s.sheet.HistoryLines().join('\n').contains(QStringLiteral("点は「x,y」")));
    QTest::keyClick(&p.s.sheet, Qt::Key_Escape);
    QVERIFY(!p.s.sheet.editCommand());
    QVERIFY(test::EntitiesOf(p.s.sheet.drawing()) == test::EntitiesOf(before));
    p.s.sheet.TypeLine("DI");
    p.s.sheet.TypeLine("0,0");
    p.s.sheet.TypeLine("300,400");
    // From 0,0 to 300,400 the distance is 500 (a 3-4-5 triangle) and the angle is atan2(400, 300),
    // about 53.1301°.
    QVERIFY(p.s.sheet.HistoryLines().join('\n').contains(
        QStringLiteral("距離 = 500、角度 = 53.1301°、X 増分 = 300、Y 増分 = 400")));
  }

  // A double click opens the figure in its dialog with its texts; its DRAW draws it again in its
  // place as one step that one undo takes back.
  void aDoubleClickedFigureIsDrawnAgainInItsPlace() {
    test::AnsweredSheet s;
    // The App takes its links from this sheet, so the double click can open a dialog view for the
    // placed figure.
    App app([&s] { return s.sheet.NewLink(); }, &s.sheet);
    s.sheet.resize(900, 640);
    s.sheet.show();
    s.Draw("fix-window-plan", cad::Point{3000, 1000});
    s.sheet.TypeLine("LINE -1000,-3000 3000,-3000 ");
    s.sheet.canvas()->Fit();
    Settle();
    const cad::Drawing before = s.sheet.drawing();
    const cad::Point onFigure = std::get<cad::Line>(before.entities().front().shape).start;
    QTest::mouseDClick(s.sheet.canvas(), Qt::LeftButton, {}, s.sheet.canvas()->ToView(onFigure).toPoint());
    Settle();
    DrawingDialogView* view = app.dialogView();
    QVERIFY(view != nullptr);
    QVERIFY(view->editingPlaced());
    const FieldTexts defaults = DefaultFieldTexts(view->model().descriptor());
    // The dialog opens with the figure's own texts; for a figure drawn from defaults these are the
    // defaults.
    QCOMPARE(view->model().fields().Get("Text1"), defaults.Get("Text1"));
    auto* width = view->findChild<QLineEdit*>("Text1");
    width->selectAll();
    QTest::keyClicks(width, "1200");
    for (const ButtonSpec& button : view->model().descriptor().buttons) {
      if (button.role == ButtonRole::Draw) {
        view->Press(button);
        break;
      }
    }
    Settle();
    // After its DRAW the dialog is no longer editing the placed figure.
    QVERIFY(!view->editingPlaced());
    const auto& placements = s.sheet.drawing().placements();
    QCOMPARE(placements.size(), std::size_t{1});
    QCOMPARE(placements[0].base, (cad::Point{3000, 1000}));
    // The new width changes the content, so the block gets a different name, while the base stays
    // at 3000,1000.
    QVERIFY(placements[0].block != before.placements()[0].block);
    const auto expected =
        cad::DrawFigureOnNewDrawing(view->model().descriptor(), 0, view->model().fields(), {3000, 1000}, false);
    std::vector<std::pair<std::string, cad::Shape>> figure = test::EntitiesOf(s.sheet.drawing());
    // The redrawn figure's entities now come after the loose line, so the line is dropped before
    // comparing.
    figure.erase(figure.begin());  // the loose line, now first
    QVERIFY(figure == test::EntitiesOf(expected.drawing));
    // A single undo takes back the whole redraw, both the entities and the placement.
    QVERIFY(s.sheet.Undo());
    QVERIFY(test::EntitiesOf(s.sheet.drawing()) == test::EntitiesOf(before));
    QCOMPARE(s.sheet.drawing().placements(), before.placements());
  }

  // With 壁を開口 on, a window placed in a wall cuts its two faces in the DRAW's own step.
  void aWindowPlacedInAWallOpensIt() {
    test::AnsweredSheet s;
    s.sheet.TypeLine("LINE -2000,0 3000,0 ");
    // Two wall faces 180 apart, at y 0 and y -180.
    s.sheet.TypeLine("LINE -2000,-180 3000,-180 ");
    const cad::Drawing before = s.sheet.drawing();
    s.sheet.findChild<QAction*>("openWalls")->setChecked(true);
    s.Draw("fix-window-plan", cad::Point{1000, 0});
    const auto& entities = s.sheet.drawing().entities();
    std::vector<cad::Shape> wall;
    // The last four entities are the cut pieces. With the window at x 1000, each face breaks at
    // 1000 and resumes at 1600, a 600 wide opening.
    for (auto it = entities.end() - 4; it != entities.end(); ++it) wall.push_back(it->shape);
    QVERIFY(wall ==
            (std::vector<cad::Shape>{cad::Line{{-2000, 0}, {1000, 0}}, cad::Line{{1600, 0}, {3000, 0}},
                                     cad::Line{{-2000, -180}, {1000, -180}}, cad::Line{{1600, -180}, {3000, -180}}}));
    // The figure's entities start at index 0, ahead of the wall pieces.
    QCOMPARE(s.sheet.drawing().placements().at(0).firstEntity, std::size_t{0});
    QVERIFY(s.sheet.HistoryLines().join('\n').contains(QStringLiteral("壁を開口しました（壁線 2 本を切り取り）")));
    // U takes back the window and the cut together, since both are one step.
    s.sheet.TypeLine("U");
    QVERIFY(test::EntitiesOf(s.sheet.drawing()) == test::EntitiesOf(before));
    // No wall where the window goes: it is placed, the walls stay, and the history says why.
    s.Draw("fix-window-plan", cad::Point{1000, 5000});
    // With no walls at y 5000 the window is still placed (one placement, since the first was
    // undone), and no wall is cut.
    QCOMPARE(s.sheet.drawing().placements().size(), std::size_t{1});
    QVERIFY(s.sheet.HistoryLines().join('\n').contains(QStringLiteral("2 本の壁線が見つからない")));
  }

  void aSymbolSaysItCannotBeOpened() {
    test::AnsweredSheet s;
    s.Draw("grid-marker", cad::Point{0, 0});
    // A grid marker cannot be opened in a dialog, so EditFigure only tells, exactly once.
    s.sheet.EditFigure(0);
    QCOMPARE(s.told.size(), 1);
    QVERIFY(s.told.front().contains(QStringLiteral("ダイアログで編集できません")));
  }

  void zoomShowsTheExtentsOrAWindow() {
    PlanSheet p;
    // Shows a tiny area far away, so the origin is out of view before Z E.
    p.s.sheet.canvas()->ShowWorld(QRectF(100000, 100000, 10, 10));
    p.s.sheet.TypeLine("Z E");
    QVERIFY(p.s.sheet.canvas()->VisibleWorld().contains(QPointF(0, 0)));
    p.s.sheet.TypeLine("Z");
    QVERIFY(p.s.sheet.PromptText().contains(QStringLiteral("全体(E)/窓(W)")));
    p.s.sheet.TypeLine("W");
    p.s.sheet.TypeLine("10,10");
    // Corners 10,10 and 110,60 make a 100 by 50 window. The shown area must hold it and be under
    // 400 wide, which proves it zoomed in and did not stay at the extents.
    p.s.sheet.TypeLine("110,60");
    const QRectF shown = p.s.sheet.canvas()->VisibleWorld();
    QVERIFY(shown.contains(QRectF(10, 10, 100, 50)));
    QVERIFY2(shown.width() < 400, qPrintable(QString::number(shown.width())));
  }

  void theRightClickMenuOffersWhatApplies() {
    PlanSheet p;
    QStringList captions;
    // The zero-delay timer runs once the event loop turns while the menu is open. It records each
    // caption without the text after a tab, marks disabled items " (off)", then closes the menu so
    // the click returns.
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) return;
      for (QAction* action : menu->actions()) {
        if (!action->isSeparator())
          captions << action->text().section('\t', 0, 0) + (action->isEnabled() ? "" : " (off)");
      }
      menu->close();
    });
    QTest::mouseClick(p.s.sheet.canvas(), Qt::RightButton, {}, p.ViewOf(p.OnFigure()));
    Settle();
    QCOMPARE(captions, (QStringList{"図形を編集(&D)...", "移動(&M)", "複写(&C)", "回転(&R)", "鏡像(&I)", "削除(&E)",
                                    "距離(&T)", "全体表示(&X)", "窓で拡大(&W)", "選択を解除(&N)"}));
    // The right click also selected the figure under it, which is why the editing items are
    // enabled.
    QVERIFY(!p.s.sheet.selected().empty());
  }
};

QTEST_MAIN(SheetObjectsTest)
#include "sheet_objects_test.moc"
