#include "cad/text_align.h"

#include "core/ascii_case.h"

namespace kobaru::cad {
namespace {

// BottomLeft ("BL") and its row hang the text from the bottom of the descenders, three tenths
// of the height below the baseline; Middle centres the whole text, Middle-left its height only.
constexpr TextAlignRow kRows[] = {
    {TextAlign::Left, "L", "LEFT", 0, 0, 0, 0},           {TextAlign::Center, "C", "CENTER", 1, 0, 0.5, 0},
    {TextAlign::Right, "R", "RIGHT", 2, 0, 1, 0},         {TextAlign::Aligned, "A", "ALIGN", 3, 0, 0, 0},
    {TextAlign::Middle, "M", "MIDDLE", 4, 0, 0.5, -0.5},  {TextAlign::Fit, "F", "FIT", 5, 0, 0, 0},
    {TextAlign::TopLeft, "TL", "", 0, 3, 0, -1},          {TextAlign::TopCenter, "TC", "", 1, 3, 0.5, -1},
    {TextAlign::TopRight, "TR", "", 2, 3, 1, -1},         {TextAlign::MiddleLeft, "ML", "", 0, 2, 0, -0.5},
    {TextAlign::MiddleCenter, "MC", "", 1, 2, 0.5, -0.5}, {TextAlign::MiddleRight, "MR", "", 2, 2, 1, -0.5},
    {TextAlign::BottomLeft, "BL", "", 0, 1, 0, 0.3},      {TextAlign::BottomCenter, "BC", "", 1, 1, 0.5, 0.3},
    {TextAlign::BottomRight, "BR", "", 2, 1, 1, 0.3},
};

}  // namespace

const TextAlignRow& TextAlignOf(TextAlign align) {
  for (const TextAlignRow& row : kRows) {
    if (row.align == align) return row;
  }
  return kRows[0];
}

std::optional<TextAlign> TextAlignOfKeyword(std::string_view typed) {
  const std::string word = AsciiUpper(typed);
  if (word.empty()) return std::nullopt;
  for (const TextAlignRow& row : kRows) {
    if (word == row.option || word == row.longOption) return row.align;
  }
  return std::nullopt;
}

std::optional<TextAlign> TextAlignOfDxf(int horizontal, int vertical) {
  // Aligned, Middle and Fit stand on the baseline row alone.
  if (horizontal >= 3 && vertical != 0) vertical = 0;
  for (const TextAlignRow& row : kRows) {
    if (row.dxfHorizontal == horizontal && row.dxfVertical == vertical) return row.align;
  }
  return std::nullopt;
}

std::string_view TextAlignOption(TextAlign align) { return align == TextAlign::Left ? "" : TextAlignOf(align).option; }

}  // namespace kobaru::cad
