#include "gui/preset_box.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/preset_book.h"
#include "gui/fonts.h"

namespace kobaru::gui {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

PresetBox::PresetBox(const DialogSpec& dialog, std::function<FieldTexts()> current, QWidget* parent)
    : QWidget(parent),
      dialog_(dialog),
      current_(std::move(current)),
      list_(new QComboBox(this)),
      save_(new QPushButton(QStringLiteral("保存…"), this)),
      delete_(new QPushButton(QStringLiteral("削除"), this)),
      problem_(new QLabel(this)) {
  setObjectName("presetBox");
  auto* caption = new QLabel(QStringLiteral("登録"), this);
  caption->setStyleSheet("color: white;");
  list_->setObjectName("presets");
  list_->setToolTip(QStringLiteral("登録した入力値の組を選ぶ（既定値：初期値に戻す）"));
  save_->setObjectName("presetSave");
  save_->setToolTip(QStringLiteral("今の入力値を名前を付けて登録する"));
  delete_->setObjectName("presetDelete");
  delete_->setToolTip(QStringLiteral("選んでいる登録を削除する"));
  problem_->setObjectName("presetProblem");
  problem_->setWordWrap(true);
  problem_->setStyleSheet("color: #ff8080;");
  problem_->setVisible(false);
  for (QWidget* w : std::initializer_list<QWidget*>{caption, list_, save_, delete_, problem_}) {
    w->setFont(DesignFont(kProportionalGothic, 9, false));
  }
  save_->setAutoDefault(false);
  delete_->setAutoDefault(false);

  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(4);
  row->addWidget(caption);
  row->addWidget(list_, 1);
  row->addWidget(save_);
  row->addWidget(delete_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addLayout(row);
  layout->addWidget(problem_);

  connect(list_, QOverload<int>::of(&QComboBox::activated), this, [this](int index) { ChooseIndex(index); });
  connect(save_, &QPushButton::clicked, this, [this] { AskAndSave(); });
  // A preset is the user's own work: the button asks before it goes (DeleteChosen itself does not).
  connect(delete_, &QPushButton::clicked, this, [this] {
    if (list_->currentIndex() <= 0) return;
    auto* box = new QMessageBox(QMessageBox::Question, QStringLiteral("登録"),
                                QStringLiteral("登録「%1」を削除しますか？").arg(list_->currentText()),
                                QMessageBox::Yes | QMessageBox::No, this);
    box->setObjectName("presetDeleteQuestion");
    box->setDefaultButton(QMessageBox::No);
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (box->exec() == QMessageBox::Yes) DeleteChosen();
  });
  Reload();
}

QString PresetBox::problem() const { return problem_->isVisible() ? problem_->text() : QString(); }

void PresetBox::ShowProblem(const QString& text) {
  problem_->setText(text);
  problem_->setVisible(!text.isEmpty());
}

void PresetBox::Reload() {
  const QString chosen = list_->currentText();
  list_->clear();
  list_->addItem(QString::fromUtf8(kDefaultsEntry));
  PresetFileError error;
  const auto book = LoadPresets(PresetFilePath(), error);
  if (!book) {
    ShowProblem(QStringLiteral("登録ファイルを読めません：%1").arg(Q(error.Message())));
    return;
  }
  ShowProblem({});
  for (const Preset* preset : book->Of(dialog_.form)) list_->addItem(Q(preset->name));
  const int index = list_->findText(chosen);
  list_->setCurrentIndex(index >= 0 ? index : 0);
  delete_->setEnabled(list_->currentIndex() > 0);
}

void PresetBox::ChooseIndex(int index) {
  list_->setCurrentIndex(index);
  delete_->setEnabled(index > 0);
  FieldTexts texts = DefaultFieldTexts(dialog_);
  if (index > 0) {
    PresetFileError error;
    const auto book = LoadPresets(PresetFilePath(), error);
    const Preset* preset = book ? book->Find(dialog_.form, list_->itemText(index).toStdString()) : nullptr;
    if (preset == nullptr) {
      ShowProblem(book ? QStringLiteral("登録「%1」はもうありません。").arg(list_->itemText(index))
                       : QStringLiteral("登録ファイルを読めません：%1").arg(Q(error.Message())));
      return;
    }
    ShowProblem({});
    for (const auto& [control, text] : preset->texts.All()) texts.Set(control, text);
  }
  emit chosen(texts);
}

void PresetBox::Choose(const QString& caption) {
  const int index = list_->findText(caption);
  if (index >= 0) ChooseIndex(index);
}

bool PresetBox::SaveAs(const QString& name) {
  const std::string text = name.toStdString();
  if (const std::string problem = PresetNameProblem(text); !problem.empty()) {
    ShowProblem(Q(problem));
    return false;
  }
  // Read again under the presets file's lock, so that what the command line saves meanwhile
  // stays; a damaged file stays too.
  PresetFileError error;
  bool read = false;
  const bool saved = UpdatePresets(
      PresetFilePath(),
      [&](PresetBook& book, PresetFileError&) {
        read = true;
        book.Put({dialog_.form, text, current_(), 0});
        return true;
      },
      error);
  if (!saved) {
    ShowProblem(
        (read ? QStringLiteral("保存できません：%1") : QStringLiteral("登録ファイルを読めないため保存しません：%1"))
            .arg(Q(error.Message())));
    return false;
  }
  Reload();
  list_->setCurrentIndex(list_->findText(name));
  delete_->setEnabled(true);
  return true;
}

bool PresetBox::DeleteChosen() {
  if (list_->currentIndex() <= 0) return false;
  const QString name = list_->currentText();
  PresetFileError error;
  bool read = false;
  const bool deleted = UpdatePresets(
      PresetFilePath(),
      [&](PresetBook& book, PresetFileError&) {
        read = true;
        book.Remove(dialog_.form, name.toStdString());
        return true;
      },
      error);
  if (!deleted) {
    ShowProblem(
        (read ? QStringLiteral("削除できません：%1") : QStringLiteral("登録ファイルを読めないため削除しません：%1"))
            .arg(Q(error.Message())));
    return false;
  }
  list_->setCurrentIndex(0);
  Reload();
  return true;
}

void PresetBox::AskAndSave() {
  bool ok = false;
  const QString suggested = list_->currentIndex() > 0 ? list_->currentText() : QString();
  const QString name = QInputDialog::getText(this, QStringLiteral("登録"), QStringLiteral("登録名："),
                                             QLineEdit::Normal, suggested, &ok);
  if (!ok) return;
  if (list_->findText(name) > 0 &&
      QMessageBox::question(this, QStringLiteral("登録"),
                            QStringLiteral("登録「%1」を今の入力値で置き換えますか？").arg(name)) != QMessageBox::Yes) {
    return;
  }
  SaveAs(name);
}

}  // namespace kobaru::gui
