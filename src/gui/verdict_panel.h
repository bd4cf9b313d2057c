#pragma once
#include <QWidget>
#include <vector>

#include "dialogs/dialog_spec.h"

class QComboBox;
class QLabel;

namespace kobaru::gui {

// The live verdicts of a dialog's rule checks (the stair's limits by its use): the choice of
// use, then one line per rule, a violated legal limit in red naming the article, the limit and
// the value, advice in yellow, a rule that holds in grey. It tells and never stops a DRAW.
class VerdictPanel : public QWidget {
  Q_OBJECT
 public:
  // `width`: the width of its lines, which wrap to it.
  VerdictPanel(const RuleChecks& checks, int width, QWidget* parent);

  // The verdicts for these texts under the chosen use.
  void Update(const FieldTexts& fields);
  std::size_t choice() const;
  void setChoice(std::size_t choice);
  QComboBox* choices() const { return choices_; }
  const std::vector<Verdict>& verdicts() const { return verdicts_; }

 signals:
  void choiceChanged(std::size_t choice);

 private:
  const RuleChecks& checks_;
  int width_;
  QComboBox* choices_;
  std::vector<QLabel*> lines_;
  std::vector<Verdict> verdicts_;
  FieldTexts fields_;
};

}  // namespace kobaru::gui
