#pragma once
#include <string>
#include <string_view>

#include "core/draw_frame.h"

namespace kobaru {

// The three figures of the symbols dialog, sized in paper millimetres times the scale
// denominator S (Text5).
void DrawGridMarker(DrawFrame& frame);   // circle with the grid line's name
void DrawLevelSymbol(DrawFrame& frame);  // triangle on its apex with the level text
void DrawFittingMark(DrawFrame& frame);  // split circle with fitting symbol and number

// One line of middle-justified text at rotation 0, placed relative to the last point; only the
// carriage return ends the string, so spaces in it are kept.
inline std::string MiddleText(double dx, double dy, double height, std::string_view text) {
  return Compose("TEXT J M @{},{} {} 0 {}\r", {dx, dy, height, text});
}

}  // namespace kobaru
