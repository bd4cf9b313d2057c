#pragma once
#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "dialogs/drawing_dialog.h"
#include "sheet/figure_edit.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace kobaru::gui {

class App;
class DrawingSheet;
class FittingTagBox;
class PresetBox;
class SketchView;
class VerdictPanel;

// One drawing dialog, built entirely from its registry descriptor: its client area at the size
// the descriptor gives, every control at its place (the sketches, the labelled fields, the option
// groups in frames, the buttons), the hidden state fields; and under the client area a strip with
// what Kobaru adds: the rule verdicts where the dialog has checks, the warnings of fields that do
// not read wholly as numbers, and the "登録" presets box. The events go to the toolkit-free
// DrawingDialog; opening attaches the dialog's link. F1 opens the dialog's help topic.
class DrawingDialogView : public QWidget {
  Q_OBJECT
 public:
  DrawingDialogView(App& app, const DialogSpec& descriptor, std::unique_ptr<CadLink> link);
  // Keeps the dialog's texts for its next opening when "前回の値で開く" is on.
  ~DrawingDialogView() override;

  DrawingDialog& model() { return model_; }
  // Presses a button by its control name, as a click does.
  void Press(const ButtonSpec& button);
  const std::vector<SketchView*>& sketches() const { return sketches_; }
  // Draws every sketch again from the current texts, with the warnings and verdicts.
  void RefreshSketches();
  // Takes a set of texts (a preset, the defaults, the last session's) as if typed and clicked.
  void ApplyTexts(const FieldTexts& texts);
  // Opens a figure placed on the sheet: its texts and tags taken, and the next DRAW drawing it
  // again in its place (later DRAWs are new figures).
  void EditPlaced(const sheet::FigureToEdit& placed);
  bool editingPlaced() const { return replacing_.has_value(); }

  QWidget* client() const { return client_; }
  PresetBox* presets() const { return presets_; }
  FittingTagBox* fittingTags() const { return tags_; }
  VerdictPanel* verdicts() const { return verdicts_; }
  // The warnings shown under the client area, one per field that does not read wholly.
  QStringList warnings() const;

 signals:
  // A DRAW was refused; the message names the field and says why.
  void refused(const QString& control, const QString& message);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildClient();
  void BuildField(const FieldSpec& field);
  void BuildGroup(std::size_t index);
  void BuildButton(const ButtonSpec& button, const TwipRect& place);
  void BuildStrip();
  void SyncFieldsFromModel();
  void ShowWarnings();
  Navigation PressDraw(const ButtonSpec& button, DrawOutcome& draw, ActionOutcome& action);
  Navigation StartDraw(DrawOutcome& draw, ActionOutcome& action);
  void BasePointWaitEnded();
  void FinishDraw();
  void PrepareSheet(DrawingSheet& sheet, std::size_t index);
  bool TakeRedrawAsked();
  void ShowRefusal(const Refusal& refusal);
  void ShowHelp();

  App& app_;
  std::unique_ptr<CadLink> link_;
  DrawingDialog model_;
  QWidget* client_ = nullptr;
  QWidget* strip_ = nullptr;
  PresetBox* presets_ = nullptr;
  FittingTagBox* tags_ = nullptr;
  VerdictPanel* verdicts_ = nullptr;
  QLabel* warnings_ = nullptr;
  std::map<std::string, QLineEdit*> edits_;  // input and state fields by control
  std::vector<std::vector<QRadioButton*>> options_;
  std::vector<SketchView*> sketches_;
  // A DRAW from its press until it ended: its button, whether it drew, the sheet where it waits
  // for its base point (none: it does not wait).
  bool busy_ = false;
  ButtonSpec drawButton_{};
  bool drawn_ = false;
  QPointer<DrawingSheet> waitingOn_;
  std::optional<cad::Placement> replacing_;  // the placed figure the next DRAW replaces
};

}  // namespace kobaru::gui
