#pragma once
#include <optional>
#include <string_view>

#include "cad/drawing.h"

namespace kobaru::cad {

// Everything the program knows about one justification of TEXT, in one row: how it is typed,
// how DXF codes it, and where the text sits against its point.
struct TextAlignRow {
  TextAlign align;
  std::string_view option;      // the keyword at the justification prompt ("" for Left)
  std::string_view longOption;  // its long form where the CAD has one ("CENTER" …), else ""
  int dxfHorizontal;            // DXF group 72
  int dxfVertical;              // DXF group 73
  double shareBefore;           // the share of the width before the point (0 left, 0.5, 1 right)
  double rise;                  // the baseline's height above the point, in text heights
};

// The row of a justification.
const TextAlignRow& TextAlignOf(TextAlign align);
// The justification typed as an option keyword, short or long, in any letter case.
std::optional<TextAlign> TextAlignOfKeyword(std::string_view typed);
// The justification a DXF file gives by its groups 72 and 73.
std::optional<TextAlign> TextAlignOfDxf(int horizontal, int vertical);
// Aligned and Fit run between two points; the others hang off one.
inline bool IsTwoPointAlign(TextAlign align) { return align == TextAlign::Aligned || align == TextAlign::Fit; }

}  // namespace kobaru::cad
