/*
 * Turns what was typed into the text cad::ParsePoint reads: full-width input is folded to ASCII
 * and blanks are trimmed from each piece between the marks. A point is then read from that text.
 */
#include "sheet/typed_point.h"

#include <algorithm>
#include <utility>

#include "cad/cad_geometry.h"
#include "core/number_read.h"
#include "core/trimmed.h"

namespace kobaru::sheet {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kMarks = "@,<";

}  // namespace

std::string CadPointText(std::string_view typed) {
  std::string text = FoldFullWidth(typed);
  for (const auto& [wide, ascii] : {std::pair<std::string_view, char>{"＜", '<'}, {"＠", '@'}}) {
    // The search resumes one byte on, because each full-width form has just been replaced by a
    // single ASCII character.
    for (std::size_t at = text.find(wide); at != std::string::npos; at = text.find(wide, at + 1)) {
      text.replace(at, wide.size(), 1, ascii);
    }
  }
  // Each piece between the marks without its blanks.
  std::string cad;
  std::size_t start = 0;
  while (true) {
    const std::size_t mark = text.find_first_of(kMarks, start);
    // When no mark remains, mark - start wraps to a huge length and substr takes the rest of the
    // text. For example, " @ 10 < 45 " becomes "@10<45".
    cad += Trimmed(std::string_view(text).substr(start, mark - start), kBlanks);
    if (mark == std::string::npos) break;
    cad += text[mark];
    start = mark + 1;
  }
  return cad;
}

std::optional<cad::Point> ReadTypedPoint(std::string_view typed, const cad::Point& from) {
  const std::string text = CadPointText(typed);
  // A second comma means a third coordinate, which is refused before parsing.
  if (std::count(text.begin(), text.end(), ',') > 1) return std::nullopt;
  return cad::ParsePoint(text, from, cad::Ucs{});
}

}  // namespace kobaru::sheet
