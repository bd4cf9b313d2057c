#include "gui/schedule_run.h"

#include <QDir>
#include <QMessageBox>
#include <QProgressDialog>
#include <cmath>
#include <optional>

#include "cad/extents.h"
#include "gui/drawing_sheet.h"
#include "gui/schedule_options_dialog.h"
#include "gui/sheet_files.h"
#include "platform/regular_file.h"
#include "schedule/drawing_merge.h"
#include "schedule/list_limits.h"
#include "schedule/schedule.h"

namespace kobaru::gui {
namespace {

constexpr int kProblemsShown = 20;               // the problems in the message itself
constexpr std::size_t kProblemsInDetails = 100;  // in its details, then how many more there are
constexpr double kGapToDrawing = 20;             // paper millimetres between the drawing and the schedule
// Beyond this distance from the origin (millimetres: 1,000 km) the schedule's lines, a few
// thousandths of a millimetre apart at their closest, would no longer keep their places in the
// numbers of the drawing: lines would fall together and be lost.
constexpr double kFarthestOrigin = 1e9;

QString Q(const std::string& text) { return QString::fromStdString(text); }

QString AskListPath(QWidget* parent) {
  return AskExistingFile(parent, QStringLiteral("建具表のリストを開く"),
                         QStringLiteral("CSV ファイル (*.csv *.CSV);;すべてのファイル (*)"),
                         QStringLiteral("scheduleListDialog"));
}

void ShowRefusal(QWidget* parent, const QString& text, const QString& details) {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("建具表"), text, QMessageBox::Ok, parent);
  box.setObjectName("scheduleRefused");
  if (!details.isEmpty()) box.setDetailedText(details);
  box.exec();
}

// The first frame's corner: the origin on an empty drawing, otherwise right of what it holds;
// none when that lies too far from the origin to draw at.
std::optional<cad::Point> ScheduleOrigin(const cad::Drawing& drawing, int scale) {
  const cad::Extents extents = cad::DrawingExtents(drawing);
  if (extents.empty) return cad::Point{};
  const cad::Point origin{extents.max.x + kGapToDrawing * scale, extents.min.y};
  if (!(std::fabs(origin.x) <= kFarthestOrigin && std::fabs(origin.y) <= kFarthestOrigin)) return std::nullopt;
  return origin;
}

// The message of a refused list: the bad lines (the first ones, when there are many).
QString RefusalText(const QString& path, const std::vector<schedule::Problem>& problems) {
  QString text = QStringLiteral("「%1」から建具表を作図できません。次の箇所を直してください（%2件）。\n")
                     .arg(QDir::toNativeSeparators(path))
                     .arg(problems.size());
  for (std::size_t i = 0; i < problems.size() && i < static_cast<std::size_t>(kProblemsShown); ++i) {
    text += "\n" + Q(schedule::ProblemMessageJapanese(problems[i]));
  }
  if (problems.size() > static_cast<std::size_t>(kProblemsShown)) {
    text += QStringLiteral("\n…ほか %1 件（「詳細」に最初の %2 件があります）")
                .arg(problems.size() - kProblemsShown)
                .arg(kProblemsInDetails);
  }
  return text;
}

bool DrawList(DrawingSheet& sheet, QWidget* parent, const ScheduleQuestions& questions, const QString& path,
              std::string_view list, schedule::ScheduleOptions options);

}  // namespace

ScheduleQuestions AskingScheduleQuestions() { return {AskListPath, AskScheduleOptions, ShowRefusal}; }

bool DrawScheduleOnSheet(DrawingSheet& sheet, QWidget* parent, const ScheduleQuestions& questions) {
  const QString path = questions.listPath(parent);
  if (path.isEmpty()) return false;
  std::optional<schedule::ScheduleOptions> options = questions.options(parent);
  if (!options) return false;
  // Only a regular file is read, and only one no larger than a list may be: checked on the file
  // opened, never waited on (a FIFO), and the reading stops where a growing file passes the limit.
  const platform::FileContent file = platform::ReadRegularFile(path.toStdString(), schedule::kMaxListBytes);
  switch (file.failure) {
    case platform::ReadFailure::kNone: break;
    case platform::ReadFailure::kFolder:
    case platform::ReadFailure::kNotRegular:
      questions.refused(
          parent,
          QStringLiteral("「%1」は建具表のリスト（CSV ファイル）ではありません（フォルダか特殊なファイルです）。")
              .arg(QDir::toNativeSeparators(path)),
          {});
      return false;
    case platform::ReadFailure::kTooLarge:
      questions.refused(parent,
                        RefusalText(path, {{.kind = schedule::ProblemKind::ListTooLarge,
                                            .detail = std::to_string(schedule::kMaxListBytes)}}),
                        {});
      return false;
    case platform::ReadFailure::kMissing:
    case platform::ReadFailure::kUnreadable:
      questions.refused(parent,
                        QStringLiteral("「%1」を読めませんでした（%2）。")
                            .arg(QDir::toNativeSeparators(path), QString::fromStdString(file.reason)),
                        {});
      return false;
  }
  return DrawList(sheet, parent, questions, path, file.bytes, *options);
}

bool DrawScheduleFromList(DrawingSheet& sheet, QWidget* parent, const ScheduleQuestions& questions,
                          const QString& listName, std::string_view list) {
  std::optional<schedule::ScheduleOptions> options = questions.options(parent);
  if (!options) return false;
  return DrawList(sheet, parent, questions, listName, list, *options);
}

namespace {

bool DrawList(DrawingSheet& sheet, QWidget* parent, const ScheduleQuestions& questions, const QString& path,
              std::string_view list, schedule::ScheduleOptions options) {
  const std::optional<cad::Point> origin = ScheduleOrigin(sheet.drawing(), options.scale);
  if (!origin) {
    questions.refused(
        parent,
        QStringLiteral("図面の図形が原点から遠すぎる（1,000 km を超える）ため、その右に建具表を正しく作図できません。"
                       "図形を原点の近くに移すか、新しい図面に作図してください。"),
        {});
    return false;
  }
  options.origin = *origin;

  // The progress dialog shows itself once the work has taken half a second and looks longer.
  QProgressDialog progress(QStringLiteral("建具表を作図しています…"), QStringLiteral("中止"), 0, 1, parent);
  progress.setObjectName("scheduleProgress");
  progress.setWindowTitle(QStringLiteral("建具表"));
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(500);
  progress.setAutoClose(false);
  progress.setAutoReset(false);
  progress.setValue(0);
  const schedule::ScheduleResult result =
      schedule::MakeSchedule(list, options, [&progress](std::size_t done, std::size_t total) {
        progress.setMaximum(static_cast<int>(total));
        progress.setValue(static_cast<int>(done));
        return !progress.wasCanceled();
      });
  progress.close();
  if (result.cancelled) return false;
  if (!result.drawing) {
    questions.refused(parent, RefusalText(path, result.problems),
                      Q(schedule::ProblemListJapanese(result.problems, kProblemsInDetails)));
    return false;
  }
  const QString label = QStringLiteral("建具表（%1件・%2枚）").arg(result.fittings).arg(result.frames);
  if (!sheet.ApplyStep(label, [&](cad::Drawing& drawing) { schedule::AppendDrawing(drawing, *result.drawing); })) {
    questions.refused(
        parent, QStringLiteral("図面で基点の指示を待っています。指示を終えてから、もう一度作図してください。"), {});
    return false;
  }
  sheet.Raise();
  sheet.FitView();
  return true;
}

}  // namespace

}  // namespace kobaru::gui
