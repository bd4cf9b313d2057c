// Exact placement on the sheet: each object snap on a fixture drawing, the grid snap and ortho,
// F3 turning snaps off, and points typed while a DRAW waits for its base point, keys going to
// the prompt without a click on it.
#include <QLineEdit>
#include <QTest>

#include "gui/sheet_canvas.h"
#include "sheet/typed_point.h"
#include "sheet_fixture.h"

using namespace kobaru;
using namespace kobaru::gui;

Q_DECLARE_METATYPE(kobaru::gui::SnapKind)

namespace {

// A wall line, a cross line, a circle, a quarter arc, a text, a point (a line of no length) and a
// FIX window whose base point is 1500,-800.
void DrawFixture(test::AnsweredSheet& s) {
  s.sheet.TypeLine("LINE 0,0 1000,0 ");
  s.sheet.TypeLine("LINE 300,-500 300,700 ");
  s.sheet.TypeLine("CIRCLE 2000,0 300");
  s.sheet.TypeLine("ARC 3400,0 E 3000,400 R 400");
  s.sheet.TypeLine("TEXT 1500,600 100 0 A");
  s.sheet.TypeLine("LINE 3800,-600 3800,-600 ");
  s.Draw("fix-window-plan", cad::Point{1500, -800});
}

// Shortcuts (F3, F7, F8, F9) reach a shown, active window.
void ShowActive(QWidget& window) {
  window.show();
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
}

QPointF P(const cad::Point& p) { return {p.x, p.y}; }

}  // namespace

class SheetPlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { gui::InstallFonts(); }

  void eachSnapKindFindsItsPoint_data() {
    QTest::addColumn<SnapKind>("kind");
    QTest::addColumn<QPointF>("cursor");
    QTest::addColumn<QPointF>("from");  // the last point, for the perpendicular
    QTest::addColumn<QPointF>("expected");
    QTest::newRow("endpoint of a line") << SnapKind::Endpoint << QPointF(990, 12) << QPointF() << QPointF(1000, 0);
    QTest::newRow("endpoint of an arc") << SnapKind::Endpoint << QPointF(3008, 395) << QPointF() << QPointF(3000, 400);
    QTest::newRow("midpoint of a line") << SnapKind::Midpoint << QPointF(510, -10) << QPointF() << QPointF(500, 0);
    QTest::newRow("midpoint of an arc") << SnapKind::Midpoint << QPointF(3290, 290) << QPointF()
                                        << P(cad::Point{3000 + 400 * std::cos(M_PI / 4), 400 * std::sin(M_PI / 4)});
    QTest::newRow("intersection of two lines")
        << SnapKind::Intersection << QPointF(308, 9) << QPointF() << QPointF(300, 0);
    QTest::newRow("centre of a circle") << SnapKind::Centre << QPointF(2012, -6) << QPointF() << QPointF(2000, 0);
    QTest::newRow("centre of an arc") << SnapKind::Centre << QPointF(3010, 10) << QPointF() << QPointF(3000, 0);
    QTest::newRow("perpendicular to a line")
        << SnapKind::Perpendicular << QPointF(205, 8) << QPointF(200, 700) << QPointF(200, 0);
    QTest::newRow("perpendicular to a circle")
        << SnapKind::Perpendicular << QPointF(2005, 290) << QPointF(2000, 900) << QPointF(2000, 300);
    QTest::newRow("insertion point of a text")
        << SnapKind::Insertion << QPointF(1510, 590) << QPointF() << QPointF(1500, 600);
    QTest::newRow("base point of a figure")
        << SnapKind::Insertion << QPointF(1508, -808) << QPointF() << QPointF(1500, -800);
    QTest::newRow("node of a point") << SnapKind::Node << QPointF(3790, -590) << QPointF() << QPointF(3800, -600);
    QTest::newRow("nearest on a line") << SnapKind::Nearest << QPointF(733, 11) << QPointF() << QPointF(733, 0);
  }
  void eachSnapKindFindsItsPoint() {
    QFETCH(SnapKind, kind);
    QFETCH(QPointF, cursor);
    QFETCH(QPointF, from);
    QFETCH(QPointF, expected);
    test::AnsweredSheet s;
    DrawFixture(s);
    ShowActive(s.sheet);
    SheetCanvas* canvas = s.sheet.canvas();
    canvas->ShowWorld(QRectF(-500, -1000, 4500, 2000));  // about 6 mm to a pixel
    // Only the snap under test is on.
    canvas->snaps().on.fill(false);
    canvas->snaps().on[static_cast<std::size_t>(kind)] = true;
    canvas->SetFromPoint({from.x(), from.y()});
    std::optional<Snap> snap;
    const cad::Point found = canvas->PointerPoint(canvas->ToView({cursor.x(), cursor.y()}), &snap);
    QVERIFY(snap.has_value());
    QCOMPARE(snap->kind, kind);
    QVERIFY2(std::abs(found.x - expected.x()) < 1e-9 && std::abs(found.y - expected.y()) < 1e-9,
             qPrintable(QString("%1,%2").arg(found.x, 0, 'g', 17).arg(found.y, 0, 'g', 17)));
    // F3 turns the snaps off: the point is where the pointer is.
    QTest::keyClick(&s.sheet, Qt::Key_F3);
    QVERIFY(!canvas->snaps().enabled);
    canvas->PointerPoint(canvas->ToView({cursor.x(), cursor.y()}), &snap);
    QVERIFY(!snap.has_value());
  }

  void gridSnapAndOrtho_data() {
    QTest::addColumn<bool>("gridSnap");
    QTest::addColumn<bool>("ortho");
    QTest::addColumn<QPointF>("cursor");
    QTest::addColumn<QPointF>("expected");
    // The last point is 1000,1000; the grid is 100.
    QTest::newRow("grid snap") << true << false << QPointF(2437, 1562) << QPointF(2400, 1600);
    QTest::newRow("ortho keeps the longer leg") << false << true << QPointF(2437, 1262) << QPointF(2437, 1000);
    QTest::newRow("ortho upwards") << false << true << QPointF(1130, 2950) << QPointF(1000, 2950);
    QTest::newRow("ortho and grid") << true << true << QPointF(2437, 1262) << QPointF(2400, 1000);
  }
  void gridSnapAndOrtho() {
    QFETCH(bool, gridSnap);
    QFETCH(bool, ortho);
    QFETCH(QPointF, cursor);
    QFETCH(QPointF, expected);
    test::AnsweredSheet s;
    ShowActive(s.sheet);
    SheetCanvas* canvas = s.sheet.canvas();
    canvas->ShowWorld(QRectF(0, 0, 4000, 3000));
    canvas->SetFromPoint({1000, 1000});
    // F9 and F8, as the user turns them on.
    if (gridSnap) QTest::keyClick(&s.sheet, Qt::Key_F9);
    if (ortho) QTest::keyClick(&s.sheet, Qt::Key_F8);
    QCOMPARE(canvas->gridSnap(), gridSnap);
    QCOMPARE(canvas->ortho(), ortho);
    const cad::Point found = canvas->PointerPoint(canvas->ToView({cursor.x(), cursor.y()}));
    QVERIFY2(std::abs(found.x - expected.x()) < 1e-6 && std::abs(found.y - expected.y()) < 1e-6,
             qPrintable(QString("%1,%2").arg(found.x).arg(found.y)));
  }

  void typedPointsAreRead_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QPointF>("expected");  // from the last point 1000,500
    QTest::newRow("absolute") << "3000,0" << true << QPointF(3000, 0);
    QTest::newRow("absolute with blanks and decimals") << " -12.5 , 7e2 " << true << QPointF(-12.5, 700);
    QTest::newRow("relative") << "@-300,210" << true << QPointF(700, 710);
    QTest::newRow("polar") << "@2000<90" << true << QPointF(1000, 2500);
    QTest::newRow("polar backwards") << "@1000<180" << true << QPointF(0, 500);
    QTest::newRow("the last point") << "@" << true << QPointF(1000, 500);
    QTest::newRow("full-width, as an input method types") << "＠３０００，－５０" << true << QPointF(4000, 450);
    QTest::newRow("one number") << "3000" << false << QPointF();
    QTest::newRow("a word") << "LINE" << false << QPointF();
    QTest::newRow("grouping is not a coordinate") << "1,000,5" << false << QPointF();
    QTest::newRow("not finite") << "1e400,0" << false << QPointF();
    QTest::newRow("empty") << "" << false << QPointF();
  }
  void typedPointsAreRead() {
    QFETCH(QString, typed);
    QFETCH(bool, valid);
    QFETCH(QPointF, expected);
    const std::optional<cad::Point> point = sheet::ReadTypedPoint(typed.toStdString(), {1000, 500});
    QCOMPARE(point.has_value(), valid);
    if (valid) QCOMPARE(P(*point), expected);
  }

  // Keys typed on the canvas while the DRAW waits go to the prompt; Enter gives the point.
  void aPointTypedOnTheCanvasPlacesTheFigure_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QPointF>("at");
    QTest::newRow("x,y") << "3000,0" << QPointF(3000, 0);
    QTest::newRow("@dx,dy from the last point") << "@250,-100" << QPointF(5250, -100);
    QTest::newRow("@d<angle") << "@1000<270" << QPointF(5000, -1000);
    QTest::newRow("a wrong text first, then a point") << "abc\n7000,0" << QPointF(7000, 0);
  }
  void aPointTypedOnTheCanvasPlacesTheFigure() {
    QFETCH(QString, typed);
    QFETCH(QPointF, at);
    test::AnsweredSheet s, expected;
    // The last point before the DRAW: 5000,0.
    s.sheet.TypeLine("LINE 0,0 5000,0 ");
    expected.sheet.TypeLine("LINE 0,0 5000,0 ");
    expected.Draw("fix-window-plan", cad::Point{at.x(), at.y()});
    s.Draw("fix-window-plan", std::nullopt);
    QVERIFY(s.sheet.waitingForPoint());
    // Typed where the focus is, as the user types: the canvas at first, then the prompt it
    // passes the keys to.
    QCOMPARE(QApplication::focusWidget(), s.sheet.canvas());
    for (const QString& line : typed.split('\n')) {
      for (const QChar c : line) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QVERIFY(!s.sheet.waitingForPoint());
    QVERIFY(test::EntitiesOf(s.sheet.drawing()) == test::EntitiesOf(expected.sheet.drawing()));
    if (typed.contains('\n'))
      QVERIFY(s.sheet.HistoryLines().join('\n').contains("点は「x,y」「@dx,dy」「@距離<角度」"));
  }

  void keysTypedOnTheSheetGoToThePrompt() {
    test::AnsweredSheet s;
    s.sheet.show();
    QTest::keyClicks(s.sheet.canvas(), "circle");
    QCOMPARE(s.sheet.findChild<QLineEdit*>("commandInput")->text(), QString("circle"));
    QTest::keyClick(s.sheet.canvas(), Qt::Key_Return);
    QCOMPARE(s.sheet.PromptText(), QString("3P/2P/TTR/<中心点>:"));
    // A click answers the point prompt of a typed command.
    SheetCanvas* canvas = s.sheet.canvas();
    canvas->ShowWorld(QRectF(0, 0, 4000, 3000));
    canvas->snaps().enabled = false;
    const QPoint click = canvas->ToView({1000, 1000}).toPoint();
    QTest::mouseClick(canvas, Qt::LeftButton, {}, click);
    QTest::keyClicks(canvas, "250");
    QTest::keyClick(canvas, Qt::Key_Return);
    QCOMPARE(s.sheet.drawing().entities().size(), std::size_t{1});
    const auto& circle = std::get<cad::Circle>(s.sheet.drawing().entities()[0].shape);
    const QPointF clicked = canvas->ToWorld(click);
    QCOMPARE(circle.center.x, clicked.x());
    QCOMPARE(circle.radius, 250.0);
    QCOMPARE(s.sheet.PromptText(), QString("コマンド:"));
  }
};

QTEST_MAIN(SheetPlacementTest)
#include "sheet_placement_test.moc"
