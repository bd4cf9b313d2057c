#include <cstdint>
#include <span>
#include <vector>

#include "core/utf8.h"
#include "export/shift_jis_table.h"

namespace kobaru {
namespace {

// Calls `take(cell, character)` for every cell of the rows that holds a character.
template <typename Take>
void ForEachCell(std::span<const ShiftJisRow> rows, Take take) {
  for (const ShiftJisRow& row : rows) {
    unsigned trail = row.firstTrail;
    ForEachUtf8Char(row.characters, [&](const Utf8Char& c, std::string_view) {
      if (row.lead != 0 && trail == 0x7F) ++trail;
      if (c.code != 0xFFFD) take(static_cast<unsigned>(row.lead << 8 | trail), c.code);
      ++trail;
    });
  }
}

// The code page's bytes of each character of the Basic Multilingual Plane (the plane holds every
// character of the code page), 0 where it has none; a character's first cell where it has two.
std::vector<std::uint16_t> BuildLookup() {
  std::vector<std::uint16_t> lookup(0x10000, 0);
  ForEachCell(ShiftJisRows(), [&](unsigned cell, char32_t code) {
    if (code < lookup.size() && lookup[code] == 0) lookup[code] = static_cast<std::uint16_t>(cell);
  });
  return lookup;
}

// The character each cell (lead byte and trail byte, or a single byte) reads as, 0 where none.
std::vector<char32_t> BuildCharacters() {
  std::vector<char32_t> characters(0x10000, 0);
  const auto take = [&](unsigned cell, char32_t code) { characters[cell] = code; };
  ForEachCell(ShiftJisRows(), take);
  ForEachCell(ShiftJisReadOnlyRows(), take);
  return characters;
}

}  // namespace

std::optional<char32_t> ShiftJisCharacterAt(unsigned cell) {
  static const std::vector<char32_t> characters = BuildCharacters();
  if (cell < 0x80 || cell >= characters.size() || characters[cell] == 0) return std::nullopt;
  return characters[cell];
}

std::optional<unsigned> ShiftJisCode(char32_t code) {
  static const std::vector<std::uint16_t> lookup = BuildLookup();
  if (code < 0x80 || code >= lookup.size() || lookup[code] == 0) return std::nullopt;
  return lookup[code];
}

}  // namespace kobaru
