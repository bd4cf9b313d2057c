#include <cstdint>
#include <vector>

#include "core/utf8.h"
#include "export/shift_jis_table.h"

namespace kobaru {
namespace {

// The code page's bytes of each character of the Basic Multilingual Plane (the plane holds every
// character of the code page), 0 where it has none.
std::vector<std::uint16_t> BuildLookup() {
  std::vector<std::uint16_t> lookup(0x10000, 0);
  for (const ShiftJisRow& row : ShiftJisRows()) {
    unsigned trail = row.firstTrail;
    ForEachUtf8Char(row.characters, [&](const Utf8Char& c, std::string_view) {
      if (row.lead != 0 && trail == 0x7F) ++trail;
      if (c.code != 0xFFFD && c.code < lookup.size() && lookup[c.code] == 0) {
        lookup[c.code] = static_cast<std::uint16_t>(row.lead << 8 | trail);
      }
      ++trail;
    });
  }
  return lookup;
}

}  // namespace

std::optional<unsigned> ShiftJisCode(char32_t code) {
  static const std::vector<std::uint16_t> lookup = BuildLookup();
  if (code < 0x80 || code >= lookup.size() || lookup[code] == 0) return std::nullopt;
  return lookup[code];
}

}  // namespace kobaru
