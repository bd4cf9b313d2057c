#include "schedule/mark_parts.h"

#include "core/number_read.h"
#include "schedule/cell_text.h"

namespace kobaru::schedule {

std::optional<MarkParts> SplitMark(std::string_view mark) {
  std::size_t hyphen = mark.find('-');
  std::size_t hyphenLength = 1;
  if (const std::size_t wide = mark.find("\uFF0D"); wide < hyphen) {
    hyphen = wide;
    hyphenLength = 3;
  }
  if (hyphen == std::string_view::npos) return std::nullopt;
  MarkParts parts{Trimmed(mark.substr(0, hyphen)), Trimmed(mark.substr(hyphen + hyphenLength))};
  const std::string folded = FoldFullWidth(parts.number);
  if (parts.symbol.empty() || folded.empty() || folded[0] < '0' || folded[0] > '9') return std::nullopt;
  return parts;
}

}  // namespace kobaru::schedule
