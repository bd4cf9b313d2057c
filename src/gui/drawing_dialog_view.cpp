#include "gui/drawing_dialog_view.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/number_text.h"
#include "dialogs/dialog_places.h"
#include "dialogs/field_reading.h"
#include "gui/app.h"
#include "gui/drawing_sheet.h"
#include "gui/fitting_tag_box.h"
#include "gui/fonts.h"
#include "gui/look.h"
#include "gui/preset_box.h"
#include "gui/remembered_values.h"
#include "gui/sketch_view.h"
#include "gui/verdict_panel.h"
#include "gui/wrapped_text.h"

namespace kobaru::gui {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// A place in twips as pixels at 96 dots per inch; the toolkit scales them for the screen.
QRect PxRect(const TwipRect& r) { return {Px(r.left), Px(r.top), Px(r.width), Px(r.height)}; }

// The ground of a field whose text does not read wholly as a number.
const QColor kWarningGround(255, 200, 120);
const QColor kWarningText(255, 176, 64);

QString EditStyle(const FieldSpec& field, bool warned) {
  const QColor ground = warned ? kWarningGround : field.look == FieldLook::CyanGround ? kLightCyan : QColor(Qt::white);
  return QString("QLineEdit { color: black; background: %1; border: 1px solid #808080; padding: 0 2px; }")
      .arg(ground.name());
}

QString GroupStyle() {
  return "QGroupBox { color: white; border: 1px solid #a0a0a0; margin-top: 7px; }"
         "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"
         "QRadioButton { spacing: 2px; }";
}

QRadioButton* Radio(const OptionSpec& option, QWidget* parent) {
  auto* radio = new QRadioButton(Q(option.caption), parent);
  radio->setObjectName(Q(option.control));
  radio->setToolTip(Q(option.tooltip));
  radio->setFont(DesignFont(kProportionalGothic, 9, true));
  // White captions; the indicator keeps its own colours so the chosen option shows.
  QPalette white = radio->palette();
  white.setColor(QPalette::WindowText, Qt::white);
  radio->setPalette(white);
  return radio;
}

}  // namespace

DrawingDialogView::DrawingDialogView(App& app, const DialogSpec& descriptor, std::unique_ptr<CadLink> link)
    : QWidget(nullptr, FixedWindowFlags()), app_(app), link_(std::move(link)), model_(descriptor, *link_) {
  setObjectName(Q(descriptor.form));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Q(descriptor.caption));
  setWindowIcon(ProgramIcon());
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::black);
  palette.setColor(QPalette::WindowText, Qt::white);
  setPalette(palette);
  setAutoFillBackground(true);
  const bool remember = RememberValues();
  if (remember) {
    if (auto kept = RememberedTexts(descriptor)) model_.ApplyTexts(*kept);
  }
  BuildClient();
  BuildStrip();
  if (remember && verdicts_ != nullptr) {
    if (auto choice = RememberedChoice(descriptor)) verdicts_->setChoice(*choice);
  }
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);
  root->setSizeConstraint(QLayout::SetFixedSize);
  root->addWidget(client_);
  root->addWidget(strip_);
  RefreshSketches();
  if (DrawingSheet* sheet = app_.sheet(); sheet != nullptr)
    connect(sheet, &DrawingSheet::basePointWaitEnded, this, &DrawingDialogView::BasePointWaitEnded);
}

DrawingDialogView::~DrawingDialogView() {
  // A DRAW of this dialog still waiting for its base point is cancelled, as by Esc, without
  // telling this dialog, which is going.
  if (waitingOn_) {
    disconnect(waitingOn_, nullptr, this, nullptr);
    waitingOn_->CancelPick();
  }
  if (!RememberValues()) return;
  RememberTexts(model_.descriptor(), model_.fields());
  if (verdicts_ != nullptr) RememberChoice(model_.descriptor(), verdicts_->choice());
}

void DrawingDialogView::BuildClient() {
  const DialogSpec& descriptor = model_.descriptor();
  client_ = new QWidget(this);
  client_->setObjectName("client");
  client_->setFixedSize(Px(descriptor.client.width), Px(descriptor.client.height));

  // The sketches where the pictures stand, each with its heading where the dialog draws several.
  for (std::size_t i = 0; i < descriptor.figures.size(); ++i) {
    const FigureSpec& figure = descriptor.figures[i];
    const QRect place = PxRect(figure.sketch.at);
    auto* sketch = new SketchView(descriptor, i, place.size(), client_);
    sketch->move(place.topLeft());
    sketches_.push_back(sketch);
    if (!figure.heading.empty()) {
      auto* heading = new QLabel(Q(figure.heading), client_);
      heading->setObjectName(Q("heading:" + figure.slug));
      heading->setFont(DesignFont(kProportionalGothic, 9, true));
      heading->setStyleSheet("color: white;");
      heading->setAlignment(Qt::AlignCenter);
      heading->setGeometry(PxRect(figure.headingAt));
    }
  }
  for (const FieldSpec& field : descriptor.fields) {
    if (!IsStateControl(descriptor, field.control)) BuildField(field);
  }
  for (std::size_t g = 0; g < descriptor.groups.size(); ++g) BuildGroup(g);
  const std::vector<TwipRect> places = ButtonPlaces(descriptor);
  for (std::size_t b = 0; b < descriptor.buttons.size(); ++b) BuildButton(descriptor.buttons[b], places[b]);

  // The state fields: present, never seen.
  for (const OptionGroupSpec& group : descriptor.groups) {
    for (const std::string& control : group.stateControls) {
      if (edits_.count(control) != 0) continue;
      auto* state = new QLineEdit(Q(model_.fields().Get(control)), client_);
      state->setObjectName(Q(control));
      state->setVisible(false);
      edits_[control] = state;
    }
  }
}

void DrawingDialogView::BuildField(const FieldSpec& field) {
  const bool onSquare = field.look == FieldLook::OrangeSquare;
  if (onSquare) {
    // The field on a light orange square, under its black label.
    auto* square = new QFrame(client_);
    square->setObjectName(Q("square:" + field.control));
    QPalette orange = square->palette();
    orange.setColor(QPalette::Window, kLightOrange);
    square->setPalette(orange);
    square->setAutoFillBackground(true);
    square->setGeometry(PxRect(SquarePlace(field)));
  }
  auto* edit = new QLineEdit(Q(model_.fields().Get(field.control)), client_);
  edit->setObjectName(Q(field.control));
  edit->setToolTip(Q(field.tooltip));
  edit->setAlignment(field.centred ? Qt::AlignCenter : Qt::AlignRight);
  edit->setFont(DesignFont(kProportionalGothic, field.points, false));
  edit->setStyleSheet(EditStyle(field, false));
  edit->setGeometry(PxRect(field.at));
  edits_[field.control] = edit;
  const std::string control = field.control;
  connect(edit, &QLineEdit::textEdited, this, [this, control](const QString& text) {
    model_.fields().Set(control, text.toStdString());
    RefreshSketches();
  });

  auto* label = new QLabel(Q(field.label), client_);
  label->setObjectName(Q("label:" + field.control));
  label->setVisible(!field.label.empty());
  label->setFont(DesignFont(kProportionalGothic, 9, true));
  label->setToolTip(Q(field.labelTooltip));
  label->setBuddy(edit);
  label->setStyleSheet(onSquare ? QString("color: black; background: transparent;")
                                : QString("color: %1;").arg(kSketchYellow.name()));
  QRect place = PxRect(LabelPlace(field));
  if (label->sizeHint().width() > place.width()) {
    const int grow = label->sizeHint().width() - place.width();
    place.setWidth(label->sizeHint().width());
    if (onSquare) place.translate(-grow / 2, 0);
  }
  label->setGeometry(place);
  label->setAlignment(onSquare ? Qt::AlignHCenter | Qt::AlignBottom : Qt::AlignLeft | Qt::AlignBottom);
}

void DrawingDialogView::BuildGroup(std::size_t index) {
  const OptionGroupSpec& group = model_.descriptor().groups[index];
  auto* buttons = new QButtonGroup(this);
  buttons->setExclusive(true);
  std::vector<QRadioButton*> radios;
  QGroupBox* frame = nullptr;
  QGridLayout* layout = nullptr;
  if (!group.at.empty()) {
    frame = new QGroupBox(Q(group.caption), client_);
    frame->setObjectName(Q("group:" + std::to_string(index)));
    frame->setToolTip(Q(group.tooltip));
    frame->setFont(DesignFont(kProportionalGothic, 9, true));
    frame->setStyleSheet(GroupStyle());
    frame->setGeometry(PxRect(group.at));
    layout = new QGridLayout(frame);
    layout->setContentsMargins(3, 9, 1, 1);
    layout->setHorizontalSpacing(4);
    layout->setVerticalSpacing(0);
  }
  const int columns = std::max(group.columns, 1);
  for (std::size_t i = 0; i < group.options.size(); ++i) {
    const OptionSpec& option = group.options[i];
    QRadioButton* radio = Radio(option, frame != nullptr ? static_cast<QWidget*>(frame) : client_);
    if (layout != nullptr) {
      layout->addWidget(radio, static_cast<int>(i) / columns, static_cast<int>(i) % columns);
    } else {
      // An option without a frame stands on its figure's picture.
      radio->setGeometry(PxRect(option.at));
      radio->raise();
    }
    radio->setChecked(i == model_.SelectedOption(index));
    buttons->addButton(radio, static_cast<int>(i));
    connect(radio, &QRadioButton::clicked, this, [this, index, i] {
      model_.ClickOption(index, i);
      SyncFieldsFromModel();
      RefreshSketches();
    });
    radios.push_back(radio);
  }
  options_.push_back(std::move(radios));
}

void DrawingDialogView::BuildButton(const ButtonSpec& button, const TwipRect& place) {
  auto* push = new QPushButton(Q(button.caption), client_);
  push->setObjectName(Q(button.control));
  push->setToolTip(Q(button.tooltip));
  push->setFont(DesignFont(kProportionalGothic, 8.25, true));
  push->setAutoDefault(false);
  push->setGeometry(PxRect(place));
  const ButtonSpec* which = &button;
  connect(push, &QPushButton::clicked, this, [this, which] { Press(*which); });
}

void DrawingDialogView::BuildStrip() {
  const DialogSpec& descriptor = model_.descriptor();
  strip_ = new QFrame(this);
  strip_->setObjectName("strip");
  strip_->setFixedWidth(client_->width());
  strip_->setStyleSheet("QFrame#strip { background: #181818; border-top: 1px solid #505050; }");
  auto* layout = new QVBoxLayout(strip_);
  layout->setContentsMargins(6, 4, 6, 6);
  layout->setSpacing(4);
  if (descriptor.checks != nullptr) {
    verdicts_ = new VerdictPanel(*descriptor.checks, client_->width() - 12, strip_);
    layout->addWidget(verdicts_);
  }
  warnings_ = new QLabel(strip_);
  warnings_->setObjectName("warnings");
  warnings_->setWordWrap(true);
  warnings_->setFixedWidth(client_->width() - 12);
  warnings_->setFont(DesignFont(kProportionalGothic, 9, false));
  warnings_->setStyleSheet(QString("color: %1;").arg(kWarningText.name()));
  warnings_->setVisible(false);
  layout->addWidget(warnings_);
  tags_ = new FittingTagBox(descriptor, client_->width() - 12, strip_);
  layout->addWidget(tags_);
  presets_ = new PresetBox(
      descriptor, [this] { return model_.fields(); }, strip_);
  layout->addWidget(presets_);
  connect(presets_, &PresetBox::chosen, this, [this](const FieldTexts& texts) { ApplyTexts(texts); });
}

void DrawingDialogView::ApplyTexts(const FieldTexts& texts) {
  model_.ApplyTexts(texts);
  SyncFieldsFromModel();
  RefreshSketches();
}

void DrawingDialogView::EditPlaced(const sheet::FigureToEdit& placed) {
  ApplyTexts(placed.fields);
  const std::pair<FittingTag, const std::string*> tags[] = {{FittingTag::Mark, &placed.tags.mark},
                                                            {FittingTag::Height, &placed.tags.height},
                                                            {FittingTag::Room, &placed.tags.room}};
  for (const auto& [tag, text] : tags) {
    if (QLineEdit* edit = tags_->edit(tag)) edit->setText(Q(*text));
  }
  replacing_ = placed.placement;
  setWindowTitle(windowTitle() + QStringLiteral("（図面の図形を編集）"));
}

QStringList DrawingDialogView::warnings() const {
  return warnings_->isVisible() ? warnings_->text().split('\n') : QStringList();
}

void DrawingDialogView::ShowWarnings() {
  QStringList lines;
  for (const FieldSpec& field : model_.descriptor().fields) {
    const auto found = edits_.find(field.control);
    if (found == edits_.end() || IsStateControl(model_.descriptor(), field.control)) continue;
    const std::string warning = ReadingWarning(field, model_.fields().Get(field.control));
    QLineEdit* edit = found->second;
    edit->setStyleSheet(EditStyle(field, !warning.empty()));
    edit->setToolTip(warning.empty() ? Q(field.tooltip) : Q(field.tooltip) + "\n" + Q(warning));
    if (!warning.empty()) lines << "⚠ " + Q(warning);
  }
  warnings_->setText(lines.join('\n'));
  // An empty label has no height for a width (-1): it is hidden then.
  warnings_->ensurePolished();
  if (!lines.isEmpty()) warnings_->setFixedHeight(WrappedTextHeight(*warnings_, warnings_->width()));
  warnings_->setVisible(!lines.isEmpty());
}

void DrawingDialogView::Press(const ButtonSpec& button) {
  if (busy_) return;
  DrawOutcome draw;
  ActionOutcome action;
  Navigation navigation = Navigation::Stay;
  if (button.role == ButtonRole::Draw && tags_->Check()) {
    // A tag refused: nothing is drawn, and the box names the field.
    auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), Q(tags_->Check()->message), QMessageBox::Ok, this);
    box->setObjectName("tagRefusal");
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return;
  }
  if (button.role == ButtonRole::Draw) {
    navigation = PressDraw(button, draw, action);
  } else {
    navigation = model_.Press(button.control, &draw, &action);
    // A button that only raises the CAD (ActivateCad) makes a DRAW of nothing.
    if (DrawingSheet* sheet = app_.sheet(); sheet != nullptr) sheet->EndDraw();
  }
  if (draw.refusal) ShowRefusal(*draw.refusal);
  if (button.role == ButtonRole::Action) {
    SyncFieldsFromModel();
    RefreshSketches();
    if (!action.ok) {
      auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), Q(action.message), QMessageBox::Ok, this);
      box->setObjectName("actionMessage");
      box->setAttribute(Qt::WA_DeleteOnClose);
      box->open();
    }
  }
  switch (navigation) {
    case Navigation::Stay: break;
    case Navigation::ShowMain: app_.BackToMain(); break;
    case Navigation::Quit: app_.Quit(); break;
  }
}

// A DRAW: the base point is picked on the sheet while the DRAW waits there, the dialog busy (taking
// no other event) from the press until the DRAW ended; "F" or "A" typed there draws it again with
// the other hinge side or at the angle of two points. Nothing while another DRAW waits.
Navigation DrawingDialogView::PressDraw(const ButtonSpec& button, DrawOutcome& draw, ActionOutcome& action) {
  if (DrawingSheet* sheet = app_.sheet(); sheet != nullptr && sheet->waitingForPoint()) return Navigation::Stay;
  busy_ = true;
  setEnabled(false);
  drawButton_ = button;
  return StartDraw(draw, action);
}

// The DRAW's calls, its figure and its end go to the sheet; when the DRAW waits there for its base
// point, the sheet holds them and says when it played them (BasePointWaitEnded).
Navigation DrawingDialogView::StartDraw(DrawOutcome& draw, ActionOutcome& action) {
  const std::size_t index = FigureIndex(model_.descriptor(), drawButton_.figure);
  DrawingSheet* sheet = app_.sheet();
  if (sheet != nullptr) PrepareSheet(*sheet, index);
  draw = {};
  const Navigation navigation = model_.Press(drawButton_.control, &draw, &action);
  drawn_ = draw.drawn;
  if (sheet != nullptr) {
    sheet->ReplaceOnNextDraw(std::nullopt);
    if (draw.drawn) sheet->RecordFigure(model_.descriptor(), index, model_.fields(), tags_->Attributes());
    sheet->EndDraw();
    if (sheet->waitingForPoint()) {
      waitingOn_ = sheet;
      return navigation;
    }
  }
  FinishDraw();
  return navigation;
}

void DrawingDialogView::BasePointWaitEnded() {
  if (!waitingOn_) return;
  waitingOn_.clear();
  FinishDraw();
}

// The DRAW ended: drawn again when "F" or "A" asked for it, else the dialog takes input again.
void DrawingDialogView::FinishDraw() {
  if (DrawingSheet* sheet = app_.sheet(); sheet != nullptr) {
    sheet->OfferFlip(false);
    sheet->OfferTurn(false);
  }
  if (TakeRedrawAsked()) {
    DrawOutcome draw;
    ActionOutcome action;
    StartDraw(draw, action);
    if (draw.refusal) ShowRefusal(*draw.refusal);
    return;
  }
  if (drawn_) replacing_.reset();
  setEnabled(true);
  busy_ = false;
}

// The sheet before a DRAW: the figure's ghost at the pointer until the base point is given, the
// options its prompt offers, the placed figure the DRAW replaces.
void DrawingDialogView::PrepareSheet(DrawingSheet& sheet, std::size_t index) {
  FieldTexts texts = model_.fields();
  texts.Set(LayerChoiceControl(model_.descriptor()), std::string(kLayerChoiceDesignated));
  cad::FigureDrawing ghost = cad::DrawFigureOnNewDrawing(model_.descriptor(), index, texts, {}, false);
  sheet.SetGhost(ghost.outcome.drawn ? std::optional<cad::Drawing>(std::move(ghost.drawing)) : std::nullopt);
  sheet.OfferFlip(GroupOfRole(model_.descriptor(), GroupRole::Hinge) != nullptr);
  sheet.OfferTurn(!AngleControl(model_.descriptor()).empty());
  if (replacing_) sheet.ReplaceOnNextDraw(replacing_);
}

// "F" at the base point: the other hinge side is chosen; "A": the angle of two points, at the
// first. Whether the figure is to be drawn again so (the composed DRAW counts as drawn: the
// sheet dropped its calls after the base point).
bool DrawingDialogView::TakeRedrawAsked() {
  DrawingSheet* sheet = app_.sheet();
  if (sheet == nullptr) return false;
  const OptionGroupSpec* hinge = GroupOfRole(model_.descriptor(), GroupRole::Hinge);
  const std::string angle = AngleControl(model_.descriptor());
  const bool flip = sheet->TakeFlip() && hinge != nullptr;
  const std::optional<DrawingSheet::Turn> turn = sheet->TakeTurn();
  if (flip) {
    const auto group = static_cast<std::size_t>(hinge - model_.descriptor().groups.data());
    model_.ClickOption(group, (model_.SelectedOption(group) + 1) % hinge->options.size());
  }
  if (turn && !angle.empty()) {
    model_.fields().Set(angle, NumberText(turn->degrees));
    sheet->QueueBasePoint(turn->base);
  }
  if (!flip && !turn) return false;
  SyncFieldsFromModel();
  RefreshSketches();
  return true;
}

void DrawingDialogView::ShowRefusal(const Refusal& refusal) {
  const QString message = QString::fromUtf8(refusal.what());
  emit refused(Q(refusal.control), message);
  auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), message, QMessageBox::Ok, this);
  box->setObjectName("refusal");
  box->setAttribute(Qt::WA_DeleteOnClose);
  // The field to blame is selected once the message is read, so the user can type over it.
  const auto found = edits_.find(refusal.control);
  QLineEdit* field = found != edits_.end() && found->second->isVisibleTo(this) ? found->second : nullptr;
  if (field != nullptr) {
    connect(box, &QMessageBox::finished, field, [field] {
      field->setFocus();
      field->selectAll();
    });
    field->setFocus();
    field->selectAll();
  }
  box->open();
}

void DrawingDialogView::SyncFieldsFromModel() {
  for (auto& [control, edit] : edits_) {
    const QString text = Q(model_.fields().Get(control));
    if (edit->text() != text) {
      edit->setText(text);
      // A result longer than its box shows from its start, where its whole part is.
      edit->setCursorPosition(0);
    }
  }
  for (std::size_t g = 0; g < options_.size(); ++g) {
    const std::size_t selected = model_.SelectedOption(g);
    if (selected < options_[g].size()) options_[g][selected]->setChecked(true);
  }
}

void DrawingDialogView::RefreshSketches() {
  for (SketchView* sketch : sketches_) sketch->Update(model_.fields());
  ShowWarnings();
  if (verdicts_ != nullptr) verdicts_->Update(model_.fields());
}

void DrawingDialogView::ShowHelp() {
  // The topic of the figure whose field has the focus, else of the dialog's first figure.
  const DialogSpec& descriptor = model_.descriptor();
  std::size_t figure = 0;
  if (QWidget* focused = focusWidget(); focused != nullptr) {
    if (auto own = OwnFigureOf(descriptor, focused->objectName().toStdString())) figure = *own;
  }
  app_.ShowHelpTopic(descriptor.figures.at(figure).slug);
}

void DrawingDialogView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    ShowHelp();
    return;
  }
  QWidget::keyPressEvent(event);
}

void DrawingDialogView::closeEvent(QCloseEvent* event) {
  // Closed while its DRAW waits for the base point: the DRAW is cancelled, as by Esc.
  if (waitingOn_) waitingOn_->CancelPick();
  if (busy_) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
  app_.WindowClosed(this);
}

}  // namespace kobaru::gui
