#pragma once
// The most a fitting list may hold: far beyond a building's schedule, and within what the machine
// holds while the schedule is made (about 1 ms and 20 KB a fitting). Beyond them a list is refused
// with a message rather than read.
#include <cstddef>

namespace kobaru::schedule {

inline constexpr std::size_t kMaxListBytes = std::size_t{16} * 1024 * 1024;  // the file
inline constexpr std::size_t kMaxListRows = 10001;       // records, the header and blank rows included
inline constexpr std::size_t kMaxListCells = 500000;     // cells of every record together
inline constexpr std::size_t kMaxMarkCharacters = 16;    // a fitting mark, "AW-1"
inline constexpr std::size_t kMaxTitleCharacters = 100;  // a title block's text (--project …)

}  // namespace kobaru::schedule
