#include "gui/drawing_sheet.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "cad/extents.h"
#include "core/ascii_case.h"
#include "core/number_text.h"
#include "export/figure_drawing.h"
#include "gui/fonts.h"
#include "gui/look.h"
#include "gui/sheet_canvas.h"
#include "gui/sheet_point_input.h"
#include "gui/sheet_recovery.h"
#include "gui/sheet_words.h"

namespace kobaru::gui {

// The link of one window to the sheet: every call is recorded on the sheet and then typed into
// its CAD.
class SheetLink : public CadLink {
 public:
  explicit SheetLink(DrawingSheet& sheet) : sheet_(sheet) {}
  void FindCad() override { Forward(Call(LinkOp::FindCad)); }
  void ActivateCad() override { Forward(Call(LinkOp::ActivateCad)); }
  void SendCommand(const std::string& text) override { Forward(Call(LinkOp::SendCommand, text)); }
  void SendCommandWait(const std::string& text) override { Forward(Call(LinkOp::SendCommandWait, text)); }
  void GetBasePoint(const std::string& prompt) override { Forward(Call(LinkOp::GetBasePoint, prompt)); }
  void SelectLayer(const std::string& layerText) override { Forward(Call(LinkOp::SelectLayer, layerText)); }
  void WriteScript(const std::string& name, const std::string& script) override {
    Forward(Call(LinkOp::WriteScript, name, script));
  }
  void RunScript(const std::string& path) override { Forward(Call(LinkOp::RunScript, path)); }

  // Plays one call into the sheet's CAD.
  static void Play(DrawingSheet& sheet, const LinkCall& call) {
    // After Esc at the base point the rest of that DRAW is dropped, until the next one begins.
    const bool startsAnew = call.op == LinkOp::ActivateCad || call.op == LinkOp::FindCad;
    if (sheet.cad_->cancelled() && !startsAnew) return;
    if (call.op == LinkOp::ActivateCad) sheet.BeforeDraw();
    sheet.Received(call);
    cad::EmbeddedCadLink& c = *sheet.cad_;
    const auto arg = [&](std::size_t i) -> const std::string& { return call.args.at(i); };
    switch (call.op) {
      case LinkOp::FindCad: c.FindCad(); break;
      case LinkOp::ActivateCad: c.ActivateCad(); break;
      case LinkOp::SendCommand: c.SendCommand(arg(0)); break;
      case LinkOp::SendCommandWait: c.SendCommandWait(arg(0)); break;
      case LinkOp::GetBasePoint: c.GetBasePoint(arg(0)); break;
      case LinkOp::SelectLayer: c.SelectLayer(arg(0)); break;
      case LinkOp::WriteScript: c.WriteScript(arg(0), arg(1)); break;
      case LinkOp::RunScript: c.RunScript(arg(0)); break;
    }
    sheet.AfterCall();
  }

 private:
  void Forward(const LinkCall& call) { Play(sheet_, call); }
  DrawingSheet& sheet_;
};

namespace {

// A text as received, its spaces and carriage returns made visible.
QString Shown(const std::string& text) {
  QString shown = QString::fromStdString(text);
  shown.replace(QChar(' '), QChar(0x2423));
  shown.replace(QChar('\r'), QChar(0x23CE));
  shown.replace(QChar('\n'), QStringLiteral("\\n"));
  return shown;
}

QRectF BoxOfEntities(const cad::Drawing& drawing, std::size_t from) {
  cad::Extents extents;
  for (std::size_t i = from; i < drawing.entities().size(); ++i) cad::AddEntityExtents(extents, drawing.entities()[i]);
  if (extents.empty) return {};
  return QRectF(QPointF(extents.min.x, extents.min.y), QPointF(extents.max.x, extents.max.y));
}

// Whether the command line's prompt asks for a point, so a click can answer it.
bool AsksForPoint(const std::string& prompt) { return AsciiUpper(prompt).find("POINT") != std::string::npos; }

const QString kTypedPointHelp = QStringLiteral("点は「x,y」「@dx,dy」「@距離<角度」の形で入力してください。");

}  // namespace

DrawingSheet::DrawingSheet() {
  setObjectName("sheet");
  setWindowIcon(ProgramIcon());
  ResetCad();

  questions_.saveChanges = [this](const QString& name) { return AskToSaveChanges(this, name); };
  questions_.savePath = [this](const QString& title, const QString& filter, const QString& suffix) {
    return AskSavePath(this, title, filter, suffix, QFileInfo(filePath_).completeBaseName());
  };
  questions_.openPath = [this] { return AskOpenPath(this); };
  questions_.tell = [this](const QString& text, bool warning) {
    QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::Information, QStringLiteral("Kobaru"), text,
                    QMessageBox::Ok, this);
    box.setObjectName(warning ? "sheetWarning" : "sheetInformation");
    box.exec();
  };

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* split = new QSplitter(Qt::Vertical, central);
  canvas_ = new SheetCanvas(drawing_, split);
  split->addWidget(canvas_);
  history_view_ = new QPlainTextEdit(split);
  history_view_->setObjectName("history");
  history_view_->setReadOnly(true);
  history_view_->setFocusPolicy(Qt::ClickFocus);
  history_view_->setFont(DesignFont(kFixedGothic, 9, false));
  history_view_->setMaximumBlockCount(5000);
  split->addWidget(history_view_);
  split->setStretchFactor(0, 4);
  split->setStretchFactor(1, 1);
  layout->addWidget(split, 1);
  // The history follows its newest line until the user scrolls up, and again once they scroll
  // back to the end; a resize keeps it at the end when it was there.
  QScrollBar* bar = history_view_->verticalScrollBar();
  connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) {
    if (!appending_) followHistory_ = value >= bar->maximum();
  });
  connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int maximum) {
    if (followHistory_) bar->setValue(maximum);
  });
  BuildPrompt(central);
  setCentralWidget(central);

  connect(canvas_, &SheetCanvas::pointPicked, this, [this](double x, double y) { PointGiven({x, y}); });
  connect(canvas_, &SheetCanvas::entitiesPicked, this, &DrawingSheet::SelectForErase);
  BuildMenus();
  BuildStatusBar();
  resize(900, 640);
  NewDrawing();
}

DrawingSheet::~DrawingSheet() {
  if (loop_ != nullptr) loop_->quit();
}

void DrawingSheet::BuildPrompt(QWidget* central) {
  auto* promptRow = new QHBoxLayout;
  promptRow->setContentsMargins(4, 2, 4, 2);
  prompt_ = new QLabel(central);
  prompt_->setObjectName("prompt");
  prompt_->setFont(DesignFont(kFixedGothic, 9, true));
  input_ = new QLineEdit(central);
  input_->setObjectName("commandInput");
  input_->setFont(DesignFont(kFixedGothic, 9, false));
  input_->setToolTip(QStringLiteral("コマンド・点・オプションを入力して Enter（図面の上でそのまま入力できます）"));
  connect(input_, &QLineEdit::returnPressed, this, &DrawingSheet::TypeAtPrompt);
  promptRow->addWidget(prompt_);
  promptRow->addWidget(input_, 1);
  static_cast<QVBoxLayout*>(central->layout())->addLayout(promptRow);
}

std::unique_ptr<CadLink> DrawingSheet::NewLink() { return std::make_unique<SheetLink>(*this); }

void DrawingSheet::ResetCad() {
  cad_ = std::make_unique<cad::EmbeddedCadLink>(drawing_, [this] { return AskBasePoint(); });
  cad_->SetActivationHandler([this] { Raise(); });
}

void DrawingSheet::NewDrawing() {
  EndRepeat();
  drawing_ = cad::Drawing();
  ResetCad();
  cad::LoadLayerScript(drawing_);
  history_.Clear();
  notesShown_ = 0;
  drawing_.ClearNotes();
  SetClean(QString());
  Log(QStringLiteral("― 新しい図面 ―"));
  AfterCall();
  canvas_->DrawingChanged();
  canvas_->ShowStartView();
}

QString DrawingSheet::DrawingName() const {
  return filePath_.isEmpty() ? QStringLiteral("無題") : QFileInfo(filePath_).fileName();
}

void DrawingSheet::UpdateTitle() {
  setWindowTitle(QStringLiteral("%1[*] - 図面シート - Kobaru").arg(DrawingName()));
  setWindowModified(modified_);
}

void DrawingSheet::SetClean(const QString& path) {
  filePath_ = path;
  modified_ = false;
  if (recovery_) recovery_->Remove();
  UpdateTitle();
}

// After every change: the modified mark, the recovery file, the canvas.
void DrawingSheet::Changed() {
  modified_ = true;
  UpdateTitle();
  if (recovery_) {
    QString error;
    if (!recovery_->Write(drawing_, error)) {
      Log(QStringLiteral("! 復旧用ファイル「%1」を書けませんでした。").arg(recovery_->path()));
    }
  }
  canvas_->DrawingChanged();
  if (undoAction_ != nullptr) {
    undoAction_->setEnabled(history_.CanUndo());
    redoAction_->setEnabled(history_.CanRedo());
  }
}

void DrawingSheet::SetRecoveryFile(std::unique_ptr<RecoveryFile> recovery) { recovery_ = std::move(recovery); }

void DrawingSheet::Raise() {
  if (!isVisible()) {
    // Beside the window the user works in (the dialog whose DRAW raised the sheet), on the side
    // with more room, never over it.
    QWidget* beside = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w != this && w->isVisible() && w->isWindow() && !w->inherits("QMenu")) {
        if (beside == nullptr || w == QApplication::activeWindow()) beside = w;
      }
    }
    QScreen* screen = beside != nullptr ? beside->screen() : QApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    QSize size(900, 640);
    QPoint at = available.topLeft() + QPoint((available.width() - size.width()) / 2, (available.height() - size.height()) / 2);
    if (beside != nullptr) {
      QRect other = beside->frameGeometry();
      constexpr int kGap = 8, kWanted = 720;
      int right = available.right() - other.right() - kGap;
      int left = other.left() - available.left() - kGap;
      if (std::max(right, left) < kWanted) {
        // Too little room on either side: the window moves to the screen's left edge, so the
        // sheet has the rest of the screen beside it.
        beside->move(available.left() + (beside->pos().x() - other.left()), beside->pos().y());
        other = beside->frameGeometry();
        right = available.right() - other.right() - kGap;
        left = 0;
      }
      const int width = std::min(size.width(), std::max(right, left));
      size = QSize(std::max(width, 320), std::min(size.height(), available.height()));
      at.setX(right >= left ? other.right() + kGap : other.left() - kGap - size.width());
      at.setY(std::clamp(other.top(), available.top(), std::max(available.top(), available.bottom() - size.height())));
    }
    resize(size);
    move(at);
    show();
    canvas_->Fit();
  }
  raise();
  activateWindow();
}

void DrawingSheet::FitView() { canvas_->Fit(); }

bool DrawingSheet::ApplyStep(const QString& label, const std::function<void(cad::Drawing&)>& change) {
  if (waitingForPoint()) return false;
  EndRepeat();
  if (!cad_->commandLine().Idle()) CancelCommand(label);
  const std::size_t first = drawing_.entities().size();
  history_.Begin();
  change(drawing_);
  StepDone(history_.End(label.toStdString()), first);
  Log(QStringLiteral("%1 を作図しました。").arg(label));
  AfterCall();
  return true;
}

void DrawingSheet::SetGhost(std::optional<cad::Drawing> figure) { ghost_ = std::move(figure); }

void DrawingSheet::QueueBasePoint(const cad::Point& world) { queued_.push_back(world); }

// The first answer counts: a click or Esc that comes before the wait has ended is ignored.
void DrawingSheet::Pick(const cad::Point& world) {
  if (loop_ == nullptr || answered_) return;
  answered_ = true;
  picked_ = world;
  loop_->quit();
}

void DrawingSheet::CancelPick() {
  if (loop_ == nullptr || answered_) return;
  answered_ = true;
  picked_.reset();
  loop_->quit();
}

void DrawingSheet::PointGiven(const cad::Point& world) {
  if (waitingForPoint()) {
    Pick(world);
  } else if (repeatWaiting_) {
    ReplayLastDraw(world);
  } else if (!cad_->commandLine().Idle() && AsksForPoint(cad_->commandLine().Prompt())) {
    // A click answers a typed command's point prompt, as the point typed exactly.
    TypeLine(QString::fromStdString(NumberText(world.x) + "," + NumberText(world.y)));
  }
}

std::optional<cad::Point> DrawingSheet::AskBasePoint() {
  std::optional<cad::Point> point;
  if (!queued_.empty()) {
    point = queued_.front();
    queued_.pop_front();
  } else if (loop_ == nullptr) {
    Raise();
    prompt_->setText(QStringLiteral("基点を指示してください（クリック、または x,y を入力。Esc で取消）:"));
    canvas_->SetFromPoint(drawing_.lastPoint());
    canvas_->SetGhost(ghost_);
    canvas_->SetMode(SheetCanvas::Mode::Point);
    canvas_->setFocus();
    // Only the sheet takes input while the DRAW waits for its point.
    QList<QPointer<QWidget>> disabled;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window != this && window->isVisible() && window->isEnabled()) {
        window->setEnabled(false);
        disabled.append(window);
      }
    }
    picked_.reset();
    answered_ = false;
    QEventLoop loop;
    loop_ = &loop;
    loop.exec();
    loop_ = nullptr;
    for (const QPointer<QWidget>& window : disabled) {
      if (window) window->setEnabled(true);
    }
    canvas_->SetGhost(std::nullopt);
    canvas_->SetMode(SheetCanvas::Mode::Idle);
    point = picked_;
  }
  if (!point) {
    Log(QStringLiteral("*取消* 基点が指示されなかったため、作図を中止しました。"));
    drawCancelled_ = true;
    ScheduleSettle();
  }
  UpdatePrompt();
  return point;
}

void DrawingSheet::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    if (waitingForPoint()) {
      CancelPick();
    } else if (erasing_) {
      erasing_ = false;
      selection_.clear();
      canvas_->SetHighlighted({});
      Log(QStringLiteral("*取消* 削除を中止しました。"));
      UpdateCanvasMode();
      UpdatePrompt();
    } else if (repeatWaiting_) {
      EndRepeat();
      Log(QStringLiteral("繰り返し配置を終了しました。"));
    } else if (!cad_->commandLine().Idle()) {
      CancelCommand(QStringLiteral("Esc"));
    }
    input_->clear();
    return;
  }
  // Keys typed anywhere on the sheet go to its prompt, as in a CAD.
  if (!input_->hasFocus()) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        (event->key() == Qt::Key_Space && input_->text().isEmpty())) {
      TypeAtPrompt();
      return;
    }
    if (!event->text().isEmpty() && event->text().at(0).isPrint()) {
      input_->setFocus();
      QCoreApplication::sendEvent(input_, event);
      return;
    }
  }
  QMainWindow::keyPressEvent(event);
}

void DrawingSheet::closeEvent(QCloseEvent* event) {
  if (waitingForPoint()) CancelPick();
  if (!MayPutAway()) {
    event->ignore();
    return;
  }
  EndRepeat();
  if (recovery_) recovery_->Remove();
  QMainWindow::closeEvent(event);
  emit closed();
}

void DrawingSheet::Received(const LinkCall& call) {
  calls_.push_back(call);
  if (drawOpen_) {
    drawCalls_.push_back(call);
    ScheduleSettle();
  }
  QString line = LinkCallWords(call.op);
  for (const std::string& arg : call.args) line += QStringLiteral("  「%1」").arg(Shown(arg));
  Log(line);
}

void DrawingSheet::AfterCall() {
  const auto& notes = drawing_.notes();
  for (; notesShown_ < notes.size(); ++notesShown_) {
    Log(QStringLiteral("  ! %1: %2").arg(Shown(notes[notesShown_].input), NoteWords(notes[notesShown_].message)));
  }
  UpdatePrompt();
  canvas_->DrawingChanged();
  emit drawingChanged();
}

// A DRAW begins: a command left open at the prompt is cancelled first, so it cannot join its
// points to the figure's; the step of the DRAW opens.
void DrawingSheet::BeforeDraw() {
  if (repeatWaiting_ && !replaying_) EndRepeat();
  if (erasing_) {
    erasing_ = false;
    selection_.clear();
    canvas_->SetHighlighted({});
  }
  if (!cad_->commandLine().Idle()) CancelCommand(QStringLiteral("作図の開始"));
  if (drawOpen_) SettleDraw();
  drawOpen_ = true;
  drawCancelled_ = false;
  drawCalls_.clear();
  drawFirstEntity_ = drawing_.entities().size();
  history_.Begin();
}

void DrawingSheet::CancelCommand(const QString& why) {
  const QString prompt = PromptWords(cad_->commandLine().Prompt());
  cad_->commandLine().Cancel();
  Log(QStringLiteral("*取消* 入力途中のコマンド（%1）を取り消しました（%2）。").arg(prompt, why));
  if (history_.open()) StepDone(history_.End("コマンド"), drawFirstEntity_);
  UpdatePrompt();
}

// The DRAW runs to its end inside one event; the settle runs once the program is idle again,
// and closes its step. While the DRAW waits for its base point it is not over yet.
void DrawingSheet::ScheduleSettle() {
  if (settleScheduled_) return;
  settleScheduled_ = true;
  QTimer::singleShot(0, this, [this] {
    settleScheduled_ = false;
    if (!waitingForPoint()) SettleDraw();
  });
}

void DrawingSheet::SettleDraw() {
  if (!drawOpen_) return;
  drawOpen_ = false;
  const bool kept = history_.End("作図");
  StepDone(kept, drawFirstEntity_);
  if (drawCancelled_) {
    if (repeatWaiting_ || replaying_) EndRepeat();
    return;
  }
  if (!replaying_) {
    lastDrawCalls_ = drawCalls_;
    lastGhost_ = ghost_;
    // A DRAW not recorded as a figure (no dialog made it) repeats as loose entities.
    if (drawing_.placements().empty() || drawing_.placements().back().firstEntity != drawFirstEntity_) {
      lastPlacement_.reset();
    }
  }
  ghost_.reset();
  if (repeat_ && kept) {
    repeatWaiting_ = true;
    canvas_->SetFromPoint(drawing_.lastPoint());
    canvas_->SetGhost(lastGhost_);
    UpdateCanvasMode();
    UpdatePrompt();
  }
}

void DrawingSheet::StepDone(bool changed, std::size_t firstNew) {
  if (!changed) return;
  Changed();
  // A figure drawn outside the view is brought into it.
  canvas_->EnsureVisible(BoxOfEntities(drawing_, firstNew));
}

void DrawingSheet::RecordFigure(const DialogSpec& dialog, std::size_t figure, const FieldTexts& fields) {
  if (cad_->cancelled() || !cad_->basePoint() || drawing_.entities().size() <= drawFirstEntity_) return;
  cad::RecordPlacement(drawing_, dialog, figure, fields, *cad_->basePoint(), drawFirstEntity_);
  lastPlacement_ = drawing_.placements().back();
}

void DrawingSheet::SetRepeatPlacement(bool on) {
  repeat_ = on;
  if (!on) EndRepeat();
}

void DrawingSheet::EndRepeat() {
  if (!repeatWaiting_) return;
  repeatWaiting_ = false;
  canvas_->SetGhost(std::nullopt);
  UpdateCanvasMode();
  UpdatePrompt();
}

void DrawingSheet::ReplayLastDraw(const cad::Point& at) {
  if (lastDrawCalls_.empty()) return;
  repeatWaiting_ = false;
  replaying_ = true;
  QueueBasePoint(at);
  const std::vector<LinkCall> calls = lastDrawCalls_;
  for (const LinkCall& call : calls) SheetLink::Play(*this, call);
  queued_.clear();
  if (lastPlacement_ && !cad_->cancelled() && drawing_.entities().size() > drawFirstEntity_) {
    drawing_.AddPlacement(lastPlacement_->block, at, lastPlacement_->rotation, drawFirstEntity_);
  }
  SettleDraw();
  replaying_ = false;
  if (repeat_ && !drawCancelled_) {
    repeatWaiting_ = true;
    canvas_->SetGhost(lastGhost_);
  }
  UpdateCanvasMode();
  UpdatePrompt();
}

void DrawingSheet::TypeLine(const QString& text) {
  input_->setText(text);
  TypeAtPrompt();
}

void DrawingSheet::TypeAtPrompt() {
  const QString typed = input_->text();
  input_->clear();
  // Undo and redo also work between the placements of 繰り返し配置.
  if (repeatWaiting_ && !waitingForPoint()) {
    const std::string word = AsciiUpper(typed.trimmed().toStdString());
    if (word != "ERASE" && word != "E" && word != "_ERASE" && TypeSheetCommand(typed.trimmed())) return;
  }
  if (waitingForPoint() || repeatWaiting_) {
    Log(QStringLiteral("> %1").arg(typed));
    if (const auto point = ReadTypedPoint(typed.toStdString(), drawing_.lastPoint())) {
      PointGiven(*point);
    } else {
      Log(QStringLiteral("  ! %1").arg(kTypedPointHelp));
    }
    return;
  }
  if (erasing_) {
    if (typed.trimmed().isEmpty()) FinishErase();
    return;
  }
  if (cad_->commandLine().Idle() && TypeSheetCommand(typed.trimmed())) return;
  const std::string text = typed.toStdString();
  Log(QStringLiteral("> %1").arg(typed));
  if (cad_->commandLine().Idle()) {
    drawFirstEntity_ = drawing_.entities().size();
    history_.Begin();
  }
  cad_->commandLine().Type(text + "\r");
  AfterCall();
  // A typed command is one step, from its name to its end.
  if (cad_->commandLine().Idle() && history_.open() && !drawOpen_) {
    StepDone(history_.End(typed.trimmed().toStdString()), drawFirstEntity_);
  } else if (drawing_.entities().size() > drawFirstEntity_) {
    canvas_->DrawingChanged();
  }
  UpdateCanvasMode();
}

// The sheet's own commands: undo, redo and erase.
bool DrawingSheet::TypeSheetCommand(const QString& typed) {
  const std::string word = AsciiUpper(typed.toStdString());
  if (word == "U" || word == "UNDO" || word == "_U" || word == "_UNDO") {
    Log(QStringLiteral("> %1").arg(typed));
    if (!Undo()) Log(QStringLiteral("  ! 元に戻す操作がありません。"));
    return true;
  }
  if (word == "REDO" || word == "_REDO") {
    Log(QStringLiteral("> %1").arg(typed));
    if (!Redo()) Log(QStringLiteral("  ! やり直す操作がありません。"));
    return true;
  }
  if (word == "ERASE" || word == "E" || word == "_ERASE") {
    Log(QStringLiteral("> %1").arg(typed));
    StartErase();
    return true;
  }
  return false;
}

bool DrawingSheet::Undo() {
  if (waitingForPoint() || !history_.CanUndo()) return false;
  if (!cad_->commandLine().Idle()) CancelCommand(QStringLiteral("元に戻す"));
  const QString label = QString::fromStdString(history_.UndoLabel());
  if (!history_.Undo()) return false;
  Log(QStringLiteral("元に戻しました: %1").arg(label));
  Changed();
  return true;
}

bool DrawingSheet::Redo() {
  if (waitingForPoint() || !history_.CanRedo()) return false;
  const QString label = QString::fromStdString(history_.RedoLabel());
  if (!history_.Redo()) return false;
  Log(QStringLiteral("やり直しました: %1").arg(label));
  Changed();
  return true;
}

void DrawingSheet::StartErase() {
  if (waitingForPoint()) return;
  EndRepeat();
  erasing_ = true;
  selection_.clear();
  canvas_->SetHighlighted({});
  UpdateCanvasMode();
  UpdatePrompt();
}

void DrawingSheet::SelectForErase(const std::vector<std::size_t>& entities) {
  if (!erasing_) return;
  std::size_t added = 0;
  for (const std::size_t i : entities) {
    if (std::find(selection_.begin(), selection_.end(), i) == selection_.end()) {
      selection_.push_back(i);
      ++added;
    }
  }
  Log(QStringLiteral("%1 個を選択しました（合計 %2 個）。").arg(added).arg(selection_.size()));
  canvas_->SetHighlighted(selection_);
}

void DrawingSheet::FinishErase() {
  if (!erasing_) return;
  erasing_ = false;
  canvas_->SetHighlighted({});
  const std::size_t count = selection_.size();
  if (history_.Erase(std::move(selection_), "削除")) {
    Log(QStringLiteral("%1 個を削除しました。").arg(count));
    Changed();
  }
  selection_.clear();
  UpdateCanvasMode();
  UpdatePrompt();
}

void DrawingSheet::UpdateCanvasMode() {
  if (waitingForPoint() || repeatWaiting_) {
    canvas_->SetMode(SheetCanvas::Mode::Point);
  } else if (erasing_) {
    canvas_->SetMode(SheetCanvas::Mode::Select);
  } else if (!cad_->commandLine().Idle() && AsksForPoint(cad_->commandLine().Prompt())) {
    canvas_->SetFromPoint(drawing_.lastPoint());
    canvas_->SetMode(SheetCanvas::Mode::Point);
  } else {
    canvas_->SetMode(SheetCanvas::Mode::Idle);
  }
}

void DrawingSheet::Log(const QString& line) {
  appending_ = true;
  history_view_->appendPlainText(line);
  QScrollBar* bar = history_view_->verticalScrollBar();
  if (followHistory_) bar->setValue(bar->maximum());
  appending_ = false;
}

void DrawingSheet::UpdatePrompt() {
  if (loop_ != nullptr) return;
  if (repeatWaiting_) {
    prompt_->setText(QStringLiteral("繰り返し配置: 次の基点を指示してください（Esc で終了）:"));
  } else if (erasing_) {
    prompt_->setText(QStringLiteral("削除する図形を選択（クリックまたは窓、Enter で削除、Esc で取消）:"));
  } else {
    prompt_->setText(PromptWords(cad_->commandLine().Prompt()));
  }
}

QString DrawingSheet::PromptText() const { return prompt_->text(); }

QStringList DrawingSheet::HistoryLines() const { return history_view_->toPlainText().split('\n'); }

}  // namespace kobaru::gui
