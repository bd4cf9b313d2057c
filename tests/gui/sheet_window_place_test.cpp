// Where the drawing sheet's window opens: its whole frame (the status bar at its bottom too)
// within the screen's available area, beside the window the user works in where there is room.
#include <QApplication>
#include <QScreen>
#include <QTest>

#include "gui/sheet_window_place.h"
#include "sheet_fixture.h"

using namespace kobaru;
using namespace kobaru::gui;

Q_DECLARE_METATYPE(std::optional<QRect>)

class SheetWindowPlaceTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { gui::InstallFonts(); }

  void theFrameStaysOnTheScreen_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<std::optional<QRect>>("beside");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<std::optional<QPoint>>("besideAt");
    // A 1920 x 1000 screen with a 40-pixel task bar; the dialog low on it: the sheet stands on its
    // right, raised so that its frame ends at the task bar.
    QTest::newRow("1000 high, a dialog low on the left")
        << QRect(0, 0, 1920, 960) << std::optional(QRect(100, 500, 600, 450)) << QRect(708, 281, 916, 679)
        << std::optional<QPoint>();
    QTest::newRow("1000 high, a dialog on the right")
        << QRect(0, 0, 1920, 960) << std::optional(QRect(1200, 300, 600, 450)) << QRect(276, 281, 916, 679)
        << std::optional<QPoint>();
    QTest::newRow("1000 high, no window")
        << QRect(0, 0, 1920, 960) << std::optional<QRect>() << QRect(502, 140, 916, 679) << std::optional<QPoint>();
    // 1366 x 768: too little room beside a dialog in the middle; it moves to the left edge.
    QTest::newRow("768 high, a dialog in the middle")
        << QRect(0, 0, 1366, 728) << std::optional(QRect(400, 200, 600, 450)) << QRect(608, 49, 758, 679)
        << std::optional(QPoint(0, 200));
    // A screen lower than the sheet wants: the frame takes its whole height.
    QTest::newRow("600 high, no window") << QRect(0, 0, 800, 600) << std::optional<QRect>() << QRect(0, 0, 800, 600)
                                         << std::optional<QPoint>();
    QTest::newRow("a second screen, task bar at its top")
        << QRect(1920, 40, 1280, 984) << std::optional(QRect(1950, 900, 500, 120)) << QRect(2458, 345, 742, 679)
        << std::optional<QPoint>();
  }
  void theFrameStaysOnTheScreen() {
    QFETCH(QRect, available);
    QFETCH(std::optional<QRect>, beside);
    QFETCH(QRect, frame);
    QFETCH(std::optional<QPoint>, besideAt);
    const SheetWindowPlace place = PlaceSheetWindow(available, beside, QSize(900, 640), kUsualFrame);
    QCOMPARE(place.frame, frame);
    QCOMPARE(place.besideAt, besideAt);
    QVERIFY(available.contains(place.frame));
    QCOMPARE(place.client + QSize(16, 39), place.frame.size());
    if (beside) {
      QRect other = *beside;
      if (besideAt) other.moveTopLeft(*besideAt);
      QVERIFY(!other.intersects(place.frame));
    }
  }

  // The sheet raised alone on the test's screen: its frame within the available area.
  void theRaisedSheetFitsItsScreen() {
    test::AnsweredSheet s;
    s.sheet.Raise();
    QVERIFY(QTest::qWaitForWindowExposed(&s.sheet));
    const QRect available = s.sheet.screen()->availableGeometry();
    QVERIFY2(available.contains(s.sheet.frameGeometry()), qPrintable(QString("%1,%2 %3x%4 in %5x%6")
                                                                         .arg(s.sheet.frameGeometry().x())
                                                                         .arg(s.sheet.frameGeometry().y())
                                                                         .arg(s.sheet.frameGeometry().width())
                                                                         .arg(s.sheet.frameGeometry().height())
                                                                         .arg(available.width())
                                                                         .arg(available.height())));
  }
};

QTEST_MAIN(SheetWindowPlaceTest)
#include "sheet_window_place_test.moc"
