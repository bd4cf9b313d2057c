#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace kobaru::schedule {

// A fitting mark's two texts as the fitting mark figure shows them ("AW-1" → "AW" above, "1"
// below): the letters before the first hyphen (ASCII or full-width) and the number after it,
// spaces around each aside. Nothing when the mark has no hyphen, no letters before it, or no
// number (a digit, full-width too, first) after it: the schedule refuses such a mark.
struct MarkParts {
  std::string symbol;
  std::string number;
};
std::optional<MarkParts> SplitMark(std::string_view mark);

}  // namespace kobaru::schedule
