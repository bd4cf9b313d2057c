#pragma once
#include <QWidget>
#include <functional>

#include "dialogs/dialog_spec.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace kobaru::gui {

// The "登録" box under a drawing dialog: "既定値" (the dialog's default texts) and the dialog's
// presets from the presets file that the command line shares, to choose from; "保存…" keeps the
// current texts under a name, "削除" deletes the chosen preset. Every change reads the file
// again first, so presets saved meanwhile by the command line stay. A file that cannot be read
// or is damaged is named under the box with its line, and nothing is written over it.
class PresetBox : public QWidget {
  Q_OBJECT
 public:
  PresetBox(const DialogSpec& dialog, std::function<FieldTexts()> current, QWidget* parent);

  // Reads the presets file and lists the dialog's presets after "既定値".
  void Reload();
  // Keeps the current texts under a name, replacing a preset of that name; false with the
  // reason shown under the box when the name or the file does not allow it.
  bool SaveAs(const QString& name);
  // Deletes the chosen preset; false where none is chosen or the file does not allow it.
  bool DeleteChosen();
  // Chooses an entry by its caption, as a click in the list does.
  void Choose(const QString& caption);

  QComboBox* list() const { return list_; }
  // The problem shown under the box, empty when there is none.
  QString problem() const;

 signals:
  // An entry was chosen: the texts the dialog takes (the defaults changed by the preset).
  void chosen(const FieldTexts& texts);

 private:
  void AskAndSave();
  void ChooseIndex(int index);
  void ShowProblem(const QString& text);

  const DialogSpec& dialog_;
  std::function<FieldTexts()> current_;
  QComboBox* list_;
  QPushButton* save_;
  QPushButton* delete_;
  QLabel* problem_;
};

// The caption of the entry that restores a dialog's defaults.
inline constexpr const char* kDefaultsEntry = "既定値";

}  // namespace kobaru::gui
