#include "gui/drawing_dialog_view.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/app.h"
#include "gui/drawing_sheet.h"
#include "gui/fonts.h"
#include "gui/look.h"
#include "gui/sketch_view.h"

namespace kobaru::gui {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

constexpr int kFieldWidth = 84;

bool IsStateControl(const DialogSpec& descriptor, const std::string& control) {
  for (const OptionGroupSpec& group : descriptor.groups) {
    if (std::find(group.stateControls.begin(), group.stateControls.end(), control) != group.stateControls.end()) {
      return true;
    }
  }
  return false;
}

// A group of four options without captions sits around a small picture of the grid marker:
// option 0 above it, 1 to its left, 2 to its right and 3 below.
bool IsCompassGroup(const OptionGroupSpec& group) {
  if (group.options.size() != 4) return false;
  return std::all_of(group.options.begin(), group.options.end(), [](const OptionSpec& o) { return o.caption.empty(); });
}

// The little circle between the four base-point options.
class MarkerPicture : public QWidget {
 public:
  explicit MarkerPicture(QWidget* parent) : QWidget(parent) { setFixedSize(28, 28); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1));
    p.drawEllipse(QRectF(4, 4, 20, 20));
  }
};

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
  Build();
  RefreshSketches();
  setFixedSize(sizeHint());
}

DrawingDialogView::~DrawingDialogView() = default;

void DrawingDialogView::Build() {
  const DialogSpec& descriptor = model_.descriptor();
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(10, 10, 10, 10);
  root->setSpacing(8);

  // The fields of each figure, where the dialog draws several; the others stand together.
  std::vector<std::vector<const FieldSpec*>> ownFields(descriptor.figures.size());
  std::vector<const FieldSpec*> visible;
  for (const FieldSpec& field : descriptor.fields) {
    if (IsStateControl(descriptor, field.control)) continue;
    const auto owner = OwnFigureOf(descriptor, field.control);
    (owner ? ownFields[*owner] : visible).push_back(&field);
  }

  // The sketches, one column per figure, each with its heading and, where the dialog draws
  // several figures, its own fields and DRAW.
  auto* top = new QHBoxLayout;
  top->setSpacing(10);
  const bool severalFigures = descriptor.figures.size() > 1;
  const QSize sketchSize = severalFigures ? QSize(200, 170) : QSize(380, 250);
  for (std::size_t i = 0; i < descriptor.figures.size(); ++i) {
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    if (!descriptor.figures[i].heading.empty()) {
      auto* heading = new QLabel(Q(descriptor.figures[i].heading), this);
      heading->setObjectName(Q("heading:" + descriptor.figures[i].slug));
      heading->setFont(DesignFont(kProportionalGothic, 9, true));
      heading->setStyleSheet("color: white;");
      heading->setAlignment(Qt::AlignCenter);
      column->addWidget(heading);
    }
    auto* sketch = new SketchView(descriptor, i, sketchSize, this);
    sketches_.push_back(sketch);
    column->addWidget(sketch);
    for (const FieldSpec* field : ownFields[i]) {
      column->addWidget(BuildField(*field), 0, Qt::AlignHCenter);
      edits_[field->control]->setAlignment(Qt::AlignCenter);
    }
    if (severalFigures) {
      for (const ButtonSpec& button : descriptor.buttons) {
        if (button.role == ButtonRole::Draw && button.figure == descriptor.figures[i].slug) column->addWidget(BuildButton(button), 0, Qt::AlignHCenter);
      }
    }
    column->addStretch();
    top->addLayout(column);
  }

  // The other fields beside the sketches, each beside or under its label.
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(6);
  const int columns = visible.size() > 5 ? 2 : 1;
  const int rows = static_cast<int>((visible.size() + columns - 1) / columns);
  for (std::size_t i = 0; i < visible.size(); ++i) {
    const int row = static_cast<int>(i) % std::max(rows, 1);
    const int col = static_cast<int>(i) / std::max(rows, 1);
    grid->addWidget(BuildField(*visible[i]), row, col, Qt::AlignTop | Qt::AlignRight);
  }
  auto* fieldsColumn = new QVBoxLayout;
  fieldsColumn->addLayout(grid);
  fieldsColumn->addStretch();
  top->addLayout(fieldsColumn);
  root->addLayout(top);

  // The option groups in frames.
  if (!descriptor.groups.empty()) {
    auto* groups = new QHBoxLayout;
    groups->setSpacing(8);
    for (std::size_t g = 0; g < descriptor.groups.size(); ++g) groups->addWidget(BuildGroup(g), 0, Qt::AlignTop);
    groups->addStretch();
    root->addLayout(groups);
  }

  // Buttons that work on the fields, full width, one above the other.
  for (const ButtonSpec& button : descriptor.buttons) {
    if (button.role == ButtonRole::Action) root->addWidget(BuildButton(button));
  }

  // The bottom row.
  auto* row = new QHBoxLayout;
  row->setSpacing(6);
  for (const ButtonSpec& button : descriptor.buttons) {
    if (button.role == ButtonRole::Action || (severalFigures && button.role == ButtonRole::Draw)) continue;
    row->addWidget(BuildButton(button));
  }
  row->addStretch();
  root->addLayout(row);

  // The state fields: present, never seen.
  for (const OptionGroupSpec& group : descriptor.groups) {
    for (const std::string& control : group.stateControls) {
      if (edits_.count(control) != 0) continue;
      auto* state = new QLineEdit(Q(model_.fields().Get(control)), this);
      state->setObjectName(Q(control));
      state->setVisible(false);
      edits_[control] = state;
    }
  }
}

QWidget* DrawingDialogView::BuildField(const FieldSpec& field) {
  auto* edit = new QLineEdit(Q(model_.fields().Get(field.control)), this);
  edit->setObjectName(Q(field.control));
  edit->setToolTip(Q(field.tooltip));
  edit->setAlignment(Qt::AlignRight);
  edit->setFixedWidth(kFieldWidth);
  edit->setFont(DesignFont(kProportionalGothic, 9, false));
  QString editStyle = "QLineEdit { color: black; background: white; }";
  if (field.look == FieldLook::CyanGround) {
    editStyle = QString("QLineEdit { color: black; background: %1; }").arg(kLightCyan.name());
  }
  edit->setStyleSheet(editStyle);
  edits_[field.control] = edit;
  const std::string control = field.control;
  connect(edit, &QLineEdit::textEdited, this, [this, control](const QString& text) {
    model_.fields().Set(control, text.toStdString());
    RefreshSketches();
  });

  auto* label = new QLabel(Q(field.label), this);
  label->setObjectName(Q("label:" + field.control));
  label->setVisible(!field.label.empty());
  label->setFont(DesignFont(kProportionalGothic, 9, true));
  label->setBuddy(edit);

  auto* box = new QFrame(this);
  box->setObjectName(Q("box:" + field.control));
  if (field.look == FieldLook::OrangeSquare) {
    // The field on a light orange square, under its black label.
    QPalette orange = box->palette();
    orange.setColor(QPalette::Window, kLightOrange);
    box->setPalette(orange);
    box->setAutoFillBackground(true);
    label->setStyleSheet("color: black; background: transparent;");
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(2);
    layout->addWidget(label, 0, Qt::AlignHCenter);
    layout->addWidget(edit);
  } else {
    label->setStyleSheet(QString("color: %1;").arg(kSketchYellow.name()));
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(label, 1, Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(edit);
  }
  return box;
}

QWidget* DrawingDialogView::BuildGroup(std::size_t index) {
  const OptionGroupSpec& group = model_.descriptor().groups[index];
  auto* frame = new QGroupBox(Q(group.caption), this);
  frame->setObjectName(Q("group:" + std::to_string(index)));
  frame->setToolTip(Q(group.tooltip));
  frame->setFont(DesignFont(kProportionalGothic, 9, true));
  frame->setStyleSheet(
      "QGroupBox { color: white; border: 1px solid #a0a0a0; margin-top: 8px; padding: 6px 4px 2px 4px; }"
      "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }");
  auto* buttons = new QButtonGroup(frame);
  buttons->setExclusive(true);
  std::vector<QRadioButton*> radios;
  for (std::size_t i = 0; i < group.options.size(); ++i) {
    const OptionSpec& option = group.options[i];
    auto* radio = new QRadioButton(Q(option.caption), frame);
    radio->setObjectName(Q(option.control));
    radio->setToolTip(Q(option.tooltip));
    radio->setFont(DesignFont(kProportionalGothic, 9, true));
    // White captions; the indicator keeps its own colours so the chosen option shows.
    QPalette white = radio->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    radio->setPalette(white);
    radio->setChecked(i == model_.SelectedOption(index));
    buttons->addButton(radio, static_cast<int>(i));
    connect(radio, &QRadioButton::clicked, this, [this, index, i] {
      model_.ClickOption(index, i);
      SyncFieldsFromModel();
      RefreshSketches();
    });
    radios.push_back(radio);
  }
  if (IsCompassGroup(group)) {
    auto* layout = new QGridLayout(frame);
    layout->setContentsMargins(6, 10, 6, 6);
    layout->addWidget(radios[0], 0, 1, Qt::AlignCenter);
    layout->addWidget(radios[1], 1, 0, Qt::AlignCenter);
    layout->addWidget(new MarkerPicture(frame), 1, 1, Qt::AlignCenter);
    layout->addWidget(radios[2], 1, 2, Qt::AlignCenter);
    layout->addWidget(radios[3], 2, 1, Qt::AlignCenter);
  } else {
    // Many options stand in two columns; a few, one above the other.
    auto* layout = new QGridLayout(frame);
    layout->setContentsMargins(6, 10, 6, 6);
    layout->setVerticalSpacing(2);
    const int rows = radios.size() > 3 ? static_cast<int>((radios.size() + 1) / 2) : static_cast<int>(radios.size());
    for (std::size_t i = 0; i < radios.size(); ++i) {
      layout->addWidget(radios[i], static_cast<int>(i) % rows, static_cast<int>(i) / rows);
    }
  }
  options_.push_back(std::move(radios));
  return frame;
}

QWidget* DrawingDialogView::BuildButton(const ButtonSpec& button) {
  auto* push = new QPushButton(Q(button.caption), this);
  push->setObjectName(Q(button.control));
  push->setToolTip(Q(button.tooltip));
  push->setFont(DesignFont(kProportionalGothic, 8.25, true));
  push->setAutoDefault(false);
  if (button.role == ButtonRole::Action) {
    push->setMinimumHeight(26);
  } else {
    push->setFixedSize(76, 30);
  }
  const ButtonSpec* which = &button;
  connect(push, &QPushButton::clicked, this, [this, which] { Press(*which); });
  return push;
}

void DrawingDialogView::Press(const ButtonSpec& button) {
  if (busy_) return;
  DrawOutcome draw;
  ActionOutcome action;
  Navigation navigation = Navigation::Stay;
  if (button.role == ButtonRole::Draw) {
    // The base point is picked on the sheet while this DRAW waits: the dialog takes no other
    // event meanwhile.
    busy_ = true;
    setEnabled(false);
    // The sheet shows the figure's ghost at the pointer until the base point is given.
    const std::size_t index = FigureIndex(model_.descriptor(), button.figure);
    if (DrawingSheet* sheet = app_.sheet(); sheet != nullptr && index < sketches_.size()) {
      const cad::Drawing* figure = sketches_[index]->drawing();
      sheet->SetGhost(figure != nullptr ? std::optional<cad::Drawing>(*figure) : std::nullopt);
    }
    navigation = model_.Press(button.control, &draw, &action);
    if (DrawingSheet* sheet = app_.sheet(); sheet != nullptr && draw.drawn) {
      sheet->RecordFigure(model_.descriptor(), index, model_.fields());
    }
    setEnabled(true);
    busy_ = false;
  } else {
    navigation = model_.Press(button.control, &draw, &action);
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
    if (edit->text() != text) edit->setText(text);
  }
  for (std::size_t g = 0; g < options_.size(); ++g) {
    const std::size_t selected = model_.SelectedOption(g);
    if (selected < options_[g].size()) options_[g][selected]->setChecked(true);
  }
}

void DrawingDialogView::RefreshSketches() {
  for (SketchView* sketch : sketches_) sketch->Update(model_.fields());
}

void DrawingDialogView::closeEvent(QCloseEvent* event) {
  if (busy_) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
  app_.WindowClosed(this);
}

}  // namespace kobaru::gui
