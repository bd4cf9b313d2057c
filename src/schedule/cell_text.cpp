#include "schedule/cell_text.h"

#include <algorithm>

#include "cad/extents.h"
#include "schedule/sheet_layout.h"

namespace kobaru::schedule {
namespace {

// The estimated width of one line of cell text, in paper millimetres.
double LineWidth(std::string_view line) {
  cad::Text text;
  text.height = kTextHeight;
  text.value = std::string(line);
  return cad::TextWidth(text);
}

}  // namespace

std::string Trimmed(std::string_view text) {
  constexpr std::string_view kIdeographicSpace = "\u3000";
  bool changed = true;
  while (changed) {
    changed = false;
    if (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
      text.remove_prefix(1);
      changed = true;
    }
    if (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
      text.remove_suffix(1);
      changed = true;
    }
    if (text.substr(0, 3) == kIdeographicSpace) {
      text.remove_prefix(3);
      changed = true;
    }
    if (text.size() >= 3 && text.substr(text.size() - 3) == kIdeographicSpace) {
      text.remove_suffix(3);
      changed = true;
    }
  }
  return std::string(text);
}

std::string Unspaced(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ') continue;
    if (text.substr(i, 3) == "\u3000") {
      i += 2;
      continue;
    }
    out.push_back(text[i]);
  }
  return out;
}

std::vector<std::string> CellLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string line = Trimmed(text.substr(start, end - start));
    // The width of the part so far grows by each character's, added in the same order as the
    // width of the whole part would be, so that the wrapping stays linear in the text.
    std::string part;
    double partWidth = 0;
    for (std::size_t i = 0; i < line.size();) {
      std::size_t length = 1;
      const unsigned char lead = static_cast<unsigned char>(line[i]);
      if (lead >= 0xF0)
        length = 4;
      else if (lead >= 0xE0)
        length = 3;
      else if (lead >= 0xC0)
        length = 2;
      const std::string_view character = std::string_view(line).substr(i, length);
      const double width = LineWidth(character);
      if (!part.empty() && partWidth + width > kCellTextWidth) {
        lines.push_back(std::move(part));
        part = std::string(character);
        partWidth = width;
      } else {
        part += character;
        partWidth += width;
      }
      i += length;
    }
    lines.push_back(std::move(part));
    start = end + 1;
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  const auto firstFilled = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return !l.empty(); });
  lines.erase(lines.begin(), firstFilled);
  return lines;
}

}  // namespace kobaru::schedule
