#pragma once
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "dialogs/drawing_dialog.h"

class QLineEdit;
class QRadioButton;

namespace kobaru::gui {

class App;
class SketchView;

// One drawing dialog, built entirely from its registry descriptor: the sketches (one per
// figure), the labelled fields, the option groups in frames, the hidden state fields and the
// buttons. The events go to the toolkit-free DrawingDialog; opening attaches the dialog's link.
class DrawingDialogView : public QWidget {
  Q_OBJECT
 public:
  DrawingDialogView(App& app, const DialogSpec& descriptor, std::unique_ptr<CadLink> link);
  ~DrawingDialogView() override;

  DrawingDialog& model() { return model_; }
  // Presses a button by its control name, as a click does.
  void Press(const ButtonSpec& button);
  const std::vector<SketchView*>& sketches() const { return sketches_; }
  // Draws every sketch again from the current texts.
  void RefreshSketches();

 signals:
  // A DRAW was refused; the message names the field and says why.
  void refused(const QString& control, const QString& message);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Build();
  QWidget* BuildField(const FieldSpec& field);
  QWidget* BuildGroup(std::size_t index);
  QWidget* BuildButton(const ButtonSpec& button);
  void SyncFieldsFromModel();
  void ShowRefusal(const Refusal& refusal);

  App& app_;
  std::unique_ptr<CadLink> link_;
  DrawingDialog model_;
  std::map<std::string, QLineEdit*> edits_;  // input and state fields by control
  std::vector<std::vector<QRadioButton*>> options_;
  std::vector<SketchView*> sketches_;
  bool busy_ = false;
};

}  // namespace kobaru::gui
