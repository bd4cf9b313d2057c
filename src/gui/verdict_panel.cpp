#include "gui/verdict_panel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "gui/fonts.h"
#include "gui/wrapped_text.h"

namespace kobaru::gui {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

QString ColourOf(VerdictStatus status) {
  switch (status) {
    case VerdictStatus::Violation: return QStringLiteral("#ff5050");
    case VerdictStatus::Advice: return kSketchYellow.name();
    case VerdictStatus::Ok: return QStringLiteral("#a0a0a0");
  }
  return QStringLiteral("white");
}

}  // namespace

VerdictPanel::VerdictPanel(const RuleChecks& checks, int width, QWidget* parent)
    : QWidget(parent), checks_(checks), width_(width), choices_(new QComboBox(this)) {
  setObjectName("verdicts");
  auto* caption = new QLabel(Q(checks.caption), this);
  caption->setStyleSheet("color: white;");
  caption->setFont(DesignFont(kProportionalGothic, 9, true));
  choices_->setObjectName("ruleChoice");
  choices_->setFont(DesignFont(kProportionalGothic, 9, false));
  for (const RuleChoice& choice : checks.choices) choices_->addItem(Q(choice.caption), Q(choice.name));
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(4);
  row->addWidget(caption);
  row->addWidget(choices_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(1);
  layout->addLayout(row);
  connect(choices_, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
    Update(fields_);
    emit choiceChanged(static_cast<std::size_t>(std::max(index, 0)));
  });
}

std::size_t VerdictPanel::choice() const { return static_cast<std::size_t>(std::max(choices_->currentIndex(), 0)); }

void VerdictPanel::setChoice(std::size_t choice) {
  if (choice < checks_.choices.size()) choices_->setCurrentIndex(static_cast<int>(choice));
}

void VerdictPanel::Update(const FieldTexts& fields) {
  fields_ = fields;
  verdicts_ = checks_.check(fields, choice());
  auto* layout = static_cast<QVBoxLayout*>(this->layout());
  while (lines_.size() < verdicts_.size()) {
    auto* line = new QLabel(this);
    line->setWordWrap(true);
    line->setFixedWidth(width_);
    layout->addWidget(line);
    lines_.push_back(line);
  }
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    QLabel* line = lines_[i];
    line->setVisible(i < verdicts_.size());
    if (i >= verdicts_.size()) continue;
    const Verdict& verdict = verdicts_[i];
    line->setObjectName(Q("verdict:" + verdict.rule));
    line->setProperty("status", QString::fromLatin1(StatusWord(verdict.status)));
    // The weight is the label's own font, not a style sheet's, so that the height below is
    // measured in the font the line is painted in: as high as its wrapped text, no more.
    const bool bold = verdict.status == VerdictStatus::Violation;
    line->setStyleSheet(QStringLiteral("color: %1;").arg(ColourOf(verdict.status)));
    line->setFont(DesignFont(kProportionalGothic, 8.25, bold));
    const QString mark = verdict.status == VerdictStatus::Violation ? QStringLiteral("✕ ")
                         : verdict.status == VerdictStatus::Advice  ? QStringLiteral("△ ")
                                                                    : QStringLiteral("○ ");
    line->setText(mark + Q(verdict.message));
    line->ensurePolished();
    line->setFixedHeight(WrappedTextHeight(*line, width_));
  }
}

}  // namespace kobaru::gui
