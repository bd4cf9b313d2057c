#include "gui/sheet_window_place.h"

#include <algorithm>

namespace kobaru::gui {
namespace {

constexpr int kGap = 8;       // between the sheet and the window beside it
constexpr int kWanted = 720;  // the least width of frame the sheet wants beside a window
constexpr int kLeast = 320;   // the least width of frame it takes

}  // namespace

SheetWindowPlace PlaceSheetWindow(const QRect& available, const std::optional<QRect>& beside, QSize wanted,
                                  const QMargins& frame) {
  SheetWindowPlace place;
  const QSize chrome(frame.left() + frame.right(), frame.top() + frame.bottom());
  QSize size = (wanted + chrome).boundedTo(available.size());
  QPoint at =
      available.topLeft() + QPoint((available.width() - size.width()) / 2, (available.height() - size.height()) / 2);
  if (beside) {
    QRect other = *beside;
    int right = available.right() - other.right() - kGap;
    int left = other.left() - available.left() - kGap;
    if (std::max(right, left) < kWanted) {
      // Too little room on either side: the window moves to the screen's left edge, so the
      // sheet has the rest of the screen beside it.
      place.besideAt = QPoint(available.left(), other.top());
      other.moveLeft(available.left());
      right = available.right() - other.right() - kGap;
      left = 0;
    }
    size.setWidth(std::min(size.width(), std::max(std::max(right, left), kLeast)));
    at.setX(right >= left ? other.right() + 1 + kGap : other.left() - kGap - size.width());
    at.setY(other.top());
  }
  // The whole frame on the screen: its bottom (the status bar) above the available area's.
  at.setX(std::clamp(at.x(), available.left(), std::max(available.left(), available.right() + 1 - size.width())));
  at.setY(std::clamp(at.y(), available.top(), std::max(available.top(), available.bottom() + 1 - size.height())));
  place.frame = QRect(at, size);
  place.client = (size - chrome).expandedTo(QSize(1, 1));
  return place;
}

}  // namespace kobaru::gui
