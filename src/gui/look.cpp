#include "gui/look.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace kobaru::gui {

QIcon ProgramIcon() {
  static const QIcon icon = [] {
    QIcon result;
    for (int size : {16, 32, 48, 64}) {
      QPixmap pixmap(size, size);
      pixmap.fill(Qt::transparent);
      QPainter p(&pixmap);
      p.setRenderHint(QPainter::Antialiasing);
      const double s = size / 32.0;
      p.scale(s, s);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(16, 32, 64));
      p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 4, 4);
      // A window in a wall, in plan: the wall faces, the jambs and the glass line.
      p.setPen(QPen(Qt::white, 1.5));
      p.drawLine(QPointF(3, 10), QPointF(29, 10));
      p.drawLine(QPointF(3, 17), QPointF(29, 17));
      p.setPen(QPen(QColor(255, 64, 64), 2));
      p.drawLine(QPointF(8, 10), QPointF(8, 17));
      p.drawLine(QPointF(24, 10), QPointF(24, 17));
      p.drawLine(QPointF(8, 13.5), QPointF(24, 13.5));
      // A set square below it.
      p.setPen(QPen(QColor(255, 220, 0), 1.5));
      p.setBrush(Qt::NoBrush);
      p.drawPolygon(QPolygonF({QPointF(5, 28), QPointF(27, 28), QPointF(5, 20)}));
      result.addPixmap(pixmap);
    }
    return result;
  }();
  return icon;
}

Qt::WindowFlags FixedWindowFlags() {
  return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
         Qt::MSWindowsFixedSizeDialogHint;
}

void CentreOnScreen(QWidget* window) {
  QScreen* screen = window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  QRect frame = window->frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window->move(frame.topLeft());
}

void ShadowedTitle(QWidget* parent, const QString& text, const QFont& font, QRect red, QPoint shadowOffset,
                   const char* redName, const char* blueName) {
  auto make = [&](const char* name, const char* colour, QRect where) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QString("color: %1; background: transparent;").arg(colour));
    label->setGeometry(where);
    return label;
  };
  make(blueName, "blue", red.translated(shadowOffset));
  make(redName, "red", red)->raise();
}

}  // namespace kobaru::gui
