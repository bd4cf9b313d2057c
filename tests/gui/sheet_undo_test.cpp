// Undo and redo on the sheet: one step per DRAW and per typed command, by the prompt ("U",
// "REDO") and by the keys (Ctrl+Z, Ctrl+Y); ERASE by pick and by window, undone in place.
#include <QLineEdit>
#include <QTest>

#include "gui/sheet_canvas.h"
#include "sheet_fixture.h"

using namespace kobaru;
using namespace kobaru::gui;

namespace {

// Plays actions on a sheet: "draw X" a FIX window plan at X,0; "type TEXT" a line at the prompt;
// "key z" / "key y" Ctrl+Z / Ctrl+Y on the drawing, "input z" / "input y" the same keys in the
// command line (where the focus is after every typed command); "erase all" ERASE with a window round everything.
void Play(test::AnsweredSheet& s, const QStringList& actions) {
  for (const QString& action : actions) {
    const QString verb = action.section(' ', 0, 0);
    const QString rest = action.section(' ', 1);
    if (verb == "draw") {
      s.Draw("fix-window-plan", cad::Point{rest.toDouble(), 0});
    } else if (verb == "type") {
      s.sheet.TypeLine(rest);
    } else if (verb == "key") {
      QTest::keyClick(s.sheet.canvas(), rest == "z" ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
    } else if (verb == "input") {
      QTest::keyClick(s.sheet.findChild<QLineEdit*>("commandInput"), rest == "z" ? Qt::Key_Z : Qt::Key_Y,
                      Qt::ControlModifier);
    } else if (verb == "erase") {
      s.sheet.StartErase();
      std::vector<std::size_t> all(s.sheet.drawing().entities().size());
      for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
      s.sheet.SelectForErase(all);
      s.sheet.TypeLine("");
    }
  }
}

}  // namespace

class SheetUndoTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { gui::InstallFonts(); }

  void undoAndRedoTakeWholeSteps_data() {
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("same");  // actions that leave the same drawing
    QTest::newRow("U takes the last DRAW back")
        << QStringList{"draw 0", "draw 3000", "type U"} << QStringList{"draw 0"};
    QTest::newRow("REDO draws it again") << QStringList{"draw 0", "draw 3000", "type U", "type U", "type REDO"}
                                         << QStringList{"draw 0"};
    QTest::newRow("Ctrl+Z and Ctrl+Y") << QStringList{"draw 0", "draw 3000", "key z", "key z", "key y", "key y"}
                                       << QStringList{"draw 0", "draw 3000"};
    QTest::newRow("Ctrl+Z and Ctrl+Y in the command line")
        << QStringList{"draw 0", "type LINE 0,0 100,0 ", "draw 3000", "input z", "input z", "input y"}
        << QStringList{"draw 0", "type LINE 0,0 100,0 "};
    QTest::newRow("a typed command is one step")
        << QStringList{"draw 0", "type LINE 0,0 100,0 100,100 ", "type U"} << QStringList{"draw 0"};
    QTest::newRow("a command typed in parts is one step")
        << QStringList{"type LINE", "type 0,0", "type 100,0", "type 100,100", "type ", "draw 0", "type U", "type U"}
        << QStringList{};
    QTest::newRow("a new step drops what was undone")
        << QStringList{"draw 0", "draw 3000", "type U", "type CIRCLE 0,0 100", "type REDO"}
        << QStringList{"draw 0", "type CIRCLE 0,0 100"};
    QTest::newRow("undo of an erase puts everything back in its place")
        << QStringList{"draw 0", "type LINE 0,0 100,0 ", "draw 3000", "erase all", "type U"}
        << QStringList{"draw 0", "type LINE 0,0 100,0 ", "draw 3000"};
    QTest::newRow("undo, then redo of an erase")
        << QStringList{"draw 0", "erase all", "key z", "key y"} << QStringList{};
    QTest::newRow("nothing to undo") << QStringList{"type U", "type REDO", "draw 0"} << QStringList{"draw 0"};
  }
  void undoAndRedoTakeWholeSteps() {
    QFETCH(QStringList, actions);
    QFETCH(QStringList, same);
    test::AnsweredSheet played, expected;
    Play(played, actions);
    Play(expected, same);
    QVERIFY(test::EntitiesOf(played.sheet.drawing()) == test::EntitiesOf(expected.sheet.drawing()));
    // The settings the steps restore: the drawing is left as after a whole DRAW.
    QCOMPARE(played.sheet.drawing().ucs(), expected.sheet.drawing().ucs());
    QVERIFY(played.sheet.history().open() == false);
  }

  void eraseByPickAndByWindow_data() {
    QTest::addColumn<QPointF>("from");  // world points of the pick (from == to) or window
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QList<int>>("left");  // the lines left, by their x
    // Three vertical lines at x = 0, 1000, 2000, each from y = 0 to y = 1000.
    QTest::newRow("pick") << QPointF(1003, 500) << QPointF(1003, 500) << QList<int>{0, 2000};
    QTest::newRow("window: wholly inside only")
        << QPointF(-100, -100) << QPointF(1100, 900) << QList<int>{0, 1000, 2000};
    QTest::newRow("window round two") << QPointF(-100, -100) << QPointF(1100, 1100) << QList<int>{2000};
    QTest::newRow("crossing: what it meets") << QPointF(1100, 900) << QPointF(-100, 800) << QList<int>{2000};
  }
  void eraseByPickAndByWindow() {
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QList<int>, left);
    test::AnsweredSheet s;
    s.sheet.resize(900, 640);
    for (int x : {0, 1000, 2000}) s.sheet.TypeLine(QString("LINE %1,0 %1,1000 ").arg(x));
    const auto before = test::EntitiesOf(s.sheet.drawing());
    SheetCanvas* canvas = s.sheet.canvas();
    canvas->ShowWorld(QRectF(-500, -500, 3000, 2000));
    s.sheet.TypeLine("ERASE");
    QVERIFY(s.sheet.erasing());
    const QPoint a = canvas->ToView({from.x(), from.y()}).toPoint();
    const QPoint b = canvas->ToView({to.x(), to.y()}).toPoint();
    QTest::mousePress(canvas, Qt::LeftButton, {}, a);
    if (a != b) QTest::mouseMove(canvas, b);
    QMouseEvent move(QEvent::MouseMove, b, canvas->mapToGlobal(b), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    if (a != b) QCoreApplication::sendEvent(canvas, &move);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, b);
    QTest::keyClick(canvas, Qt::Key_Return);
    QVERIFY(!s.sheet.erasing());
    QList<int> xs;
    for (const auto& [layer, shape] : test::EntitiesOf(s.sheet.drawing()))
      xs << static_cast<int>(std::get<cad::Line>(shape).start.x);
    QCOMPARE(xs, left);
    // The erase is one step: undone, every line is back in its place. (Nothing erased: no step.)
    if (left.size() == 3) return;
    s.sheet.TypeLine("U");
    QVERIFY(test::EntitiesOf(s.sheet.drawing()) == before);
  }

  // Each DRAW is a figure placement; undo, redo and erase keep the placements true to the
  // entities: a pick of one entity erases its whole figure, the figures after it keep theirs.
  void placementsFollowUndoRedoAndErase() {
    test::AnsweredSheet s;
    s.Draw("fix-window-plan", cad::Point{0, 0});
    s.Draw("swing-door-plan", cad::Point{3000, 0});
    s.Draw("fix-window-plan", cad::Point{6000, 0});
    const std::vector<cad::Placement> three = s.sheet.drawing().placements();
    QCOMPARE(three.size(), std::size_t{3});
    QCOMPARE(three[1].base, (cad::Point{3000, 0}));
    QCOMPARE(three[2].firstEntity + three[2].entityCount, s.sheet.drawing().entities().size());
    s.sheet.TypeLine("U");
    QCOMPARE(s.sheet.drawing().placements(), std::vector<cad::Placement>(three.begin(), three.end() - 1));
    s.sheet.TypeLine("REDO");
    QCOMPARE(s.sheet.drawing().placements(), three);
    // One entity of the door picked: the door is erased whole, the last window moves down.
    s.sheet.StartErase();
    s.sheet.SelectForErase({three[1].firstEntity});
    s.sheet.FinishErase();
    const auto& after = s.sheet.drawing().placements();
    QCOMPARE(after.size(), std::size_t{2});
    QCOMPARE(after[0], three[0]);
    QCOMPARE(after[1].firstEntity, three[2].firstEntity - three[1].entityCount);
    QCOMPARE(after[1].block, three[2].block);
    s.sheet.TypeLine("U");
    QCOMPARE(s.sheet.drawing().placements(), three);
  }

  void escapeLeavesTheSelection() {
    test::AnsweredSheet s;
    s.Draw("fix-window-plan");
    const auto before = test::EntitiesOf(s.sheet.drawing());
    s.sheet.StartErase();
    s.sheet.SelectForErase({0, 1});
    QTest::keyClick(s.sheet.canvas(), Qt::Key_Escape);
    QVERIFY(!s.sheet.erasing());
    QVERIFY(test::EntitiesOf(s.sheet.drawing()) == before);
  }
};

QTEST_MAIN(SheetUndoTest)
#include "sheet_undo_test.moc"
