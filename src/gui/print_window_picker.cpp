#include "gui/print_window_picker.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "gui/drawing_painter.h"

namespace kobaru::gui {

// The drawing fitted to the widget, black on white, and the window being dragged or picked.
class WindowPickView : public QWidget {
 public:
  WindowPickView(const cad::Drawing& drawing, QWidget* parent) : QWidget(parent), drawing_(drawing) {
    setObjectName("windowPickView");
    setMinimumSize(480, 340);
    setCursor(Qt::CrossCursor);
  }

  std::optional<WorldRect> window;
  std::function<void()> changed;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QTransform toView = ToView();
    PaintDrawing(painter, drawing_, toView, [](const cad::Drawing& d, const cad::Entity& e) {
      EntityStyle style = LayerStyle(d, e);
      if (d.LayerOf(e).color == 7) style.color = Qt::black;
      return style;
    });
    if (window) {
      const QRectF box =
          toView.mapRect(QRectF(QPointF(window->left, window->bottom), QPointF(window->right, window->top)));
      painter.setPen(QPen(QColor(0, 90, 200), 1, Qt::DashLine));
      painter.setBrush(QColor(0, 90, 200, 40));
      painter.drawRect(box);
    }
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    press_ = ToWorld(event->position());
    Drag(event->position());
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (press_) Drag(event->position());
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (!press_ || event->button() != Qt::LeftButton) return;
    Drag(event->position());
    press_.reset();
  }

 private:
  QTransform ToView() const {
    const QRectF extents = Extents(drawing_);
    return FitTransform(extents.isNull() ? QRectF(0, 0, 1000, 1000) : extents, QRectF(rect()), 16);
  }
  QPointF ToWorld(QPointF view) const { return ToView().inverted().map(view); }
  void Drag(QPointF view) {
    const QPointF to = ToWorld(view);
    window = WorldRect{std::min(press_->x(), to.x()), std::min(press_->y(), to.y()), std::max(press_->x(), to.x()),
                       std::max(press_->y(), to.y())};
    update();
    if (changed) changed();
  }

  const cad::Drawing& drawing_;
  std::optional<QPointF> press_;
};

PrintWindowPicker::PrintWindowPicker(const cad::Drawing& drawing, const std::optional<WorldRect>& start,
                                     QWidget* parent)
    : QDialog(parent) {
  setObjectName("printWindowPicker");
  setWindowTitle(QStringLiteral("印刷範囲の指定"));
  auto* hint = new QLabel(QStringLiteral("印刷する範囲の一方の角からもう一方の角までドラッグしてください。"), this);
  view_ = new WindowPickView(drawing, this);
  view_->window = start;
  view_->changed = [this] { Picked(); };
  size_ = new QLabel(this);
  size_->setObjectName("windowSize");
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  ok_->setObjectName("ok");
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(hint);
  layout->addWidget(view_, 1);
  layout->addWidget(size_);
  layout->addWidget(buttons);
  resize(720, 540);
  Picked();
}

std::optional<WorldRect> PrintWindowPicker::window() const { return view_->window; }

void PrintWindowPicker::Picked() {
  const std::optional<WorldRect>& w = view_->window;
  const bool usable = w && (w->width() > 0 || w->height() > 0);
  ok_->setEnabled(usable);
  size_->setText(usable ? QStringLiteral("範囲: 幅 %1 × 高さ %2 mm（左下 %3, %4）")
                              .arg(w->width(), 0, 'f', 0)
                              .arg(w->height(), 0, 'f', 0)
                              .arg(w->left, 0, 'f', 0)
                              .arg(w->bottom, 0, 'f', 0)
                        : QStringLiteral("範囲はまだ指定されていません。"));
}

}  // namespace kobaru::gui
