// The sheet's part in its DRAWs (the session, sheet/draw_session.h, holds the DRAW itself): the
// wait for the base point (a click, a typed point, Esc), the history's lines of the DRAW, the
// view following each step, and the ghost of the figure 繰り返し配置 places at each further point.
#include <cmath>

#include <QApplication>
#include <QLabel>

#include "cad/cad_geometry.h"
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

// The first answer counts: a click or Esc that comes after the wait has ended is ignored.
void DrawingSheet::Pick(const cad::Point& world) {
  if (waitingForPoint()) session_.GiveBasePoint(world);
}

void DrawingSheet::CancelPick() {
  if (waitingForPoint()) session_.RefuseBasePoint();
}

void DrawingSheet::PointGiven(const cad::Point& world) {
  if (waitingForPoint()) {
    if (!TurnPoint(world)) Pick(world);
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

// A DRAW waits for its base point: the sheet comes up with the figure's ghost at the pointer, and
// only the sheet takes input until a point is given or Esc pressed (BasePointAnswered).
void DrawingSheet::BasePointAsked() {
  Raise();
  turnPick_ = TurnPick::None;
  prompt_->setText(BasePointPrompt());
  canvas_->SetFromPoint(drawing_.lastPoint());
  canvas_->SetGhost(session_.ghost());
  canvas_->SetMode(SheetCanvas::Mode::Point);
  canvas_->setFocus();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window != this && window->isVisible() && window->isEnabled()) {
      window->setEnabled(false);
      disabledWhileWaiting_.append(window);
    }
  }
}

// The point was given or refused: the other windows take input again, the ghost goes.
void DrawingSheet::BasePointAnswered() {
  for (const QPointer<QWidget>& window : std::exchange(disabledWhileWaiting_, {})) {
    if (window) window->setEnabled(true);
  }
  canvas_->SetGhost(std::nullopt);
  canvas_->SetMode(SheetCanvas::Mode::Idle);
}

QString DrawingSheet::BasePointPrompt() const {
  if (turnPick_ == TurnPick::Base) return QStringLiteral("基点を指示してください（次に壁に沿う点で角度。Esc で取消）:");
  if (turnPick_ == TurnPick::Along)
    return QStringLiteral("壁に沿う点を指示してください（基点からの向きが角度になります。Esc で取消）:");
  QString options;
  if (turnOffered_) options += QStringLiteral("A で基点と壁に沿う点（角度）。");
  if (flipOffered_) options += QStringLiteral("F で吊り元を反転。");
  return QStringLiteral("基点を指示してください（クリック、または x,y を入力。%1Esc で取消）:").arg(options);
}

// "A"'s base point, then the point along the wall: the DRAW is drawn again at the base point,
// turned to the direction between them.
bool DrawingSheet::TurnPoint(const cad::Point& world) {
  if (turnPick_ == TurnPick::Base) {
    turnBase_ = world;
    turnPick_ = TurnPick::Along;
    canvas_->SetFromPoint(world);
    prompt_->setText(BasePointPrompt());
    return true;
  }
  if (turnPick_ != TurnPick::Along) return false;
  if (world == turnBase_) {
    Log(QStringLiteral("  ! 基点と同じ点です。壁に沿う別の点を指示してください。"));
    return true;
  }
  // Whole degrees come out exact: the direction's last-digit rounding is no angle anyone drew.
  const double degrees = std::round(cad::DirectionDegrees(turnBase_, world) * 1e9) / 1e9;
  turnAsked_ = Turn{turnBase_, cad::NormalizedDegrees(degrees)};
  turnPick_ = TurnPick::None;
  Log(QStringLiteral("角度 %1° で描き直します。").arg(QString::fromStdString(NumberText(turnAsked_->degrees))));
  CancelPick();
  return true;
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
  } else if (!waitingForPoint()) {
    canvas_->SetGhost(std::nullopt);
  }
  UpdateCanvasMode();
  UpdatePrompt();
}

}  // namespace kobaru::gui
