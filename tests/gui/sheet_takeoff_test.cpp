// The sheet's 建具 menu: "符号を振る" (marks for the fittings without one and a fitting mark symbol
// beside each, one step) and "拾い出し…" (the take-off as a table whose marks and rooms are written
// back, one step per edit; its list saved as `kobaru takeoff` writes it; the schedule drawn from
// it beside the plan). With KOBARU_TAKEOFF_SHOTS set to a folder, pictures of both go there.
#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "cad/extents.h"
#include "export/dxf_reader.h"
#include "gui/takeoff_window.h"
#include "schedule/fitting_marks.h"
#include "schedule/schedule.h"
#include "sheet_fixture.h"

using namespace kobaru;
using namespace kobaru::gui;

namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

// One DRAW on the sheet, as a dialog's DRAW with its fitting tags makes it.
void DrawTagged(test::AnsweredSheet& s, const std::string& slug, const Texts& sets, const Texts& tags, cad::Point at) {
  const auto figure = FindFigure(slug);
  FieldTexts fields = DefaultFieldTexts(*figure->dialog);
  for (const auto& [control, text] : sets) fields.Set(control, text);
  s.sheet.QueueBasePoint(at);
  const auto link = s.sheet.NewLink();
  if (RunDraw(*figure->dialog, figure->index, fields, *link).drawn) {
    s.sheet.RecordFigure(*figure->dialog, figure->index, fields, tags);
  }
  s.sheet.EndDraw();
  QCoreApplication::processEvents();
}

// A small plan: two identical windows in two rooms, a larger one marked already, two doors.
void DrawPlan(test::AnsweredSheet& s) {
  DrawTagged(s, "sliding-window-plan", {{"Text1", "1690"}}, {{"HEIGHT", "1100"}, {"ROOM", "寝室"}}, {0, 0});
  DrawTagged(s, "sliding-window-plan", {{"Text1", "1690"}}, {{"HEIGHT", "1100"}, {"ROOM", "子供室"}}, {2500, 0});
  DrawTagged(s, "sliding-window-plan", {{"Text1", "2600"}}, {{"MARK", "AW-1"}, {"HEIGHT", "1800"}, {"ROOM", "居間"}},
             {5000, 0});
  DrawTagged(s, "swing-door-plan", {{"Text4", "0"}}, {{"HEIGHT", "2000"}, {"ROOM", "便所"}}, {0, -2500});
  DrawTagged(s, "folding-door-plan", {{"Text1", "1600"}, {"Text5", "4"}}, {{"HEIGHT", "2000"}, {"ROOM", "納戸"}},
             {2500, -2500});
}

QAction* Action(QWidget* window, const QString& name) {
  for (QAction* action : window->findChildren<QAction*>()) {
    if (action->objectName() == name) return action;
  }
  return nullptr;
}

void Shoot(QWidget* widget, const QString& name) {
  const QByteArray folder = qgetenv("KOBARU_TAKEOFF_SHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(QString::fromLocal8Bit(folder));
  QCoreApplication::processEvents();
  widget->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(name + ".png"));
}

QStringList RowTexts(QTableWidget* table, int row) {
  QStringList texts;
  for (int c = 0; c < table->columnCount(); ++c) texts << table->item(row, c)->text();
  return texts;
}

std::string Read(const QString& path) {
  const QByteArray bytes = test::ReadAll(path);
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace

class SheetTakeoffTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallFonts(); }

  // The menu's command does what the take-off library plans for the drawing, as one step: undone,
  // the drawing is as it was; a second run has nothing to do and says so.
  void markFittingsIsOneStepThatCanBeUndone() {
    test::AnsweredSheet s;
    DrawPlan(s);
    const cad::Drawing before = s.sheet.drawing();
    cad::Drawing expected = before;
    schedule::ApplyMarking(expected, schedule::PlanMarking(expected));

    QAction* mark = Action(&s.sheet, "markFittings");
    QVERIFY(mark != nullptr);
    QCOMPARE(mark->text(), QStringLiteral("符号を振る(&M)"));
    mark->trigger();
    QVERIFY2(s.told.isEmpty(), qPrintable(s.told.join('\n')));
    QVERIFY(s.sheet.drawing().placements() == expected.placements());
    QVERIFY(s.sheet.drawing().entities() == expected.entities());
    QCOMPARE(QString::fromStdString(s.sheet.history().UndoLabel()),
             QStringLiteral("符号を振る（符号 4 箇所・建具記号 5 個）"));
    s.sheet.show();
    s.sheet.FitView();
    Shoot(&s.sheet, "sheet_marked");

    mark->trigger();
    QCOMPARE(s.told, QStringList{QStringLiteral("どの建具にも符号と建具記号が付いています。")});
    QVERIFY(s.sheet.Undo());
    QVERIFY(s.sheet.drawing().placements() == before.placements());
    QVERIFY(s.sheet.drawing().entities() == before.entities());
  }

  void markFittingsRefusesOneMarkOnTwoDifferentFittings() {
    test::AnsweredSheet s;
    DrawTagged(s, "fix-window-plan", {{"Text1", "600"}}, {{"MARK", "AW-1"}}, {0, 0});
    DrawTagged(s, "fix-window-plan", {{"Text1", "900"}}, {{"MARK", "AW-1"}}, {2000, 0});
    const cad::Drawing before = s.sheet.drawing();
    Action(&s.sheet, "markFittings")->trigger();
    QCOMPARE(s.told,
             QStringList{QStringLiteral("符号を振れません。符号「AW-1」が異なる建具に付いています: "
                                        "1/100 FIX窓 W600 H—（位置 0, 0） と 1/100 FIX窓 W900 H—（位置 2000, 0）。"
                                        "どちらかの行の符号を変えてください。")});
    QVERIFY(s.sheet.drawing().placements() == before.placements());
  }

  // The table lists the take-off; a mark typed in a row goes onto each of its fittings as one
  // step, a refused one is named and the cell shows the row's mark again; the rooms likewise.
  void theTableListsTheTakeoffAndWritesEditsBack() {
    test::AnsweredSheet s;
    DrawPlan(s);
    QAction* open = Action(&s.sheet, "takeoff");
    QVERIFY(open != nullptr);
    open->trigger();
    auto* window = s.sheet.findChild<TakeoffWindow*>("takeoffWindow");
    QVERIFY(window != nullptr);
    QTableWidget* table = window->table();
    QCOMPARE(table->rowCount(), 4);
    QCOMPARE(RowTexts(table, 0), (QStringList{"引違窓 姿図", "2600×1800", "AW-1", "居間", "1"}));
    QCOMPARE(RowTexts(table, 1), (QStringList{"引違窓 姿図", "1690×1100", "AW-2", "寝室、子供室", "2"}));
    QCOMPARE(RowTexts(table, 2), (QStringList{"折れ戸 姿図（吊り元 左、枚数 4枚）", "1600×2000", "AD-1", "納戸", "1"}));
    QCOMPARE(RowTexts(table, 3), (QStringList{"片開き扉 姿図（吊り元 左）", "800×2000", "AD-2", "便所", "1"}));
    Shoot(window, "takeoff_window");

    const auto placementsBefore = s.sheet.drawing().placements();
    table->item(1, TakeoffWindow::kMark)->setText("AW-5");
    QVERIFY2(s.told.isEmpty(), qPrintable(s.told.join('\n')));
    QCOMPARE(QString::fromStdString(s.sheet.history().UndoLabel()),
             QStringLiteral("符号の変更（AW-2 → AW-5、2 箇所）"));
    QCOMPARE(RowTexts(table, 1), (QStringList{"引違窓 姿図", "1690×1100", "AW-5", "寝室、子供室", "2"}));
    table->item(1, TakeoffWindow::kRooms)->setText("洋室");
    QCOMPARE(RowTexts(table, 1), (QStringList{"引違窓 姿図", "1690×1100", "AW-5", "洋室", "2"}));

    table->item(1, TakeoffWindow::kMark)->setText("");
    table->item(1, TakeoffWindow::kMark)->setText("aw-1");
    QCOMPARE(s.told,
             (QStringList{QStringLiteral("変更できません。符号（2 行目: 引違窓 姿図 1690×1100）: 空にはできません。"
                                         "建具表は符号で建具を見分けます。"),
                          QStringLiteral("変更できません。符号（2 行目: 引違窓 姿図 1690×1100）: 「aw-1」は別の建具"
                                         "（1 行目: 引違窓 姿図 2600×1800）の符号です。")}));
    QCOMPARE(table->item(1, TakeoffWindow::kMark)->text(), QStringLiteral("AW-5"));

    // Undone edit by edit: the rooms, then the mark; the table follows when it comes back.
    QVERIFY(s.sheet.Undo());
    QVERIFY(s.sheet.Undo());
    QVERIFY(s.sheet.drawing().placements() == placementsBefore);
    window->Refill();
    QCOMPARE(RowTexts(table, 1), (QStringList{"引違窓 姿図", "1690×1100", "AW-2", "寝室、子供室", "2"}));
  }

  // "CSV に保存" writes what `kobaru takeoff` writes for the sheet saved as DXF; "建具表を作図"
  // draws the schedule of that list right of the plan, as one step.
  void theListIsSavedAsTheCommandLineWritesItAndDrawnAsASchedule() {
    test::AnsweredSheet s;
    DrawPlan(s);
    QTemporaryDir folder;
    QString error;
    QVERIFY(s.sheet.SaveDxf(folder.filePath("plan.dxf"), DxfVersion::R2018, error));
    const DxfReadResult read = ReadDxf(Read(folder.filePath("plan.dxf")));
    QVERIFY(read.drawing);
    const auto found = schedule::FindFittings(*read.drawing, BlockNameRules::Modern, "plan.dxf");
    const std::string list = schedule::TakeoffCsv(schedule::MakeTakeoff(found.fittings, {}));

    ScheduleQuestions questions;
    schedule::ScheduleOptions options;
    options.project = "小春邸";
    options.date = "2026.12.14";
    questions.options = [&](QWidget*) { return std::optional(options); };
    QStringList refusals;
    questions.refused = [&](QWidget*, const QString& text, const QString&) { refusals << text; };
    TakeoffWindow window(s.sheet, questions);
    s.savePath = folder.filePath("list.csv");
    window.findChild<QPushButton*>("saveTakeoffCsv")->click();
    QVERIFY2(s.told.isEmpty(), qPrintable(s.told.join('\n')));
    QCOMPARE(Read(s.savePath), list);

    const auto before = test::EntitiesOf(s.sheet.drawing());
    options.origin = {cad::DrawingExtents(s.sheet.drawing()).max.x + 20 * options.scale,
                      cad::DrawingExtents(s.sheet.drawing()).min.y};
    const auto expected = schedule::MakeSchedule(list, options);
    QVERIFY(expected.drawing);
    window.findChild<QPushButton*>("drawTakeoffSchedule")->click();
    QVERIFY2(refusals.isEmpty(), qPrintable(refusals.join('\n')));
    const auto after = test::EntitiesOf(s.sheet.drawing());
    QCOMPARE(after.size(), before.size() + expected.drawing->entities().size());
    const auto schedulePart = test::EntitiesOf(*expected.drawing);
    QVERIFY(std::equal(schedulePart.begin(), schedulePart.end(), after.begin() + static_cast<long>(before.size())));
    s.sheet.show();
    Shoot(&s.sheet, "sheet_schedule_from_takeoff");
    QVERIFY(s.sheet.Undo());
    QVERIFY(test::EntitiesOf(s.sheet.drawing()) == before);
  }

  // Nothing to list: an empty drawing, or one mark on two different fittings, names why.
  void anEmptyOrConflictingTakeoffIsNotSaved() {
    test::AnsweredSheet s;
    TakeoffWindow window(s.sheet, {});
    QTemporaryDir folder;
    s.savePath = folder.filePath("list.csv");
    QVERIFY(!window.SaveCsv());
    DrawTagged(s, "fix-window-plan", {{"Text1", "600"}}, {{"MARK", "AW-1"}}, {0, 0});
    DrawTagged(s, "fix-window-plan", {{"Text1", "900"}}, {{"MARK", "AW-1"}}, {2000, 0});
    QVERIFY(!window.SaveCsv());
    QVERIFY(!window.DrawSchedule());
    QVERIFY(!QFile::exists(s.savePath));
    QCOMPARE(s.told.size(), 3);
    QCOMPARE(s.told[0], QStringLiteral("CSV に保存できません。図面に建具がありません。"));
    QVERIFY(s.told[1].startsWith(QStringLiteral("CSV に保存できません。符号「AW-1」が異なる建具に付いています: ")));
    QCOMPARE(window.table()->rowCount(), 2);
    Shoot(&window, "takeoff_window_conflict");
  }
};

QTEST_MAIN(SheetTakeoffTest)
#include "sheet_takeoff_test.moc"
