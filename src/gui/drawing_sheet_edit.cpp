// The sheet's figures as objects: picks that select a figure whole, Delete, a placed figure
// opened in its dialog and drawn again in its place, the editing commands MOVE, COPY, ROTATE,
// MIRROR and DIST (their steps are the sheet layer's EditCommand; this file words them and takes
// the user's picks, points and answers), ZOOM's Extents and Window, and the right-click menu.
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include "core/ascii_case.h"
#include "core/number_text.h"
#include "gui/drawing_sheet.h"
#include "gui/sheet_canvas.h"
#include "sheet/figure_selection.h"
#include "sheet/typed_point.h"

namespace kobaru::gui {
namespace {

// Turns the user's picks, typed text and menu choices into the sheet's own selection, the editing
// commands and ZOOM. A pick goes to ERASE's selection, to an editing command that is asking for
// objects, or to the sheet's selection, in that order. A running editing command lives in edit_,
// and every answer it accepts passes through AfterEditInput. That function records the change as
// one history step, logs DIST's measure, drops the command once it reaches Done, and rebuilds the
// ghost and the prompt. ZOOM keeps its step in zoom_, and its corners reach PointGiven. The state
// in selected_, edit_ and zoom_ decides which selection is highlighted and which context menu
// opens.
QString VerbWords(sheet::EditVerb verb) {
  switch (verb) {
    case sheet::EditVerb::Move: return QStringLiteral("移動");
    case sheet::EditVerb::Copy: return QStringLiteral("複写");
    case sheet::EditVerb::Rotate: return QStringLiteral("回転");
    case sheet::EditVerb::Mirror: return QStringLiteral("鏡像");
    case sheet::EditVerb::Distance: return QStringLiteral("距離");
  }
  return {};
}

// A length or angle as the history shows it: at most four decimals, no trailing zeros.
QString Measure(double value) {
  // The text is rounded to four decimals, then trailing zeros are trimmed, and a bare point after
  // them. For example, 1.5 gives "1.5000" and then "1.5", and 2 gives "2.0000" and then "2".
  QString text = QString::number(value, 'f', 4);
  while (text.contains('.') && (text.endsWith('0') || text.endsWith('.'))) text.chop(1);
  // A tiny negative value such as -0.00001 rounds to "-0.0000" and trims to "-0", which is shown
  // as "0".
  return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

}  // namespace

// The branches are tried in order. A pick reaches the sheet's own selection only when no command,
// ZOOM step, base-point wait or repeat is pending and the command line is idle; otherwise it is
// dropped.
void DrawingSheet::EntitiesPicked(const std::vector<std::size_t>& entities) {
  if (session_.erasing()) {
    SelectForErase(entities);
  } else if (edit_ && edit_->asks() == sheet::EditAsk::Objects) {
    // Select returns how many entities were newly added, so the log shows that count beside the
    // new total.
    const std::size_t added = edit_->Select(entities);
    Log(QStringLiteral("%1 個を選択しました（合計 %2 個）。").arg(added).arg(edit_->selection().size()));
    UpdateHighlight();
  } else if (!edit_ && zoom_ == ZoomStep::None && !waitingForPoint() && !session_.repeatWaiting() &&
             session_.cad().commandLine().Idle()) {
    SelectObjects(entities);
  }
}

void DrawingSheet::SelectObjects(const std::vector<std::size_t>& entities) {
  // New picks join the existing selection, and the merged list goes through WholeFigures, whose
  // result replaces selected_.
  std::vector<std::size_t> all = selected_;
  all.insert(all.end(), entities.begin(), entities.end());
  selected_ = sheet::WholeFigures(drawing_, std::move(all));
  UpdateHighlight();
  UpdatePrompt();
}

void DrawingSheet::ClearSelection() {
  // When nothing is selected there is nothing to redraw or reword.
  if (selected_.empty()) return;
  selected_.clear();
  UpdateHighlight();
  UpdatePrompt();
}

bool DrawingSheet::EraseSelected() {
  if (selected_.empty() || waitingForPoint()) return false;
  // The count is taken before selected_ is moved away. The selection is emptied even if the
  // history then refuses the erase.
  const std::size_t count = selected_.size();
  std::vector<std::size_t> erase = std::move(selected_);
  selected_.clear();
  UpdateHighlight();
  if (!history_.Erase(std::move(erase), "削除")) return false;
  Log(QStringLiteral("%1 個を削除しました。").arg(count));
  Changed();
  UpdatePrompt();
  return true;
}

// Cancels an editing command, ends any ZOOM step and drops the selection, so no earlier mode
// outlives the operation that calls it.
void DrawingSheet::ForgetSelection() {
  if (edit_) CancelEdit(QStringLiteral("ほかの操作"));
  zoom_ = ZoomStep::None;
  selected_.clear();
  UpdateHighlight();
}

// Highlights ERASE's selection first, then the editing command's, and the sheet's own selection
// only when neither is active.
void DrawingSheet::UpdateHighlight() {
  if (session_.erasing()) {
    canvas_->SetHighlighted(session_.eraseSelection());
  } else if (edit_) {
    canvas_->SetHighlighted(edit_->selection());
  } else {
    canvas_->SetHighlighted(selected_);
  }
}

void DrawingSheet::EditFigure(std::size_t placement) {
  // Nothing opens during a base-point wait or for a placement index past the end. When
  // FigureForEditing refuses, its reason is both logged and told.
  if (waitingForPoint() || placement >= drawing_.placements().size()) return;
  const sheet::FigureEditReading reading = sheet::FigureForEditing(drawing_, placement);
  if (!reading.edit) {
    Log(QStringLiteral("  ! %1").arg(QString::fromStdString(reading.whyNot)));
    questions_.tell(QString::fromStdString(reading.whyNot), false);
    return;
  }
  ClearSelection();
  emit editFigureRequested(*reading.edit);
}

std::optional<std::size_t> DrawingSheet::SelectedFigure() const {
  // A figure counts only when the selection's size equals the entity count of the first entity's
  // placement. For example, five entities of a five-entity figure give its index, while the same
  // five plus one line give nothing.
  if (selected_.empty()) return std::nullopt;
  const auto figure = sheet::FigureOf(drawing_, selected_.front());
  if (!figure || selected_.size() != drawing_.placements()[*figure].entityCount) return std::nullopt;
  return figure;
}

// Enter on one selected figure opens it in its dialog.
void DrawingSheet::EditSelectedFigure() {
  if (const auto figure = SelectedFigure()) EditFigure(*figure);
}

// The typed names of the editing commands and DIST; false for any other word.
bool DrawingSheet::StartEdit(const QString& typed) {
  const std::optional<sheet::EditVerb> verb = sheet::EditVerbOf(typed.toStdString());
  // Any other word returns false, so the caller can try it as another command.
  if (!verb) return false;
  Log(QStringLiteral("> %1").arg(typed));
  EndRepeat();
  // The command takes the current selection as its objects, so the sheet's own selection is
  // cleared right after.
  edit_.emplace(*verb, drawing_, selected_);
  selected_.clear();
  // The log says "開始" when the command must still ask for objects or is DIST. Otherwise it counts
  // the preselected entities it took.
  Log(QStringLiteral("%1: %2").arg(
      VerbWords(*verb), edit_->asks() == sheet::EditAsk::Objects || *verb == sheet::EditVerb::Distance
                            ? QStringLiteral("開始")
                            : QStringLiteral("選択した %1 個を対象にします").arg(edit_->selection().size())));
  AfterEditInput();
  return true;
}

// Empty input acts as Enter. ROTATE's angle is tried as a number first. Otherwise the text is read
// as a point relative to the command's RelativeTo, or else to the drawing's last point.
void DrawingSheet::EditTyped(const QString& typed) {
  Log(QStringLiteral("> %1").arg(typed));
  const QString text = typed.trimmed();
  const sheet::EditAsk asks = edit_->asks();
  bool taken = false;
  if (text.isEmpty()) {
    taken = edit_->Enter();
    if (!taken && asks == sheet::EditAsk::Objects) Log(QStringLiteral("  ! オブジェクトが選択されていません。"));
  } else if (asks == sheet::EditAsk::Angle &&
             (edit_->Answer(text.toStdString()) || edit_->refusal() == sheet::EditRefusal::BeyondNumbers)) {
    // An Answer that fails with BeyondNumbers also lands here, so the range message is logged
    // instead of the text being read again as a point.
    taken = edit_->refusal() == sheet::EditRefusal::None;
    if (!taken) LogEditRefusal();
  } else if (asks == sheet::EditAsk::EraseSource) {
    taken = edit_->Answer(text.toStdString());
    if (!taken) LogEditRefusal();
  } else if (asks != sheet::EditAsk::Objects) {
    const cad::Point from = edit_->RelativeTo().value_or(drawing_.lastPoint());
    if (const auto point = sheet::ReadTypedPoint(text.toStdString(), from)) {
      taken = edit_->Point(*point);
      if (!taken) LogEditRefusal();
    } else {
      Log(asks == sheet::EditAsk::Angle
              ? QStringLiteral("  ! 角度（度）を数値で入力するか、点を指示してください。")
              : QStringLiteral("  ! 点は「x,y」「@dx,dy」「@距離<角度」の形で入力してください。"));
    }
  }
  if (taken) AfterEditInput();
}

// A refused clicked point is silent unless it failed on the number range; a same-point refusal,
// for one, logs nothing.
void DrawingSheet::EditPoint(const cad::Point& world) {
  if (!edit_->Point(world)) {
    if (edit_->refusal() == sheet::EditRefusal::BeyondNumbers) LogEditRefusal();
    return;
  }
  AfterEditInput();
}

// Why the editing command's step did not take the last point or answer.
void DrawingSheet::LogEditRefusal() {
  // NotAnAnswer is worded only for MIRROR's Y/N question, and None logs nothing.
  switch (edit_->refusal()) {
    case sheet::EditRefusal::SamePoint: Log(QStringLiteral("  ! 前の点と同じ点は指定できません。")); break;
    case sheet::EditRefusal::NotAnAnswer:
      if (edit_->asks() == sheet::EditAsk::EraseSource)
        Log(QStringLiteral("  ! Y（はい）か N（いいえ）を入力してください。"));
      break;
    case sheet::EditRefusal::BeyondNumbers:
      Log(QStringLiteral("  ! 座標が扱える数の範囲を超えるため、%1できません。別の点を指定してください。")
              .arg(VerbWords(edit_->verb())));
      break;
    case sheet::EditRefusal::None: break;
  }
}

// After each answer: the change it made as one step, DIST's measure, and the next prompt.
void DrawingSheet::AfterEditInput() {
  // TakeChange hands over the pending change once. The count is read before the lists are moved
  // into the history. If the history refuses the step, nothing is logged and the drawing is not
  // marked changed.
  if (std::optional<sheet::EditChange> change = edit_->TakeChange()) {
    const QString label = VerbWords(edit_->verb());
    const std::size_t count = change->add.size();
    if (history_.Change(std::move(change->erase), std::move(change->add), std::move(change->placements),
                        label.toStdString())) {
      Log(QStringLiteral("%1 個を%2しました。").arg(count).arg(label));
      Changed();
    }
  }
  // DIST's measure is logged only after its second point has ended the command.
  if (const auto& distance = edit_->distance(); distance && edit_->asks() == sheet::EditAsk::Done) {
    Log(QStringLiteral("距離 = %1、角度 = %2°、X 増分 = %3、Y 増分 = %4")
            .arg(Measure(distance->length), Measure(distance->angle), Measure(distance->delta.x),
                 Measure(distance->delta.y)));
  }
  // The ghost is cleared after every answer and rebuilt only while a second point is awaited.
  if (edit_->asks() == sheet::EditAsk::Done) edit_.reset();
  canvas_->SetGhost(std::nullopt);
  if (edit_ && (edit_->asks() == sheet::EditAsk::SecondPoint)) {
    // The objects follow the pointer from the base point.
    cad::Drawing ghost;
    // Each layer name is registered in the drawing's order before the entities are added with the
    // drawing's layer indexes.
    for (const cad::Layer& layer : drawing_.layers()) ghost.LayerIndex(layer.name);
    // The shapes are shifted so the base point lands on the origin. For example, with base
    // (100,50), a point at (110,50) becomes (10,0).
    const sheet::PlaneMap toOrigin = sheet::Moving(*edit_->RelativeTo(), {0, 0});
    for (const std::size_t i : edit_->selection()) {
      ghost.Add(cad::Entity{drawing_.entities()[i].layer, sheet::Mapped(drawing_.entities()[i].shape, toOrigin), 0});
    }
    canvas_->SetGhost(std::move(ghost));
  }
  UpdateHighlight();
  UpdateCanvasMode();
  UpdatePrompt();
}

void DrawingSheet::CancelEdit(const QString& why) {
  // Does nothing when no editing command runs, so Esc and other cancels may call it freely.
  if (!edit_) return;
  Log(QStringLiteral("*取消* %1を中止しました（%2）。").arg(VerbWords(edit_->verb()), why));
  edit_.reset();
  canvas_->SetGhost(std::nullopt);
  UpdateHighlight();
  UpdateCanvasMode();
  UpdatePrompt();
}

QString DrawingSheet::EditPromptText() const {
  // Called only while edit_ holds a command. The second-point wording tells COPY from every other
  // verb.
  const bool copy = edit_->verb() == sheet::EditVerb::Copy;
  switch (edit_->asks()) {
    case sheet::EditAsk::Objects:
      return QStringLiteral("%1: オブジェクトを選択（クリックまたは窓、Enter で選択終了、Esc で取消）:")
          .arg(VerbWords(edit_->verb()));
    case sheet::EditAsk::BasePoint: return QStringLiteral("%1: 基点を指示:").arg(VerbWords(edit_->verb()));
    case sheet::EditAsk::SecondPoint:
      return copy ? QStringLiteral("複写: 複写先の点を指示（Enter で終了）:")
                  : QStringLiteral("移動: 移動先の点を指示:");
    case sheet::EditAsk::Angle: return QStringLiteral("回転: 回転角度を入力（度、反時計回り）、または点を指示:");
    case sheet::EditAsk::MirrorFirst: return QStringLiteral("鏡像: 対称軸の 1 点目を指示:");
    case sheet::EditAsk::MirrorSecond: return QStringLiteral("鏡像: 対称軸の 2 点目を指示:");
    case sheet::EditAsk::EraseSource:
      return QStringLiteral("鏡像: 元のオブジェクトを削除しますか？ [はい(Y)/いいえ(N)] <N>:");
    case sheet::EditAsk::DistanceFirst: return QStringLiteral("距離: 1 点目を指示:");
    case sheet::EditAsk::DistanceSecond: return QStringLiteral("距離: 2 点目を指示:");
    case sheet::EditAsk::Done: break;
  }
  return {};
}

// ZOOM (Z): E shows the drawing's extents, W a window given by two corners; "Z E" typed at once
// does it at once.
bool DrawingSheet::StartZoom(const QString& typed) {
  // The first word, upper-cased, must be one of the four ZOOM names. Words after it go straight to
  // ZoomTyped, so "Z W" ends at the first-corner step.
  const QStringList words = typed.simplified().split(' ', Qt::SkipEmptyParts);
  if (words.isEmpty()) return false;
  const std::string name = AsciiUpper(words.front().toStdString());
  if (name != "Z" && name != "ZOOM" && name != "_ZOOM" && name != "_Z") return false;
  Log(QStringLiteral("> %1").arg(typed));
  EndRepeat();
  zoom_ = ZoomStep::Option;
  if (words.size() > 1) {
    ZoomTyped(words.mid(1).join(' '));
  } else {
    UpdateCanvasMode();
    UpdatePrompt();
  }
  return true;
}

void DrawingSheet::ZoomTyped(const QString& typed) {
  const std::string word = AsciiUpper(typed.trimmed().toStdString());
  if (zoom_ == ZoomStep::Option) {
    // An empty answer ends ZOOM. An unknown word keeps the Option step and asks again.
    if (word == "E" || word == "EXTENTS" || word == "A" || word == "ALL") {
      zoom_ = ZoomStep::None;
      canvas_->Fit();
    } else if (word == "W" || word == "WINDOW") {
      zoom_ = ZoomStep::FirstCorner;
    } else if (word.empty()) {
      zoom_ = ZoomStep::None;
    } else {
      Log(QStringLiteral("  ! 全体(E) か 窓(W) を入力してください。"));
    }
  } else {
    // The second corner is read relative to the first corner, and the first corner relative to the
    // drawing's last point.
    const cad::Point from = zoom_ == ZoomStep::SecondCorner ? zoomCorner_ : drawing_.lastPoint();
    if (const auto point = sheet::ReadTypedPoint(typed.toStdString(), from)) {
      // PointGiven advances the step and updates the mode and prompt itself, hence the early
      // return.
      PointGiven(*point);
      return;
    }
    Log(QStringLiteral("  ! 点は「x,y」「@dx,dy」「@距離<角度」の形で入力してください。"));
  }
  UpdateCanvasMode();
  UpdatePrompt();
}

void DrawingSheet::ShowContextMenu(QPoint global, std::optional<std::size_t> entity) {
  // No menu opens while the sheet waits for a DRAW's base point.
  if (waitingForPoint()) return;
  // Right-clicking an unselected entity, when nothing else is active, replaces the selection with
  // that entity and its whole figure.
  if (entity && !edit_ && !session_.erasing() && zoom_ == ZoomStep::None &&
      std::find(selected_.begin(), selected_.end(), *entity) == selected_.end()) {
    selected_.clear();
    SelectObjects({*entity});
  }
  QMenu menu(this);
  menu.setObjectName("sheetContextMenu");
  // A busy sheet offers only Enter and Esc; an idle one offers the editing menu.
  const bool idle = !edit_ && !session_.erasing() && zoom_ == ZoomStep::None && session_.cad().commandLine().Idle();
  if (!idle) {
    menu.addAction(QStringLiteral("確定(&E)\tEnter"), this, [this] { TypeLine(QString()); });
    // Cancel goes to the editing command first, then ZOOM, then ERASE, and only then to the typed
    // command.
    menu.addAction(QStringLiteral("取消(&C)\tEsc"), this, [this] {
      if (edit_)
        CancelEdit(QStringLiteral("取消"));
      else if (zoom_ != ZoomStep::None)
        zoom_ = ZoomStep::None, UpdateCanvasMode(), UpdatePrompt();
      else if (session_.erasing())
        session_.CancelErase(), UpdateHighlight(), UpdateCanvasMode(), UpdatePrompt();
      else
        CancelCommand(QStringLiteral("取消"));
    });
  } else {
    // Figure editing is offered only when the selection is exactly one figure.
    if (const std::optional<std::size_t> figure = SelectedFigure()) {
      const std::size_t placement = *figure;
      menu.addAction(QStringLiteral("図形を編集(&D)...\tEnter"), this, [this, placement] { EditFigure(placement); });
      menu.addSeparator();
    }
    const bool any = !selected_.empty();
    // Each entry types its command word, so it runs as if typed and starts with the current
    // selection.
    const auto command = [&](const QString& caption, const QString& word, bool enabled) {
      QAction* action = menu.addAction(caption, this, [this, word] { TypeLine(word); });
      action->setEnabled(enabled);
    };
    command(QStringLiteral("移動(&M)\tM"), QStringLiteral("M"), any);
    command(QStringLiteral("複写(&C)\tCO"), QStringLiteral("CO"), any);
    command(QStringLiteral("回転(&R)\tRO"), QStringLiteral("RO"), any);
    command(QStringLiteral("鏡像(&I)\tMI"), QStringLiteral("MI"), any);
    QAction* erase = menu.addAction(QStringLiteral("削除(&E)\tDelete"), this, [this] { EraseSelected(); });
    erase->setEnabled(any);
    menu.addSeparator();
    // DIST needs no selection, so it is always enabled.
    command(QStringLiteral("距離(&T)\tDI"), QStringLiteral("DI"), true);
    menu.addAction(QStringLiteral("全体表示(&X)\tZ E"), this, [this] { TypeLine(QStringLiteral("Z E")); });
    menu.addAction(QStringLiteral("窓で拡大(&W)\tZ W"), this, [this] { TypeLine(QStringLiteral("Z W")); });
    if (any) {
      menu.addSeparator();
      menu.addAction(QStringLiteral("選択を解除(&N)\tEsc"), this, [this] { ClearSelection(); });
    }
  }
  menu.exec(global);
}

}  // namespace kobaru::gui
