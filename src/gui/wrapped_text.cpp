#include "gui/wrapped_text.h"

#include <QFontMetrics>
#include <QLabel>

namespace kobaru::gui {

int WrappedTextHeight(const QLabel& label, int width) {
  const QMargins margins = label.contentsMargins();
  const int margin = label.margin();
  const int available = width - margins.left() - margins.right() - 2 * margin;
  const QRect text = QFontMetrics(label.font())
                         .boundingRect(QRect(0, 0, available, 1 << 20),
                                       static_cast<int>(Qt::TextWordWrap | label.alignment()), label.text());
  return text.height() + margins.top() + margins.bottom() + 2 * margin;
}

}  // namespace kobaru::gui
