#pragma once
// Where the drawing sheet's window opens: beside the window the user works in, on the side with
// more room, or in the middle of the screen; its whole frame (title bar and status bar too)
// within the screen's available area.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace kobaru::gui {

struct SheetWindowPlace {
  QRect frame;                     // the sheet's frame, title bar included
  QSize client;                    // the size of its window without the frame
  std::optional<QPoint> besideAt;  // where the other window's frame moves, when it must move
};

// `available`: the screen's available geometry; `beside`: the frame of the window the sheet opens
// beside; `wanted`: the sheet's size without its frame; `frame`: the margins its frame adds.
SheetWindowPlace PlaceSheetWindow(const QRect& available, const std::optional<QRect>& beside, QSize wanted,
                                  const QMargins& frame);

// The margins of a window's frame until the sheet's own are known: those of a window with a
// title bar and borders.
inline constexpr QMargins kUsualFrame{8, 31, 8, 8};

}  // namespace kobaru::gui
