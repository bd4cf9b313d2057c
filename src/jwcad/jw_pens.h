#pragma once
// Jw_cad's pens: the line colour (線色 1…9) and line type (線種 1…9) each entity is drawn with, and
// how the layers of a drawing map to them and back.
#include <string_view>

#include "cad/drawing.h"

namespace kobaru::jw {

struct JwPen {
  int color = 2;  // 線色: 1 水色, 2 白（紙では黒）, 3 緑, 4 黄, 5 紫, 6 青, 7 濃水色, 8 赤, 9 補助線色
  int linetype = 1;  // 線種: 1 実線, 2 点線1, 3 点線2, 4 点線3, 5 一点鎖1, 6 一点鎖2, 7 二点鎖1, 8 二点鎖2
  bool operator==(const JwPen&) const = default;
};

// The pen of a layer: its colour (AutoCAD Color Index) to the Jw_cad line colour nearest on
// screen, its linetype to the Jw_cad line type of the same pattern (continuous where none is).
JwPen PenOfLayer(const cad::Layer& layer);

// The other way, for a drawing made of an exchange file: the colour index and linetype name of a
// Jw_cad line colour and line type.
int ColorIndexOfPen(int color);
std::string_view LinetypeOfPen(int linetype);

}  // namespace kobaru::jw
