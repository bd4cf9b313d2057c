#include "gui/drawing_sheet.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

#include "core/ascii_case.h"
#include "gui/fonts.h"
#include "gui/look.h"
#include "gui/sheet_canvas.h"
#include "gui/sheet_recovery.h"
#include "gui/sheet_recovery_writer.h"
#include "gui/sheet_window_place.h"
#include "gui/sheet_words.h"
#include "link/call_forwarding_link.h"
#include "sheet/figure_selection.h"

namespace kobaru::gui {

// The link of one window to the sheet: every call goes to the sheet's session, which records it
// and types it into its CAD.
class SheetLink : public CallForwardingLink {
 public:
  explicit SheetLink(DrawingSheet& sheet) : sheet_(sheet) {}

 protected:
  void Take(LinkCall call) override { sheet_.session_.Receive(call); }

 private:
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

}  // namespace

DrawingSheet::DrawingSheet() {
  setObjectName("sheet");
  setWindowIcon(ProgramIcon());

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
  connect(canvas_, &SheetCanvas::entitiesPicked, this, &DrawingSheet::EntitiesPicked);
  connect(canvas_, &SheetCanvas::nothingPicked, this, &DrawingSheet::ClearSelection);
  connect(canvas_, &SheetCanvas::entityActivated, this, [this](std::size_t entity) {
    if (const auto figure = sheet::FigureOf(drawing_, entity)) EditFigure(*figure);
  });
  connect(canvas_, &SheetCanvas::contextMenuAsked, this, &DrawingSheet::ShowContextMenu);
  BuildMenus();
  BuildStatusBar();
  resize(900, 640);
  NewDrawing();
}

// A DRAW still waiting for its base point is cancelled, as by Esc, so that its window is told.
DrawingSheet::~DrawingSheet() { CancelPick(); }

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
  input_->installEventFilter(this);
  promptRow->addWidget(prompt_);
  promptRow->addWidget(input_, 1);
  static_cast<QVBoxLayout*>(central->layout())->addLayout(promptRow);
}

// The command line's own undo and redo of its text take Ctrl+Z and Ctrl+Y only while it holds
// typed text; with nothing typed (after every command and point) they undo and redo the drawing,
// as the same keys do anywhere else on the sheet.
bool DrawingSheet::eventFilter(QObject* watched, QEvent* event) {
  if (watched == input_ && event->type() == QEvent::ShortcutOverride && input_->text().isEmpty()) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
        QKeySequence(key->keyCombination()) == QKeySequence(Qt::CTRL | Qt::Key_Y)) {
      event->ignore();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

std::unique_ptr<CadLink> DrawingSheet::NewLink() { return std::make_unique<SheetLink>(*this); }

void DrawingSheet::NewDrawing() {
  EndRepeat();
  ForgetSelection();
  session_.NewDrawing();
  notesShown_ = 0;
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
  keptWhole_ = true;
  modified_ = false;
  if (recoveryWriter_) recoveryWriter_->Remove();
  UpdateTitle();
}

// After every change: the modified mark, the recovery file, the canvas.
void DrawingSheet::Changed() {
  // Entities picked before the change may stand elsewhere now.
  selected_.clear();
  UpdateHighlight();
  modified_ = true;
  UpdateTitle();
  if (recoveryWriter_) recoveryWriter_->Changed();
  canvas_->DrawingChanged();
  if (undoAction_ != nullptr) {
    undoAction_->setEnabled(history_.CanUndo());
    redoAction_->setEnabled(history_.CanRedo());
  }
}

void DrawingSheet::SetRecoveryFile(std::unique_ptr<RecoveryFile> recovery, int interval) {
  recoveryWriter_.reset();
  recovery_ = std::move(recovery);
  if (!recovery_) return;
  recoveryWriter_ = std::make_unique<RecoveryWriter>(
      *recovery_, [this]() -> const cad::Drawing& { return drawing_; },
      [this](const QString& why) {
        Log(QStringLiteral("! 復旧用ファイル「%1」を書けませんでした。%2").arg(recovery_->path(), why));
      },
      interval);
}

// The margins a window's frame adds around it (none known before it is first shown).
static QMargins FrameMargins(const QWidget& window) {
  const QRect outer = window.frameGeometry(), inner = window.geometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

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
    // The frame's margins are known once the window has been shown; until then those of the
    // window beside it (on the same screen) stand for them.
    QMargins frame = FrameMargins(*this);
    if (frame.isNull())
      frame = beside != nullptr && !FrameMargins(*beside).isNull() ? FrameMargins(*beside) : kUsualFrame;
    const SheetWindowPlace place = PlaceSheetWindow(
        screen->availableGeometry(), beside != nullptr ? std::optional(beside->frameGeometry()) : std::nullopt,
        QSize(900, 640), frame);
    if (place.besideAt) beside->move(*place.besideAt);
    resize(place.client);
    move(place.frame.topLeft());
    show();
    canvas_->Fit();
  }
  raise();
  activateWindow();
}

void DrawingSheet::FitView() { canvas_->Fit(); }

bool DrawingSheet::ApplyStep(const QString& label, const std::function<void(cad::Drawing&)>& change) {
  if (waitingForPoint()) return false;
  session_.CloseLeftOpenDraw();
  EndRepeat();
  ForgetSelection();
  if (!session_.ApplyStep(label.toStdString(), change)) return false;
  Log(QStringLiteral("%1 を作図しました。").arg(label));
  AfterCall();
  return true;
}

void DrawingSheet::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    if (waitingForPoint()) {
      CancelPick();
    } else if (edit_) {
      CancelEdit(QStringLiteral("Esc"));
    } else if (zoom_ != ZoomStep::None) {
      zoom_ = ZoomStep::None;
      Log(QStringLiteral("*取消* ズームを中止しました。"));
      UpdateCanvasMode();
      UpdatePrompt();
    } else if (session_.erasing()) {
      session_.CancelErase();
      canvas_->SetHighlighted({});
      Log(QStringLiteral("*取消* 削除を中止しました。"));
      UpdateCanvasMode();
      UpdatePrompt();
    } else if (session_.repeatWaiting()) {
      EndRepeat();
      Log(QStringLiteral("繰り返し配置を終了しました。"));
    } else if (!session_.cad().commandLine().Idle()) {
      CancelCommand(QStringLiteral("Esc"));
    } else {
      ClearSelection();
    }
    input_->clear();
    return;
  }
  if (event->key() == Qt::Key_Delete && input_->text().isEmpty() && !selected_.empty()) {
    EraseSelected();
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
  if (recoveryWriter_) recoveryWriter_->Remove();
  QMainWindow::closeEvent(event);
  emit closed();
}

void DrawingSheet::CallReceived(const LinkCall& call) {
  QString line = LinkCallWords(call.op);
  for (const std::string& arg : call.args) line += QStringLiteral("  「%1」").arg(Shown(arg));
  Log(line);
}

void DrawingSheet::AfterCall() {
  const auto& notes = drawing_.notes();
  for (; notesShown_ < notes.size(); ++notesShown_) {
    const cad::Note& note = notes[notesShown_];
    // A figure's texts close a repeated LINE with the next command's name; that is how they
    // are drawn, not a fault to show.
    if (session_.drawOpen() && note.commandAtPointPrompt) continue;
    Log(QStringLiteral("  ! %1: %2").arg(Shown(note.input), NoteWords(note.message)));
  }
  UpdatePrompt();
  canvas_->DrawingChanged();
  emit drawingChanged();
}

void DrawingSheet::Log(const QString& line) {
  appending_ = true;
  history_view_->appendPlainText(line);
  QScrollBar* bar = history_view_->verticalScrollBar();
  if (followHistory_) bar->setValue(bar->maximum());
  appending_ = false;
}

void DrawingSheet::UpdatePrompt() {
  if (waitingForPoint()) return;
  if (edit_) {
    prompt_->setText(EditPromptText());
  } else if (zoom_ == ZoomStep::Option) {
    prompt_->setText(QStringLiteral("ズーム: [全体(E)/窓(W)]:"));
  } else if (zoom_ == ZoomStep::FirstCorner) {
    prompt_->setText(QStringLiteral("ズーム: 窓の 1 点目を指示:"));
  } else if (zoom_ == ZoomStep::SecondCorner) {
    prompt_->setText(QStringLiteral("ズーム: 窓のもう一方の角を指示:"));
  } else if (session_.repeatWaiting()) {
    prompt_->setText(QStringLiteral("繰り返し配置: 次の基点を指示してください（Esc で終了）:"));
  } else if (session_.erasing()) {
    prompt_->setText(QStringLiteral("削除する図形を選択（クリックまたは窓、Enter で削除、Esc で取消）:"));
  } else if (!selected_.empty() && session_.cad().commandLine().Idle()) {
    prompt_->setText(
        QStringLiteral("%1 個を選択中（M 移動・CO 複写・RO 回転・MI 鏡像・Delete 削除・Enter 図形を編集・Esc 解除）:")
            .arg(selected_.size()));
  } else {
    prompt_->setText(PromptWords(session_.cad().commandLine().Prompt()));
  }
}

QString DrawingSheet::PromptText() const { return prompt_->text(); }

QStringList DrawingSheet::HistoryLines() const { return history_view_->toPlainText().split('\n'); }

}  // namespace kobaru::gui
