#pragma once
// Places in twips as pixels of a window's screen: the design pixels the Qt view uses (15 twips a
// pixel at 96 dots per inch), scaled by the window's dots per inch.
#include <windows.h>

#include "dialogs/dialog_places.h"

namespace kobaru::win {

inline int ScreenPixels(int designPixels, UINT dpi) { return MulDiv(designPixels, static_cast<int>(dpi), 96); }

inline int TwipsToPixels(int twips, UINT dpi) { return ScreenPixels(DesignPixels(twips), dpi); }

// A place as a rectangle of client pixels: each of left, top, width and height converted alone,
// as the Qt view converts them.
inline RECT PixelRect(const TwipRect& place, UINT dpi) {
  const int left = TwipsToPixels(place.left, dpi), top = TwipsToPixels(place.top, dpi);
  return {left, top, left + TwipsToPixels(place.width, dpi), top + TwipsToPixels(place.height, dpi)};
}

}  // namespace kobaru::win
