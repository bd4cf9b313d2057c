#pragma once
#include <cstdint>

namespace kobaru {

// The writers' numbers: the characters std::to_chars(first, last, value) writes for a double (the
// shortest form that reads back exactly; fixed or scientific, whichever is shorter, fixed on a
// tie), found without the general algorithm for the numbers drawings mostly hold, decimals of a
// few places.

// Room enough for any double.
constexpr int kShortestDecimalRoom = 32;

// Writes `value` at `out` (room for kShortestDecimalRoom characters) and returns the end.
char* WriteShortestDecimal(char* out, double value);

// Writes the double nearest to units × 10^-places (|units| below 10^15, places 0 to 6), as
// WriteShortestDecimal would, and returns the end. A decimal of at most 15 significant digits is
// the only one of so few digits that reads back as that double, so it is the shortest form.
char* WriteShortestDecimalOf(char* out, std::int64_t units, int places);

}  // namespace kobaru
