#pragma once
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "cad/layer_states.h"
#include "core/link_call.h"
#include "dialogs/dialog_spec.h"
#include "export/dxf_writer.h"
#include "export/scr_writer.h"
#include "gui/sheet_files.h"
#include "sheet/draw_session.h"
#include "sheet/edit_command.h"
#include "sheet/figure_edit.h"

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace kobaru::gui {

class SheetCanvas;
class RecoveryFile;
class RecoveryWriter;
struct PrintSettings;

// The questions the sheet asks the user; tests answer them instead.
struct SheetQuestions {
  std::function<SaveAnswer(const QString& drawingName)> saveChanges;
  // The path to save to, for a filter and its extension; empty when cancelled.
  std::function<QString(const QString& title, const QString& filter, const QString& suffix)> savePath;
  std::function<QString()> openPath;
  // Shows a message (a warning when `warning`); returns when it is read.
  std::function<void(const QString& text, bool warning)> tell;
};

// The drawing sheet: the program's stand-in for the CAD, a view over its session
// (sheet/draw_session.h: the drawing built by the embedded CAD, its steps, the DRAW in progress).
// It shows the drawing; lists every text it receives and every remark of the command line;
// takes typed commands and points at its prompt, whatever part of it has the focus. A DRAW
// raises it and waits for the base point: a click (with object snaps, grid and ortho), a typed
// point or Esc. Every DRAW and every typed command is one step that can be undone and done
// again. File opens and saves Kobaru's DXF files, saves SVG and CAD scripts, prints and writes
// PDF; unsaved work is asked about before it is put away and kept in a recovery file meanwhile.
class DrawingSheet : public QMainWindow, private sheet::SessionView {
  Q_OBJECT
 public:
  DrawingSheet();
  ~DrawingSheet() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  // A link of a window of the program to this sheet. Each window owns its own; all of them
  // reach the one CAD of the sheet.
  std::unique_ptr<CadLink> NewLink();

  sheet::DrawSession& session() { return session_; }
  cad::Drawing& drawing() { return drawing_; }
  cad::EmbeddedCadLink& cadLink() { return session_.cad(); }
  cad::DrawingHistory& history() { return history_; }
  SheetCanvas* canvas() const { return canvas_; }
  SheetQuestions& questions() { return questions_; }
  // Every call the sheet received, in order.
  const std::vector<LinkCall>& calls() const { return session_.calls(); }
  QStringList HistoryLines() const;
  QString PromptText() const;

  // Base points given in advance (in world coordinates) are taken, in order, instead of
  // waiting for a click.
  void QueueBasePoint(const cad::Point& world) { session_.QueueBasePoint(world); }
  // A DRAW waits for its base point: its window's calls after GetBasePoint are held by the
  // session until a point is given or Esc pressed; basePointWaitEnded() says when that was.
  bool waitingForPoint() const { return session_.waitingForBasePoint(); }
  // A click on the sheet at a world point, or Esc: the DRAW that waits is played to its end, or
  // dropped. Nothing when no DRAW waits.
  void Pick(const cad::Point& world);
  void CancelPick();
  // The figure the next DRAW places, drawn at the base point 0,0: its ghost follows the pointer
  // while the sheet waits for the point.
  void SetGhost(std::optional<cad::Drawing> figure) { session_.SetGhost(std::move(figure)); }
  // While the DRAW of a figure with a hinge side waits for its base point, "F" typed at the prompt
  // flips the side: the wait ends as by Esc, and the dialog draws again with the other side
  // (TakeFlip says whether it was asked for).
  void OfferFlip(bool offered) { flipOffered_ = offered; }
  bool TakeFlip() { return std::exchange(flipAsked_, false); }
  // With an angle field, "A" typed at the base point asks for the base point and then a point
  // along the wall: the direction between them is the figure's angle. The wait ends as by Esc,
  // and the dialog draws again at that base point and angle (TakeTurn gives them).
  struct Turn {
    cad::Point base;
    double degrees = 0;
  };
  void OfferTurn(bool offered) { turnOffered_ = offered; }
  std::optional<Turn> TakeTurn() { return std::exchange(turnAsked_, std::nullopt); }
  // Records the DRAW just made as a placement of a figure (its block name, base point, rotation
  // and entities), when it drew anything.
  // `tags`: the fitting's tags as attributes (dialogs/fitting_tags.h).
  void RecordFigure(const DialogSpec& dialog, std::size_t figure, const FieldTexts& fields,
                    const std::vector<std::pair<std::string, std::string>>& tags = {}) {
    session_.RecordFigure(dialog, figure, fields, tags);
  }
  // The end of a DRAW, said by the window that composed it once its calls are sent and its
  // figure recorded: the step closes (with the wall opened), 繰り返し配置 begins. While the DRAW
  // waits for its base point, the end waits with it.
  void EndDraw() { session_.EndDraw(); }
  // "繰り返し配置": after a DRAW, each further point places the same figure again, until Esc.
  void SetRepeatPlacement(bool on) { session_.SetRepeatPlacement(on); }
  // "壁を開口": a plan figure placed in a wall cuts the wall's two face lines between its jambs,
  // in the same step as the figure.
  void SetOpenWalls(bool on) { session_.SetOpenWalls(on); }
  bool openWalls() const { return session_.openWalls(); }
  bool repeatWaiting() const { return session_.repeatWaiting(); }

  // Types a line at the prompt and presses Enter, as the user does.
  void TypeLine(const QString& text);
  // Undo and redo of one step (a DRAW or a typed command); false when there is none.
  bool Undo();
  bool Redo();
  // ERASE: picks and windows select; Enter erases them as one step, Esc leaves them.
  void StartErase();
  bool erasing() const { return session_.erasing(); }
  void SelectForErase(const std::vector<std::size_t>& entities);
  void FinishErase();

  // Figures as objects: a pick (a click while nothing is asked for) selects the figure under it
  // whole, or a loose entity; Esc clears the selection, Delete erases it as one step, and the
  // editing commands (MOVE, COPY, ROTATE, MIRROR) take it as their objects.
  void SelectObjects(const std::vector<std::size_t>& entities);
  const std::vector<std::size_t>& selected() const { return selected_; }
  void ClearSelection();
  bool EraseSelected();
  // The editing command at the prompt, if one runs.
  const std::optional<sheet::EditCommand>& editCommand() const { return edit_; }
  // Opens a placed figure in its dialog (a double click, Enter on a selected figure); a figure
  // that carries no field texts is said so.
  void EditFigure(std::size_t placement);
  // The next DRAW takes the place of a placed figure: at its base point, its entities erased in
  // the same step. None: the next DRAW is a new figure.
  void ReplaceOnNextDraw(std::optional<cad::Placement> placement) { session_.ReplaceOnNextDraw(std::move(placement)); }

  // A change of the drawing made whole outside its command line (a fitting schedule) as one step
  // that can be undone, under a label; a command left open at the prompt is cancelled first.
  // False, changing nothing, while a DRAW waits for its base point.
  bool ApplyStep(const QString& label, const std::function<void(cad::Drawing&)>& change);
  // A change of the layer panel (a layer shown, hidden, locked, unlocked or made current) as a
  // step of its own, or within the step of a command or DRAW in progress; saved with the drawing.
  // False, changing nothing, when the change is refused (a frozen layer made current).
  bool ChangeLayerState(std::size_t index, cad::LayerChange change);

  // Brings the sheet to the front, showing it beside the program's other window if it was
  // hidden.
  void Raise();
  void FitView();
  // A new drawing at once, without asking: no entities, the program's layers, "0" current.
  void NewDrawing();

  // The drawing's file: its path (empty before the first save), the DXF version it is saved in,
  // and whether it changed since it was saved or opened.
  const QString& filePath() const { return filePath_; }
  bool modified() const { return modified_; }
  QString DrawingName() const;

  // Opens a DXF file in place of the drawing, without asking about unsaved changes. A file
  // that cannot be read is refused with a message and the drawing stays as it was; what was
  // left out is listed.
  bool OpenFile(const QString& path);
  // Takes a recovery file's drawing: unsaved, without a file name.
  bool RestoreRecovery(const QString& path);
  // Saves as DXF, each figure as a block (one definition for each figure and dimensions, one
  // INSERT for each DRAW) while saveBlocks() is on, as it is at first; else loose entities.
  bool SaveDxf(const QString& path, DxfVersion version, QString& error);
  bool saveBlocks() const { return saveBlocks_; }
  void SetSaveBlocks(bool on);
  bool SaveSvg(const QString& path, QString& error);
  // The drawing as a CAD script (.scr) that redraws it in a real CAD.
  bool SaveScr(const QString& path, ScrEncoding encoding, QString& error);
  bool SavePdf(const QString& path, const PrintSettings& settings, QString& error);

  // The File menu's steps, with their questions: the save prompt before the drawing is put away
  // (false when the user cancelled), save to the drawing's file (or ask where), save as.
  bool MayPutAway();
  bool Save();
  bool SaveAsDxf(DxfVersion version);
  void NewWithQuestion();
  void OpenWithQuestion();
  void ShowPrintDialog(bool forPdf);

  // The recovery file written after every change; none by default (the program sets it).
  // It is written off the sheet's thread, at most once an interval (milliseconds).
  void SetRecoveryFile(std::unique_ptr<RecoveryFile> recovery, int interval = 3000);
  RecoveryFile* recoveryFile() const { return recovery_.get(); }
  const RecoveryWriter* recoveryWriter() const { return recoveryWriter_.get(); }

 signals:
  void drawingChanged();
  void closed();
  // The user asked for the program's menu of figures (the main window).
  void mainMenuRequested();
  // A placed figure is to be opened in its dialog, its DRAW to take the figure's place.
  void editFigureRequested(const kobaru::sheet::FigureToEdit& figure);
  // A DRAW that waited for its base point was played to its end, or dropped (Esc, "F", "A"): its
  // window may take input again, or draw again as "F" or "A" asked.
  void basePointWaitEnded();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  friend class SheetLink;
  // What the session asks and tells (sheet::SessionView).
  void BasePointAsked() override;
  void BasePointAnswered() override;
  void HeldDrawPlayed() override { emit basePointWaitEnded(); }
  QString BasePointPrompt() const;
  bool TurnPoint(const cad::Point& world);  // a point of "A"'s two; false when none is asked for
  void Activated() override { Raise(); }
  void DrawBegins() override;
  void CallReceived(const LinkCall& call) override;
  void CallDone() override { AfterCall(); }
  void Say(const std::string& line) override { Log(QString::fromStdString(line)); }
  void CommandCancelled(const std::string& prompt, const std::string& why) override;
  void StepDone(std::size_t firstNew) override;
  void PromptChanged() override { UpdatePrompt(); }
  void ModeChanged() override;
  void AfterCall();
  void BuildMenus();
  void BuildStatusBar();
  void BuildPrompt(QWidget* central);
  void SaveAs(const QString& title, const QString& filter, const QString& suffix,
              const std::function<bool(const QString&, QString&)>& save);
  bool SaveText(const QString& path, const std::function<std::string()>& content, QString& error);
  void TypeAtPrompt();
  bool TypeSheetCommand(const QString& word);
  void CancelCommand(const QString& why);
  void Changed();
  void SetClean(const QString& path);
  void UpdateTitle();
  void EndRepeat() { session_.EndRepeat(); }
  void PointGiven(const cad::Point& world);
  void Log(const QString& line);
  void UpdatePrompt();
  void UpdateCanvasMode();
  bool CommandAsksForPoint() const;
  // The sheet's selection and editing commands (drawing_sheet_edit.cpp).
  void EntitiesPicked(const std::vector<std::size_t>& entities);
  bool StartEdit(const QString& typed);
  void EditTyped(const QString& typed);
  void EditPoint(const cad::Point& world);
  void AfterEditInput();
  void CancelEdit(const QString& why);
  void LogEditRefusal();
  QString EditPromptText() const;
  bool StartZoom(const QString& typed);
  void ZoomTyped(const QString& typed);
  void ShowContextMenu(QPoint global, std::optional<std::size_t> entity);
  void EditSelectedFigure();
  // The figure the selection is, when it is one figure whole.
  std::optional<std::size_t> SelectedFigure() const;
  void UpdateHighlight();
  // Ends what works on entities by their indices (a selection, an editing command, ZOOM): a
  // change not of their making is coming.
  void ForgetSelection();

  sheet::DrawSession session_{*this};
  cad::Drawing& drawing_ = session_.drawing();
  cad::DrawingHistory& history_ = session_.history();
  std::size_t notesShown_ = 0;
  // The other windows disabled while a DRAW waits for its base point.
  QList<QPointer<QWidget>> disabledWhileWaiting_;
  bool flipOffered_ = false;  // the DRAW waiting for its base point has a hinge side to flip
  bool flipAsked_ = false;
  bool turnOffered_ = false;  // the DRAW waiting for its base point has an angle to give by two points
  enum class TurnPick { None, Base, Along } turnPick_ = TurnPick::None;
  cad::Point turnBase_;
  std::optional<Turn> turnAsked_;

  std::vector<std::size_t> selected_;  // selected while nothing is asked for
  std::optional<sheet::EditCommand> edit_;
  // ZOOM: asking for its option, then (Window) for the window's corners.
  enum class ZoomStep { None, Option, FirstCorner, SecondCorner };
  ZoomStep zoom_ = ZoomStep::None;
  cad::Point zoomCorner_;

  QString filePath_;
  // The open file was read whole: Save may write over it. A file with entities the sheet could
  // not read is never written over (they would be lost); Save asks for a new name.
  bool keptWhole_ = true;
  DxfVersion fileVersion_ = DxfVersion::R2018;
  bool saveBlocks_ = true;
  bool modified_ = false;
  std::unique_ptr<RecoveryFile> recovery_;
  std::unique_ptr<RecoveryWriter> recoveryWriter_;  // writes recovery_, which outlives it
  SheetQuestions questions_;

  SheetCanvas* canvas_ = nullptr;
  QPlainTextEdit* history_view_ = nullptr;
  bool followHistory_ = true, appending_ = false;
  QLabel* prompt_ = nullptr;
  QLineEdit* input_ = nullptr;
  QLabel* coordinates_ = nullptr;
  QAction* undoAction_ = nullptr;
  QAction* redoAction_ = nullptr;
  QAction* repeatAction_ = nullptr;
  QAction* saveBlocksAction_ = nullptr;
};

}  // namespace kobaru::gui
