// DRAWs on the sheet: a command left open at the prompt is cancelled before each DRAW, with a
// note; the first view is sized for a building and follows a figure drawn outside it; 繰り返し
// 配置 places the figure again at each point; the history follows its newest line; the sheet
// speaks Japanese; a later start brings the running copy forward.
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <thread>

#include "gui/sheet_canvas.h"
#include "gui/single_copy.h"
#include "gui/translations.h"
#include "sheet_fixture.h"

using namespace kobaru;
using namespace kobaru::gui;

class SheetDrawTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { gui::InstallFonts(); }

  void anOpenCommandIsCancelledBeforeADraw_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("LINE with its first point") << "LINE 0,0";
    QTest::newRow("LINE with two segments") << "LINE 0,0 100,0 100,100";
    QTest::newRow("CIRCLE at its centre prompt") << "CIRCLE";
    QTest::newRow("ARC after its start") << "ARC 0,0";
    QTest::newRow("TEXT at its height") << "TEXT 0,0";
  }
  void anOpenCommandIsCancelledBeforeADraw() {
    QFETCH(QString, typed);
    test::AnsweredSheet s, expected;
    s.sheet.TypeLine(typed);
    QVERIFY(!s.sheet.cadLink().commandLine().Idle());
    const std::size_t typedEntities = s.sheet.drawing().entities().size();
    s.Draw("fix-window-plan", cad::Point{5000, 0});
    // The figure is drawn as on a sheet with nothing open: no stray line to its base point.
    expected.sheet.TypeLine(typed);
    expected.sheet.cadLink().commandLine().Cancel();
    expected.Draw("fix-window-plan", cad::Point{5000, 0});
    QVERIFY(test::EntitiesOf(s.sheet.drawing()) == test::EntitiesOf(expected.sheet.drawing()));
    QVERIFY(s.sheet.HistoryLines().join('\n').contains("*取消* 入力途中のコマンド"));
    QCOMPARE(s.sheet.PromptText(), QString("コマンド:"));
    // What the command drew before it was cancelled is a step of its own, apart from the DRAW.
    s.sheet.TypeLine("U");
    QCOMPARE(s.sheet.drawing().entities().size(), typedEntities);
  }

  // The figures close a repeated LINE with the next command's name; the history shows no
  // refusal for that, while a refusal of what the user types is still shown.
  void aFigureDrawsWithoutRefusalsInTheHistory() {
    test::AnsweredSheet s;
    for (const char* slug : {"casement-window-elevation", "sliding-window-elevation", "fix-window-elevation"}) {
      s.Draw(slug, cad::Point{0, 0});
    }
    const QString history = s.sheet.HistoryLines().join('\n');
    QVERIFY2(!history.contains("  ! "), qPrintable(history));
    s.sheet.TypeLine("LINE 0,0 CIRCLE");
    QVERIFY(s.sheet.HistoryLines().join('\n').contains("  ! CIRCLE: 点の指定が正しくありません。"));
  }

  void aRelativePointAfterAFigureCountsFromItsBasePoint() {
    test::AnsweredSheet s;
    s.Draw("casement-window-elevation", cad::Point{5000, 2000});
    s.sheet.TypeLine("LINE @100,0 @0,50 ");
    const auto& line = std::get<cad::Line>(s.sheet.drawing().entities().back().shape);
    QCOMPARE(line.start.x, 5100.0);
    QCOMPARE(line.start.y, 2000.0);
  }

  void theFirstViewShowsABuildingAndFollowsADraw() {
    test::AnsweredSheet s;
    s.sheet.resize(900, 640);
    s.sheet.show();
    s.sheet.canvas()->ShowStartView();
    const QRectF first = s.sheet.canvas()->VisibleWorld();
    QVERIFY2(first.width() >= 20000 && first.height() >= 15000 && first.width() <= 40000,
             qPrintable(QString("%1 x %2").arg(first.width()).arg(first.height())));
    QVERIFY(first.contains(QPointF(0, 0)));
    // Three 1/100 symbols 3 m apart stand apart on it.
    for (double x : {0.0, 3000.0, 6000.0}) s.Draw("fix-window-plan", cad::Point{x, 0});
    QCOMPARE(s.sheet.canvas()->VisibleWorld(), first);
    // A figure far outside the view is brought into it.
    s.Draw("swing-door-plan", cad::Point{80000, 60000});
    const QRectF after = s.sheet.canvas()->VisibleWorld();
    QVERIFY(after.contains(QPointF(80000, 60000)));
  }

  // A figure placed across an edge or a corner of the view leaves the view where the user was
  // looking; one placed wholly outside it is brought in.
  void aFigureAcrossTheViewsEdgeLeavesTheView_data() {
    QTest::addColumn<QPointF>("at");  // the base point, as a share of the view's width and height
    QTest::addColumn<bool>("moves");
    QTest::newRow("across the right edge") << QPointF(0.99, 0.5) << false;
    QTest::newRow("across the left edge") << QPointF(-0.02, 0.5) << false;
    QTest::newRow("across the top edge") << QPointF(0.5, 0.99) << false;
    QTest::newRow("across the bottom edge") << QPointF(0.5, -0.03) << false;
    QTest::newRow("across a corner") << QPointF(0.99, 0.99) << false;
    QTest::newRow("wholly beyond the right edge") << QPointF(1.5, 0.5) << true;
    QTest::newRow("wholly below") << QPointF(0.5, -1.0) << true;
  }
  void aFigureAcrossTheViewsEdgeLeavesTheView() {
    QFETCH(QPointF, at);
    QFETCH(bool, moves);
    test::AnsweredSheet s;
    s.sheet.resize(900, 640);
    s.sheet.show();
    s.sheet.canvas()->ShowWorld(QRectF(0, 0, 12000, 8000));
    const QRectF before = s.sheet.canvas()->VisibleWorld();
    const cad::Point base{before.left() + at.x() * before.width(), before.top() + at.y() * before.height()};
    s.Draw("swing-door-plan", base);
    const QRectF placed = s.sheet.canvas()->scene().extents();
    const QRectF after = s.sheet.canvas()->VisibleWorld();
    if (moves) {
      QVERIFY(after != before);
      QVERIFY(after.intersects(placed));
    } else {
      QVERIFY2(!before.contains(placed), "the figure stands across the view's edge");
      QCOMPARE(after, before);
    }
  }

  void repeatPlacementPlacesTheFigureAtEachPoint() {
    test::AnsweredSheet s, expected;
    for (double x : {0.0, 2000.0, 4000.0}) expected.Draw("fix-window-plan", cad::Point{x, 0});
    s.sheet.SetRepeatPlacement(true);
    s.Draw("fix-window-plan", cad::Point{0, 0});
    QVERIFY(s.sheet.repeatWaiting());
    QCOMPARE(s.sheet.PromptText(), QString("繰り返し配置: 次の基点を指示してください（Esc で終了）:"));
    s.sheet.TypeLine("2000,0");
    QVERIFY(s.sheet.repeatWaiting());
    QTest::mouseClick(s.sheet.canvas(), Qt::LeftButton);  // a click anywhere: the figure again…
    s.sheet.TypeLine("U");                                // …taken back as one step
    s.sheet.TypeLine("4000,0");
    QTest::keyClick(s.sheet.canvas(), Qt::Key_Escape);
    QVERIFY(!s.sheet.repeatWaiting());
    QVERIFY(test::EntitiesOf(s.sheet.drawing()) == test::EntitiesOf(expected.sheet.drawing()));
    // Each is recorded as a placement of the figure at its point.
    QCOMPARE(s.sheet.drawing().placements(), expected.sheet.drawing().placements());
    // Each placement is a step.
    s.sheet.TypeLine("U");
    s.sheet.TypeLine("U");
    QCOMPARE(s.sheet.drawing().entities().size(), expected.sheet.drawing().entities().size() / 3);
  }

  void theHistoryFollowsItsNewestLineUnlessScrolledUp() {
    test::AnsweredSheet s;
    s.sheet.resize(900, 640);
    s.sheet.show();
    auto* history = s.sheet.findChild<QPlainTextEdit*>("history");
    QScrollBar* bar = history->verticalScrollBar();
    for (int i = 0; i < 60; ++i) s.sheet.TypeLine("?");
    QCOMPARE(bar->value(), bar->maximum());
    s.sheet.resize(700, 500);
    QCoreApplication::processEvents();
    s.sheet.TypeLine("?");
    QCOMPARE(bar->value(), bar->maximum());
    // Scrolled up, the user reads in peace; back at the end, it follows again.
    bar->setValue(0);
    s.sheet.TypeLine("?");
    QCOMPARE(bar->value(), 0);
    bar->setValue(bar->maximum());
    s.sheet.TypeLine("?");
    QCOMPARE(bar->value(), bar->maximum());
  }

  void theSheetSpeaksJapanese() {
    test::AnsweredSheet s;
    QCOMPARE(s.sheet.PromptText(), QString("コマンド:"));
    s.sheet.TypeLine("FOO");
    QVERIFY(s.sheet.HistoryLines().contains("  ! FOO: コマンドが見つかりません。"));
    s.sheet.TypeLine("LINE");
    QCOMPARE(s.sheet.PromptText(), QString("始点:"));
    QTest::keyClick(s.sheet.canvas(), Qt::Key_Escape);
    QCOMPARE(s.sheet.PromptText(), QString("コマンド:"));
    s.sheet.TypeLine("U");
    QVERIFY(s.sheet.HistoryLines().contains("  ! 元に戻す操作がありません。"));
  }

  // A click answers a point prompt of a typed command and nothing else: UCS's option prompt
  // (which names "3point") takes no click; its origin prompt does.
  void aClickAnswersOnlyAPointPrompt() {
    test::AnsweredSheet s;
    const auto refusals = [&] {
      QStringList lines;
      for (const QString& line : s.sheet.HistoryLines())
        if (line.startsWith("  !")) lines << line;
      return lines;
    };
    s.sheet.TypeLine("UCS");
    const QString optionPrompt = s.sheet.PromptText();
    QTest::mouseClick(s.sheet.canvas(), Qt::LeftButton, {}, QPoint(100, 200));
    QCOMPARE(s.sheet.PromptText(), optionPrompt);
    QCOMPARE(refusals(), QStringList());
    s.sheet.TypeLine("O");
    QTest::mouseClick(s.sheet.canvas(), Qt::LeftButton, {}, QPoint(100, 200));
    QCOMPARE(s.sheet.PromptText(), QString("コマンド:"));
    QCOMPARE(refusals(), QStringList());
    s.sheet.TypeLine("LINE");
    const QString fromPrompt = s.sheet.PromptText();
    QTest::mouseClick(s.sheet.canvas(), Qt::LeftButton, {}, QPoint(100, 200));
    QVERIFY(s.sheet.PromptText() != fromPrompt);
    QCOMPARE(refusals(), QStringList());
  }

  // Qt's own dialogs (file dialogs, message box buttons) from Debian's Japanese translations.
  void qtsOwnDialogsSpeakJapanese() {
    if (!InstallJapaneseTranslations(*QCoreApplication::instance())) QSKIP("qt6-translations-l10n is not installed");
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("キャンセル"));
    QVERIFY(QCoreApplication::translate("QFileDialog", "File &name:") != QString("File &name:"));
  }

  void aLaterStartBringsTheRunningCopyForward() {
    const QString key = QString("kobaru-sheet-test-%1").arg(QCoreApplication::applicationPid());
    SingleCopyGuard first(key);
    QVERIFY(first.first());
    QStringList requests;
    first.Listen([&requests](const QString& file) { requests << (file.isEmpty() ? "raise" : file); });
    for (const QString& file : {QString(), QString("/tmp/plan 1.dxf")}) {
      bool answered = false;
      std::thread later([&] { answered = SingleCopyGuard::AskRunningCopy(key, file); });
      QTRY_COMPARE(requests.size(), file.isEmpty() ? 1 : 2);
      later.join();
      QVERIFY(answered);
    }
    QCOMPARE(requests, QStringList({"raise", "/tmp/plan 1.dxf"}));
    first.Release();
    QVERIFY(!SingleCopyGuard::AskRunningCopy(key, {}));
  }
};

QTEST_MAIN(SheetDrawTest)
#include "sheet_draw_test.moc"
