// The sheet's part in its DRAWs (the session, sheet/draw_session.h, holds the DRAW itself): the
// wait for the base point (a click, a typed point, Esc), the history's lines of the DRAW, the
// view following each step, and the ghost of the figure 繰り返し配置 places at each further point.
#include <QApplication>
#include <QEventLoop>
#include <QLabel>

#include "cad/extents.h"
#include "core/number_text.h"
#include "gui/drawing_sheet.h"
#include "gui/sheet_canvas.h"
#include "gui/sheet_words.h"

namespace kobaru::gui {
namespace {

QRectF BoxOfEntities(const cad::Drawing& drawing, std::size_t from) {
  cad::Extents extents;
  for (std::size_t i = from; i < drawing.entities().size(); ++i) cad::AddEntityExtents(extents, drawing.entities()[i]);
  if (extents.empty) return {};
  return QRectF(QPointF(extents.min.x, extents.min.y), QPointF(extents.max.x, extents.max.y));
}

}  // namespace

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
  } else if (session_.repeatWaiting()) {
    session_.RepeatAt(world);
  } else if (edit_) {
    EditPoint(world);
  } else if (zoom_ == ZoomStep::FirstCorner) {
    zoomCorner_ = world;
    zoom_ = ZoomStep::SecondCorner;
    UpdateCanvasMode();
    UpdatePrompt();
  } else if (zoom_ == ZoomStep::SecondCorner) {
    zoom_ = ZoomStep::None;
    if (world.x != zoomCorner_.x && world.y != zoomCorner_.y) {
      canvas_->ShowWorld(QRectF(QPointF(zoomCorner_.x, zoomCorner_.y), QPointF(world.x, world.y)).normalized());
    }
    UpdateCanvasMode();
    UpdatePrompt();
  } else if (CommandAsksForPoint()) {
    // A click answers a typed command's point prompt, as the point typed exactly.
    TypeLine(QString::fromStdString(NumberText(world.x) + "," + NumberText(world.y)));
  }
}

// The session asks for a DRAW's base point: the sheet comes up with the figure's ghost at the
// pointer, and only the sheet takes input until a point is given or Esc pressed.
std::optional<cad::Point> DrawingSheet::AskBasePoint() {
  if (loop_ != nullptr) return std::nullopt;
  Raise();
  prompt_->setText(flipOffered_ ? QStringLiteral("基点を指示してください（クリック、または x,y を入力。F で吊り元を反転。Esc で取消）:")
                                : QStringLiteral("基点を指示してください（クリック、または x,y を入力。Esc で取消）:"));
  canvas_->SetFromPoint(drawing_.lastPoint());
  canvas_->SetGhost(session_.ghost());
  canvas_->SetMode(SheetCanvas::Mode::Point);
  canvas_->setFocus();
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
  return picked_;
}

// A DRAW begins: ERASE's highlight goes, and so do a selection and an editing command.
void DrawingSheet::DrawBegins() { ForgetSelection(); }

void DrawingSheet::CancelCommand(const QString& why) { session_.CancelCommand(why.toStdString()); }

void DrawingSheet::CommandCancelled(const std::string& prompt, const std::string& why) {
  Log(QStringLiteral("*取消* 入力途中のコマンド（%1）を取り消しました（%2）。")
          .arg(PromptWords(prompt), QString::fromStdString(why)));
}

void DrawingSheet::StepDone(std::size_t firstNew) {
  Changed();
  // A figure drawn outside the view is brought into it.
  canvas_->EnsureVisible(BoxOfEntities(drawing_, firstNew));
}

// 繰り返し配置 waits for the next point with the figure's ghost, or has ended.
void DrawingSheet::ModeChanged() {
  if (session_.repeatWaiting()) {
    canvas_->SetFromPoint(drawing_.lastPoint());
    canvas_->SetGhost(session_.repeatGhost());
  } else if (loop_ == nullptr) {
    canvas_->SetGhost(std::nullopt);
  }
  UpdateCanvasMode();
  UpdatePrompt();
}

}  // namespace kobaru::gui
