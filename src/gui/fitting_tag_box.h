#pragma once
#include <QWidget>
#include <optional>
#include <utility>
#include <vector>

#include "dialogs/fitting_tags.h"

class QLineEdit;

namespace kobaru::gui {

// The fitting's tags under a drawing dialog of fittings: 符号, 内法高さ H (where the dialog has no
// H field) and 室名, each optional. They go into the placement a DRAW records, never into its
// command texts. A dialog of no fittings shows none (the box is then hidden).
class FittingTagBox : public QWidget {
  Q_OBJECT
 public:
  FittingTagBox(const DialogSpec& dialog, int width, QWidget* parent);

  FittingTags tags() const;
  // The tags as the placement's attributes, or the problem of the first tag refused.
  std::optional<FittingTagProblem> Check() const;
  std::vector<std::pair<std::string, std::string>> Attributes() const;
  // The text box of a tag, null where the dialog does not offer it.
  QLineEdit* edit(FittingTag tag) const;

 private:
  const DialogSpec& dialog_;
  std::vector<std::pair<FittingTag, QLineEdit*>> edits_;
};

}  // namespace kobaru::gui
