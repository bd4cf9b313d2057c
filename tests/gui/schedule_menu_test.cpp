// "建具表…" in the main window's ﾂｰﾙ menu: a CSV list drawn as a fitting schedule on the sheet, as
// one step that can be undone; a bad list refused in Japanese, naming every bad line.
#include <sys/stat.h>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "cad/extents.h"
#include "gui/app.h"
#include "gui/main_window.h"
#include "link/recording_link.h"
#include "schedule/list_limits.h"
#include "schedule/sample_list.h"
#include "schedule/schedule.h"
#include "sheet_fixture.h"

using namespace kobaru;
using namespace kobaru::gui;

namespace {

schedule::ScheduleOptions Options() {
  schedule::ScheduleOptions options;
  options.project = "小春邸";
  options.date = "2024.06.01";
  return options;
}

// An app on an answered sheet whose schedule questions the test answers.
struct ScheduleApp {
  ScheduleApp() : app([] { return std::make_unique<RecordingLink>(); }, &s.sheet) {
    app.scheduleQuestions().listPath = [this](QWidget*) { return listPath; };
    app.scheduleQuestions().options = [this](QWidget*) { return options; };
    app.scheduleQuestions().refused = [this](QWidget*, const QString& text, const QString& details) {
      refusals << text;
      refusalDetails << details;
    };
  }
  test::AnsweredSheet s;
  App app;
  QString listPath = QString::fromStdString(test::SampleListPath());
  std::optional<schedule::ScheduleOptions> options = Options();
  QStringList refusals, refusalDetails;
};

QAction* MenuAction(QWidget* window, const QString& name) {
  for (QAction* action : window->findChildren<QAction*>()) {
    if (action->objectName() == name) return action;
  }
  return nullptr;
}

}  // namespace

class ScheduleMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { gui::InstallFonts(); }

  void theMenuDrawsTheScheduleRightOfTheDrawingAsOneStep() {
    ScheduleApp a;
    a.s.Draw("fix-window-plan");
    const auto before = test::EntitiesOf(a.s.sheet.drawing());
    const cad::Extents extents = cad::DrawingExtents(a.s.sheet.drawing());

    a.app.ShowMain();
    QAction* item = MenuAction(a.app.mainWindow(), "mnuSchedule");
    QVERIFY(item != nullptr);
    QCOMPARE(item->text(), QStringLiteral("建具表…"));
    item->trigger();
    QVERIFY(a.refusals.isEmpty());

    // The drawing holds what it held, then the schedule as the library makes it at 20 paper
    // millimetres right of it.
    schedule::ScheduleOptions expectedOptions = Options();
    expectedOptions.origin = {extents.max.x + 20 * 50, extents.min.y};
    const auto expected = schedule::MakeSchedule(test::ReadBytes(test::SampleListPath()), expectedOptions);
    QVERIFY(expected.drawing.has_value());
    auto after = test::EntitiesOf(a.s.sheet.drawing());
    QCOMPARE(after.size(), before.size() + expected.drawing->entities().size());
    QVERIFY(std::equal(before.begin(), before.end(), after.begin()));
    const auto schedulePart = test::EntitiesOf(*expected.drawing);
    QVERIFY(std::equal(schedulePart.begin(), schedulePart.end(), after.begin() + static_cast<long>(before.size())));
    QVERIFY(a.s.sheet.drawing().FindLayer("建具表（枠）") != nullptr);
    QVERIFY(a.s.sheet.modified());

    QVERIFY(a.s.sheet.Undo());
    QVERIFY(test::EntitiesOf(a.s.sheet.drawing()) == before);
    QVERIFY(a.s.sheet.Redo());
    QVERIFY(test::EntitiesOf(a.s.sheet.drawing()) == after);
  }

  void aBadListIsRefusedInJapaneseNamingEveryBadLine() {
    ScheduleApp a;
    QTemporaryDir folder;
    const QString path = folder.filePath("bad.csv");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("符号,図種,W,H,数量\nAW-1,窓,1800,900,1\nAW-2,FIX窓 姿図,18OO,900,1\n");
    file.close();
    a.listPath = path;
    a.app.DrawSchedule();
    QVERIFY(a.s.sheet.drawing().entities().empty());
    QCOMPARE(a.refusals.size(), 1);
    QCOMPARE(
        a.refusals.front(),
        QStringLiteral(
            "「%1」から建具表を作図できません。次の箇所を直してください（2件）。\n\n"
            "2行目「図種」列：「窓」という図種はありません（kobaru figures の名前か、作図メニューの名前で書きます）。\n"
            "3行目「W」列：「18OO」は数値として読めません。")
            .arg(QDir::toNativeSeparators(path)));
    QVERIFY(a.refusalDetails.front().contains(QStringLiteral("3行目「W」列")));
  }

  // A list refused for very many problems shows at once: the message names the first twenty,
  // its details the first hundred and how many more there are.
  void aListOfManyProblemsShowsTheFirstHundredAndACount() {
    ScheduleApp a;
    QTemporaryDir folder;
    const QString path = folder.filePath("many.csv");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray list = "符号,図種,W,H,数量\n";
    for (int i = 0; i < 150; ++i) list += "AW-" + QByteArray::number(i + 1) + ",窓,1800,900,1\n";
    file.write(list);
    file.close();
    a.listPath = path;
    a.app.DrawSchedule();
    QCOMPARE(a.refusalDetails.size(), 1);
    const QStringList lines = a.refusalDetails.front().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 101);
    QCOMPARE(lines.front(), QStringLiteral("2行目「図種」列：「窓」という図種はありません（kobaru figures "
                                           "の名前か、作図メニューの名前で書きます）。"));
    QVERIFY(lines[99].startsWith(QStringLiteral("101行目「図種」列")));
    QCOMPARE(lines.back(), QStringLiteral("…ほか 50 件"));
    QVERIFY(a.refusals.front().endsWith(QStringLiteral("…ほか 130 件（「詳細」に最初の 100 件があります）")));
  }

  void cancellingTheFileOrTheOptionsDrawsNothing() {
    ScheduleApp a;
    a.listPath.clear();
    a.app.DrawSchedule();
    a.listPath = QString::fromStdString(test::SampleListPath());
    a.options.reset();
    a.app.DrawSchedule();
    QVERIFY(a.s.sheet.drawing().entities().empty());
    QVERIFY(a.refusals.isEmpty());
  }

  // Right of an entity at x = 1e20 the schedule's lines fall together in the numbers (144 of 395
  // were lost, reported as success): refused, the drawing left as it was.
  void aScheduleTooFarFromTheOriginIsRefused() {
    for (const cad::Point far : {cad::Point{1e20, 0}, cad::Point{0, -1e12}, cad::Point{2e9, 0}}) {
      ScheduleApp a;
      QVERIFY(a.s.sheet.ApplyStep("far", [&](cad::Drawing& drawing) {
        drawing.Add(cad::Line{far, {far.x, far.y + 10}});
      }));
      const auto before = test::EntitiesOf(a.s.sheet.drawing());
      a.app.DrawSchedule();
      QCOMPARE(a.refusals.size(), 1);
      QVERIFY2(a.refusals.front().contains(QStringLiteral("原点から遠すぎる")), qPrintable(a.refusals.front()));
      QVERIFY(test::EntitiesOf(a.s.sheet.drawing()) == before);
    }
    // Near enough, it is drawn whole: as many entities as at the origin.
    ScheduleApp a;
    QVERIFY(a.s.sheet.ApplyStep("near", [](cad::Drawing& drawing) { drawing.Add(cad::Line{{5e8, 0}, {5e8, 10}}); }));
    a.app.DrawSchedule();
    QVERIFY(a.refusals.isEmpty());
    const auto atOrigin = schedule::MakeSchedule(test::ReadBytes(test::SampleListPath()), Options());
    QVERIFY(atOrigin.drawing.has_value());
    QCOMPARE(a.s.sheet.drawing().entities().size(), 1 + atOrigin.drawing->entities().size());
  }

  void aListThatCannotBeReadIsNamed() {
    ScheduleApp a;
    a.listPath = QStringLiteral("/nonexistent/list.csv");
    a.app.DrawSchedule();
    QCOMPARE(a.refusals.size(), 1);
    QVERIFY(a.refusals.front().startsWith(QStringLiteral("「/nonexistent/list.csv」を読めませんでした")));
  }

  // What is not a list file is refused by name and never read or waited on: a folder, a FIFO
  // (reading it would wait for a writer for good), a file larger than a list may be.
  void whatIsNotAListFileIsRefusedUnread() {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe.csv"), large = dir.filePath("large.csv");
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    {
      QFile file(large);
      QVERIFY(file.open(QIODevice::WriteOnly));
      QVERIFY(file.resize(static_cast<qint64>(schedule::kMaxListBytes) + 1));
    }
    const QString notAList =
        QStringLiteral("」は建具表のリスト（CSV ファイル）ではありません（フォルダか特殊なファイルです）。");
    const struct {
      QString path;
      QString refusal;
    } cases[] = {
        {dir.path(), QStringLiteral("「") + dir.path() + notAList},
        {fifo, QStringLiteral("「") + fifo + notAList},
        {large, QString()},
    };
    for (const auto& c : cases) {
      ScheduleApp a;
      a.listPath = c.path;
      const auto before = test::EntitiesOf(a.s.sheet.drawing());
      a.app.DrawSchedule();
      QCOMPARE(a.refusals.size(), 1);
      if (!c.refusal.isEmpty())
        QCOMPARE(a.refusals.front(), c.refusal);
      else
        QVERIFY2(a.refusals.front().contains(QStringLiteral("16777216")), qPrintable(a.refusals.front()));
      QVERIFY(test::EntitiesOf(a.s.sheet.drawing()) == before);
    }
  }
};

QTEST_MAIN(ScheduleMenuTest)
#include "schedule_menu_test.moc"
