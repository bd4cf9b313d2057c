#include "export/plain_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "cad/extents.h"

namespace kobaru {

std::string PlainDecimal(double value, int decimals) {
  if (!std::isfinite(value)) return "0";
  decimals = std::clamp(decimals, 0, 30);
  // Up to 309 integer digits, the point, the decimals and a sign.
  std::vector<char> buffer(360);
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
  std::string text(buffer.data(), result.ptr);
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return text;
}

int DecimalsForSize(double size) {
  if (!std::isfinite(size) || !(size > 0)) return 9;
  return std::clamp(static_cast<int>(std::ceil(9 - std::log10(size))), 0, 30);
}

int DecimalsForDrawing(const cad::Drawing& drawing) {
  const cad::Extents extents = cad::DrawingExtents(drawing);
  if (extents.empty) return 9;
  return DecimalsForSize(std::max(extents.max.x - extents.min.x, extents.max.y - extents.min.y));
}

}  // namespace kobaru
