// The sheet's DRAWs: the base point (a click, a typed point, Esc), the command left open at the
// prompt cancelled first, the step each DRAW makes, its figure placement, the view following it,
// and 繰り返し配置 (the same DRAW again at each further point).
#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>

#include "cad/extents.h"
#include "core/number_text.h"
#include "export/figure_drawing.h"
#include "gui/drawing_sheet.h"
#include "gui/sheet_canvas.h"
#include "gui/sheet_words.h"
#include "sheet/figure_edit.h"
#include "sheet/wall_opening.h"

namespace kobaru::gui {
namespace {

QRectF BoxOfEntities(const cad::Drawing& drawing, std::size_t from) {
  cad::Extents extents;
  for (std::size_t i = from; i < drawing.entities().size(); ++i) cad::AddEntityExtents(extents, drawing.entities()[i]);
  if (extents.empty) return {};
  return QRectF(QPointF(extents.min.x, extents.min.y), QPointF(extents.max.x, extents.max.y));
}

}  // namespace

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
  ForgetSelection();
  if (drawOpen_) SettleDraw();
  drawOpen_ = true;
  drawCancelled_ = false;
  drawCalls_.clear();
  history_.Begin();
  // A figure opened from the sheet is drawn again in its own place: its entities go in this
  // step, and the DRAW takes its base point without asking.
  if (replacing_ && !replaying_) {
    if (const auto index = sheet::FindPlacement(drawing_, *replacing_)) {
      const cad::Placement& placement = drawing_.placements()[*index];
      std::vector<std::size_t> entities(placement.entityCount);
      for (std::size_t i = 0; i < entities.size(); ++i) entities[i] = placement.firstEntity + i;
      queued_.push_front(placement.base);
      history_.EraseInStep(std::move(entities));
      Log(QStringLiteral("図形「%1」をその位置で描き直します。").arg(QString::fromStdString(replacing_->block)));
    } else {
      Log(QStringLiteral("  ! 編集していた図形が図面から消えているか変わっているため、新しい図形として作図します。"));
    }
    replacing_.reset();
  }
  drawFirstEntity_ = drawing_.entities().size();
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
  if (openWalls_ && !drawCancelled_) OpenWall();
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
  // "@dx,dy" typed after a figure counts from its base point, the point the user picked, not
  // from the end of the figure's last line.
  if (kept && cad_->basePoint()) cad_->commandLine().PickPoint(*cad_->basePoint());
  if (repeat_ && kept) {
    repeatWaiting_ = true;
    canvas_->SetFromPoint(drawing_.lastPoint());
    canvas_->SetGhost(lastGhost_);
    UpdateCanvasMode();
    UpdatePrompt();
  }
}

// The figure just placed cuts its wall, within the DRAW's step.
void DrawingSheet::OpenWall() {
  const auto& placements = drawing_.placements();
  if (placements.empty() || placements.back().firstEntity != drawFirstEntity_ || !sheet::StandsInWall(placements.back())) {
    return;
  }
  sheet::WallOpening opening = sheet::CutWallOpening(drawing_, placements.size() - 1);
  if (opening.erase.empty()) {
    Log(QStringLiteral("  ! %1").arg(QString::fromStdString(opening.whyNot)));
    return;
  }
  const std::size_t cut = opening.erase.size();
  history_.EraseInStep(std::move(opening.erase));
  drawFirstEntity_ -= cut;
  for (cad::Entity& entity : opening.add) drawing_.Add(std::move(entity));
  Log(QStringLiteral("壁を開口しました（壁線 %1 本を切り取り）。").arg(cut));
}

void DrawingSheet::StepDone(bool changed, std::size_t firstNew) {
  if (!changed) return;
  Changed();
  // A figure drawn outside the view is brought into it.
  canvas_->EnsureVisible(BoxOfEntities(drawing_, firstNew));
}

void DrawingSheet::RecordFigure(const DialogSpec& dialog, std::size_t figure, const FieldTexts& fields,
                                const std::vector<std::pair<std::string, std::string>>& tags) {
  if (cad_->cancelled() || !cad_->basePoint() || drawing_.entities().size() <= drawFirstEntity_) return;
  cad::RecordPlacement(drawing_, dialog, figure, fields, *cad_->basePoint(), drawFirstEntity_, tags);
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
  for (const LinkCall& call : calls) Forward(call);
  queued_.clear();
  if (lastPlacement_ && !cad_->cancelled() && drawing_.entities().size() > drawFirstEntity_) {
    drawing_.AddPlacement(lastPlacement_->block, at, lastPlacement_->rotation, drawFirstEntity_, lastPlacement_->scale,
                          lastPlacement_->attributes);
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

}  // namespace kobaru::gui
