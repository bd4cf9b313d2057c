#include "gui/schedule_options_dialog.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "core/utf8.h"

namespace kobaru::gui {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The answers given last while the program runs.
std::optional<schedule::ScheduleOptions>& LastAnswers() {
  static std::optional<schedule::ScheduleOptions> last;
  return last;
}

constexpr schedule::Paper kPapers[] = {schedule::Paper::A3, schedule::Paper::A2, schedule::Paper::A1};
constexpr int kScales[] = {50, 100};

}  // namespace

std::optional<schedule::ScheduleOptions> AskScheduleOptions(QWidget* parent) {
  schedule::ScheduleOptions start = LastAnswers().value_or(schedule::ScheduleOptions{});
  if (!LastAnswers()) start.date = schedule::TodayText();

  QDialog dialog(parent);
  dialog.setObjectName("scheduleOptions");
  dialog.setWindowTitle(QStringLiteral("建具表"));
  auto* form = new QFormLayout(&dialog);
  auto* project = new QLineEdit(Q(start.project), &dialog);
  project->setObjectName("project");
  auto* title = new QLineEdit(Q(start.title), &dialog);
  title->setObjectName("title");
  // Room for a project's usual name, about 24 full-width characters.
  const int textWidth = project->fontMetrics().horizontalAdvance(QString(24, QChar(0x3042)));
  project->setMinimumWidth(textWidth);
  title->setMinimumWidth(textWidth);
  auto* date = new QLineEdit(Q(start.date), &dialog);
  date->setObjectName("date");
  auto* paper = new QComboBox(&dialog);
  paper->setObjectName("paper");
  for (schedule::Paper p : kPapers) {
    paper->addItem(QString::fromUtf8(schedule::PaperName(p).data(), static_cast<int>(schedule::PaperName(p).size())) +
                   QStringLiteral(" 横"));
    if (p == start.paper) paper->setCurrentIndex(paper->count() - 1);
  }
  auto* scale = new QComboBox(&dialog);
  scale->setObjectName("scale");
  for (int s : kScales) {
    scale->addItem(QStringLiteral("1/%1").arg(s));
    if (s == start.scale) scale->setCurrentIndex(scale->count() - 1);
  }
  form->addRow(QStringLiteral("工事名称"), project);
  form->addRow(QStringLiteral("図面名称"), title);
  form->addRow(QStringLiteral("日付"), date);
  form->addRow(QStringLiteral("用紙"), paper);
  form->addRow(QStringLiteral("縮尺"), scale);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("作図"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
  form->addRow(buttons);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
    for (auto [field, name] : {std::pair{project, "工事名称"}, {title, "図面名称"}, {date, "日付"}}) {
      if (HasControlCharacter(field->text().toStdString())) {
        QMessageBox::warning(&dialog, QStringLiteral("建具表"),
                             QStringLiteral("「%1」に制御文字（タブなど）が含まれています。取り除いてください。")
                                 .arg(QString::fromUtf8(name)));
        field->setFocus();
        return;
      }
    }
    dialog.accept();
  });
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;

  schedule::ScheduleOptions options;
  options.project = project->text().toStdString();
  options.title = title->text().toStdString();
  options.date = date->text().toStdString();
  options.paper = kPapers[paper->currentIndex()];
  options.scale = kScales[scale->currentIndex()];
  LastAnswers() = options;
  return options;
}

}  // namespace kobaru::gui
