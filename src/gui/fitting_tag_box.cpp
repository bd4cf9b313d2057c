#include "gui/fitting_tag_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "gui/fonts.h"

namespace kobaru::gui {

FittingTagBox::FittingTagBox(const DialogSpec& dialog, int width, QWidget* parent) : QWidget(parent), dialog_(dialog) {
  setObjectName("fittingTags");
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(4);
  for (const FittingTagField& field : FittingTagFields(dialog)) {
    auto* label = new QLabel(QString::fromUtf8(field.label.data(), static_cast<int>(field.label.size())), this);
    label->setStyleSheet("color: white;");
    label->setFont(DesignFont(kProportionalGothic, 9, false));
    auto* edit = new QLineEdit(this);
    edit->setObjectName("tag" + QString::fromUtf8(field.attribute.data(), static_cast<int>(field.attribute.size())));
    edit->setFont(DesignFont(kProportionalGothic, 9, false));
    edit->setToolTip(QStringLiteral("建具表の拾い出しに使う（作図の内容は変わらない）"));
    row->addWidget(label);
    row->addWidget(edit, 1);
    edits_.emplace_back(field.tag, edit);
  }
  setFixedWidth(width);
  setVisible(!edits_.empty());
}

FittingTags FittingTagBox::tags() const {
  FittingTags tags;
  for (const auto& [tag, edit] : edits_) {
    std::string text = edit->text().toStdString();
    switch (tag) {
      case FittingTag::Mark: tags.mark = std::move(text); break;
      case FittingTag::Height: tags.height = std::move(text); break;
      case FittingTag::Room: tags.room = std::move(text); break;
    }
  }
  return tags;
}

std::optional<FittingTagProblem> FittingTagBox::Check() const {
  return CheckFittingTags(dialog_, tags(), UserNumericSeparators());
}

std::vector<std::pair<std::string, std::string>> FittingTagBox::Attributes() const {
  return FittingTagAttributes(tags(), UserNumericSeparators());
}

QLineEdit* FittingTagBox::edit(FittingTag tag) const {
  for (const auto& [which, edit] : edits_) {
    if (which == tag) return edit;
  }
  return nullptr;
}

}  // namespace kobaru::gui
