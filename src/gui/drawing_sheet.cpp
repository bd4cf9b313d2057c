#include "gui/drawing_sheet.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>

#include "export/figure_drawing.h"
#include "core/layers.h"
#include "platform/atomic_file.h"
#include "export/svg_writer.h"
#include "gui/drawing_painter.h"
#include "gui/fonts.h"
#include "gui/look.h"

namespace kobaru::gui {

// The link of one window to the sheet: every call is recorded on the sheet and then typed into
// its CAD.
class SheetLink : public CadLink {
 public:
  explicit SheetLink(DrawingSheet& sheet) : sheet_(sheet) {}
  void FindCad() override { Forward(Call(LinkOp::FindCad), [](cad::EmbeddedCadLink& c) { c.FindCad(); }); }
  void ActivateCad() override { Forward(Call(LinkOp::ActivateCad), [](cad::EmbeddedCadLink& c) { c.ActivateCad(); }); }
  void SendCommand(const std::string& text) override {
    Forward(Call(LinkOp::SendCommand, text), [&](cad::EmbeddedCadLink& c) { c.SendCommand(text); });
  }
  void SendCommandWait(const std::string& text) override {
    Forward(Call(LinkOp::SendCommandWait, text), [&](cad::EmbeddedCadLink& c) { c.SendCommandWait(text); });
  }
  void GetBasePoint(const std::string& prompt) override {
    Forward(Call(LinkOp::GetBasePoint, prompt), [&](cad::EmbeddedCadLink& c) { c.GetBasePoint(prompt); });
  }
  void SelectLayer(const std::string& layerText) override {
    Forward(Call(LinkOp::SelectLayer, layerText), [&](cad::EmbeddedCadLink& c) { c.SelectLayer(layerText); });
  }
  void WriteScript(const std::string& name, const std::string& script) override {
    Forward(Call(LinkOp::WriteScript, name, script), [&](cad::EmbeddedCadLink& c) { c.WriteScript(name, script); });
  }
  void RunScript(const std::string& path) override {
    Forward(Call(LinkOp::RunScript, path), [&](cad::EmbeddedCadLink& c) { c.RunScript(path); });
  }

 private:
  template <typename F>
  void Forward(const LinkCall& call, F&& f) {
    // After Esc at the base point the rest of that DRAW is dropped, until the next one begins.
    const bool startsAnew = call.op == LinkOp::ActivateCad || call.op == LinkOp::FindCad;
    if (sheet_.cad_->cancelled() && !startsAnew) return;
    sheet_.Received(call);
    f(*sheet_.cad_);
    sheet_.AfterCall();
  }
  DrawingSheet& sheet_;
};

// The drawing on a black ground: the wheel zooms about the pointer, a drag pans, a click gives
// the base point while a DRAW waits for one.
class SheetCanvas : public QWidget {
 public:
  explicit SheetCanvas(DrawingSheet& sheet) : QWidget(&sheet), sheet_(sheet) {
    setObjectName("canvas");
    setMinimumSize(480, 320);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

  void Fit() {
    QRectF world = Extents(sheet_.drawing());
    if (world.isNull()) world = QRectF(-500, -500, 1000, 1000);
    toView_ = FitTransform(world, QRectF(rect()), 30);
    fitted_ = true;
    update();
  }
  void Zoom(double factor, QPointF about) {
    QTransform t;
    t.translate(about.x(), about.y());
    t.scale(factor, factor);
    t.translate(-about.x(), -about.y());
    toView_ = toView_ * t;
    update();
  }
  QPointF ToWorld(QPointF view) const { return toView_.inverted().map(view); }

 protected:
  void resizeEvent(QResizeEvent*) override {
    if (!fitted_) Fit();
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // The world axes through the origin, faint.
    painter.setPen(QColor(40, 40, 60));
    const QPointF origin = toView_.map(QPointF(0, 0));
    painter.drawLine(QPointF(origin.x(), 0), QPointF(origin.x(), height()));
    painter.drawLine(QPointF(0, origin.y()), QPointF(width(), origin.y()));
    PaintDrawing(painter, sheet_.drawing(), toView_, LayerStyle);
    PaintCross(painter, toView_.map(QPointF(sheet_.drawing().lastPoint().x, sheet_.drawing().lastPoint().y)), 4,
               QColor(0, 200, 255));
    if (sheet_.waitingForPoint() && underMouse()) {
      painter.setPen(QPen(QColor(255, 255, 255, 160), 1, Qt::DotLine));
      painter.drawLine(QPointF(mouse_.x(), 0), QPointF(mouse_.x(), height()));
      painter.drawLine(QPointF(0, mouse_.y()), QPointF(width(), mouse_.y()));
    }
  }
  void wheelEvent(QWheelEvent* event) override {
    Zoom(std::pow(1.0015, event->angleDelta().y()), event->position());
  }
  void mousePressEvent(QMouseEvent* event) override {
    press_ = event->position();
    last_ = press_;
    dragging_ = false;
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    mouse_ = event->position();
    if (event->buttons() & (Qt::LeftButton | Qt::MiddleButton)) {
      const QPointF delta = event->position() - last_;
      if (dragging_ || std::hypot(mouse_.x() - press_.x(), mouse_.y() - press_.y()) > 4) {
        dragging_ = true;
        QTransform t;
        t.translate(delta.x(), delta.y());
        toView_ = toView_ * t;
      }
      last_ = event->position();
    }
    const QPointF world = ToWorld(mouse_);
    sheet_.statusBar()->showMessage(QString("%1, %2").arg(world.x(), 0, 'f', 1).arg(world.y(), 0, 'f', 1));
    update();
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (!dragging_ && event->button() == Qt::LeftButton && sheet_.waitingForPoint()) {
      const QPointF world = ToWorld(event->position());
      sheet_.Pick({world.x(), world.y()});
    }
    dragging_ = false;
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    if (event->button() == Qt::MiddleButton) Fit();
  }

 private:
  DrawingSheet& sheet_;
  QTransform toView_;
  bool fitted_ = false;
  bool dragging_ = false;
  QPointF press_, last_, mouse_;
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
  setWindowTitle(QStringLiteral("図面シート - Kobaru"));
  setWindowIcon(ProgramIcon());
  cad_ = std::make_unique<cad::EmbeddedCadLink>(drawing_, [this] { return AskBasePoint(); });
  cad_->SetActivationHandler([this] { Raise(); });

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* split = new QSplitter(Qt::Vertical, central);
  canvas_ = new SheetCanvas(*this);
  split->addWidget(canvas_);
  history_ = new QPlainTextEdit(split);
  history_->setObjectName("history");
  history_->setReadOnly(true);
  history_->setFont(DesignFont(kFixedGothic, 9, false));
  history_->setMaximumBlockCount(5000);
  split->addWidget(history_);
  split->setStretchFactor(0, 4);
  split->setStretchFactor(1, 1);
  layout->addWidget(split, 1);

  auto* promptRow = new QHBoxLayout;
  promptRow->setContentsMargins(4, 2, 4, 2);
  prompt_ = new QLabel(central);
  prompt_->setObjectName("prompt");
  prompt_->setFont(DesignFont(kFixedGothic, 9, true));
  input_ = new QLineEdit(central);
  input_->setObjectName("commandInput");
  input_->setFont(DesignFont(kFixedGothic, 9, false));
  input_->setToolTip(QStringLiteral("コマンドを入力して Enter"));
  connect(input_, &QLineEdit::returnPressed, this, &DrawingSheet::TypeAtPrompt);
  promptRow->addWidget(prompt_);
  promptRow->addWidget(input_, 1);
  layout->addLayout(promptRow);
  setCentralWidget(central);
  statusBar();
  BuildMenus();
  resize(900, 640);
  NewDrawing();
}

DrawingSheet::~DrawingSheet() {
  if (loop_ != nullptr) loop_->quit();
}

std::unique_ptr<CadLink> DrawingSheet::NewLink() { return std::make_unique<SheetLink>(*this); }

void DrawingSheet::BuildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
  file->addAction(QStringLiteral("新規図面(&N)"), this, [this] {
    if (waitingForPoint()) return;
    NewDrawing();
  })->setObjectName("newDrawing");
  file->addSeparator();
  file->addAction(QStringLiteral("DXF 保存 R2018(&D)..."), this, [this] {
    SaveAs(QStringLiteral("DXF (*.dxf)"), [this](const QString& p, QString& e) { return SaveDxf(p, DxfVersion::R2018, e); });
  })->setObjectName("saveDxf2018");
  file->addAction(QStringLiteral("DXF 保存 R12(&R)..."), this, [this] {
    SaveAs(QStringLiteral("DXF (*.dxf)"), [this](const QString& p, QString& e) { return SaveDxf(p, DxfVersion::R12, e); });
  })->setObjectName("saveDxf12");
  file->addAction(QStringLiteral("SVG 保存(&S)..."), this, [this] {
    SaveAs(QStringLiteral("SVG (*.svg)"), [this](const QString& p, QString& e) { return SaveSvg(p, e); });
  })->setObjectName("saveSvg");
  file->addAction(QStringLiteral("スクリプト保存(&T)..."), this, [this] {
    SaveAs(QStringLiteral("CAD script (*.scr)"),
           [this](const QString& p, QString& e) { return SaveScr(p, ScrEncoding::Utf8, e); });
  })->setObjectName("saveScr");
  file->addSeparator();
  file->addAction(QStringLiteral("閉じる(&C)"), this, &QWidget::close);
  QMenu* view = menuBar()->addMenu(QStringLiteral("表示(&V)"));
  view->addAction(QStringLiteral("全体表示(&F)"), QKeySequence(Qt::Key_F), this, [this] { FitView(); });
  view->addAction(QStringLiteral("拡大(&I)"), QKeySequence(Qt::Key_Plus), this,
                  [this] { canvas_->Zoom(1.25, QRectF(canvas_->rect()).center()); });
  view->addAction(QStringLiteral("縮小(&O)"), QKeySequence(Qt::Key_Minus), this,
                  [this] { canvas_->Zoom(0.8, QRectF(canvas_->rect()).center()); });
}

void DrawingSheet::SaveAs(const QString& filter, const std::function<bool(const QString&, QString&)>& save) {
  const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("名前を付けて保存"), QString(), filter);
  if (path.isEmpty()) return;
  QString error;
  if (!save(path, error)) {
    QMessageBox::warning(this, windowTitle(), QStringLiteral("保存できませんでした。\n%1").arg(error));
    return;
  }
  Log(QStringLiteral("保存: %1").arg(path));
}

// Every save writes the whole file or nothing.
bool DrawingSheet::SaveText(const QString& path, const std::string& content, QString& error) {
  std::string why;
  const bool ok = platform::WriteFileAtomically(path.toStdString(), content, why);
  error = QString::fromStdString(why);
  return ok;
}

bool DrawingSheet::SaveDxf(const QString& path, DxfVersion version, QString& error) {
  return SaveText(path, DxfText(drawing_, version), error);
}

bool DrawingSheet::SaveSvg(const QString& path, QString& error) { return SaveText(path, SvgText(drawing_), error); }

bool DrawingSheet::SaveScr(const QString& path, ScrEncoding encoding, QString& error) {
  return SaveText(path, ScrText(drawing_, encoding), error);
}

void DrawingSheet::NewDrawing() {
  drawing_ = cad::Drawing();
  cad_ = std::make_unique<cad::EmbeddedCadLink>(drawing_, [this] { return AskBasePoint(); });
  cad_->SetActivationHandler([this] { Raise(); });
  cad::LoadLayerScript(drawing_);
  notesShown_ = 0;
  Log(QStringLiteral("― 新しい図面 ―"));
  AfterCall();
  FitView();
}

void DrawingSheet::Raise() {
  if (!isVisible()) {
    show();
    FitView();
  }
  raise();
  activateWindow();
}

void DrawingSheet::FitView() { canvas_->Fit(); }

void DrawingSheet::QueueBasePoint(const cad::Point& world) { queued_.push_back(world); }

void DrawingSheet::Pick(const cad::Point& world) {
  if (loop_ == nullptr) return;
  picked_ = world;
  loop_->quit();
}

void DrawingSheet::CancelPick() {
  if (loop_ == nullptr) return;
  picked_.reset();
  loop_->quit();
}

std::optional<cad::Point> DrawingSheet::AskBasePoint() {
  if (!queued_.empty()) {
    const cad::Point point = queued_.front();
    queued_.pop_front();
    return point;
  }
  if (loop_ != nullptr) return std::nullopt;
  Raise();
  prompt_->setText(QStringLiteral("基点を指示してください（Esc で取消）:"));
  canvas_->setCursor(Qt::CrossCursor);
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
  QEventLoop loop;
  loop_ = &loop;
  loop.exec();
  loop_ = nullptr;
  for (const QPointer<QWidget>& window : disabled) {
    if (window) window->setEnabled(true);
  }
  canvas_->unsetCursor();
  if (!picked_) Log(QStringLiteral("*取消* 基点が指示されなかったため、作図を中止しました。"));
  UpdatePrompt();
  return picked_;
}

void DrawingSheet::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && waitingForPoint()) {
    CancelPick();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void DrawingSheet::closeEvent(QCloseEvent* event) {
  CancelPick();
  QMainWindow::closeEvent(event);
  emit closed();
}

void DrawingSheet::Received(const LinkCall& call) {
  calls_.push_back(call);
  QString line = QString::fromUtf8(LinkOpName(call.op).data(), static_cast<int>(LinkOpName(call.op).size()));
  for (const std::string& arg : call.args) line += QStringLiteral("  「%1」").arg(Shown(arg));
  Log(line);
}

void DrawingSheet::AfterCall() {
  const auto& notes = drawing_.notes();
  for (; notesShown_ < notes.size(); ++notesShown_) {
    Log(QStringLiteral("  ! %1: %2")
            .arg(Shown(notes[notesShown_].input), QString::fromStdString(notes[notesShown_].message)));
  }
  UpdatePrompt();
  canvas_->update();
  emit drawingChanged();
}

void DrawingSheet::TypeAtPrompt() {
  if (waitingForPoint()) {
    // A point typed as "x,y" answers the base point prompt.
    const QStringList parts = input_->text().split(',');
    bool okX = false, okY = false;
    if (parts.size() == 2) {
      const double x = parts[0].trimmed().toDouble(&okX);
      const double y = parts[1].trimmed().toDouble(&okY);
      if (okX && okY) {
        input_->clear();
        Pick({x, y});
      }
    }
    return;
  }
  const std::string text = input_->text().toStdString();
  input_->clear();
  Log(QStringLiteral("> %1").arg(QString::fromStdString(text)));
  cad_->commandLine().Type(text + "\r");
  AfterCall();
}

void DrawingSheet::Log(const QString& line) { history_->appendPlainText(line); }

void DrawingSheet::UpdatePrompt() {
  if (loop_ == nullptr) prompt_->setText(QString::fromStdString(cad_->commandLine().Prompt()));
}

QStringList DrawingSheet::HistoryLines() const { return history_->toPlainText().split('\n'); }

}  // namespace kobaru::gui
