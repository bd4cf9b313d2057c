// The program's table of code page 932 against the system's converter, cell by cell over the
// whole code page: a character is in the table, at the bytes it converts to, exactly when it
// reads back from those bytes as itself; and the table reads every text as the converter does.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "core/utf8.h"
#include "export/shift_jis_table.h"
#include "export/text_encoding.h"
#include "platform/text_encoding.h"

namespace kobaru {
namespace {

// The bytes of a cell as one number (0xA6, 0x88EA) and as bytes.
std::string CellBytes(unsigned cell) {
  std::string bytes;
  if (cell > 0xFF) bytes.push_back(static_cast<char>(cell >> 8));
  bytes.push_back(static_cast<char>(cell & 0xFF));
  return bytes;
}

// Every cell of the code page beyond ASCII: the single bytes, and each lead byte with each trail.
std::vector<unsigned> AllCells() {
  std::vector<unsigned> cells;
  for (unsigned byte = 0x80; byte <= 0xFF; ++byte) cells.push_back(byte);
  for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
    if (lead >= 0xA0 && lead < 0xE0) continue;
    for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
      if (trail != 0x7F) cells.push_back(lead << 8 | trail);
    }
  }
  return cells;
}

// The character the system's converter reads from a cell when it converts that character back
// to the same bytes.
std::optional<char32_t> ConverterCharacter(unsigned cell) {
  const std::string bytes = CellBytes(cell);
  const std::string character = platform::FromCodePage932(bytes);
  const Utf8Char c = ReadUtf8Char(character);
  if (!c.valid || c.length != character.size() || c.code < 0x80) return std::nullopt;
  const auto back = platform::ToCodePage932(character);
  if (!back || *back != bytes) return std::nullopt;
  return c.code;
}

// The table's cells that hold a character.
std::map<unsigned, char32_t> TableCells() {
  std::map<unsigned, char32_t> cells;
  for (const ShiftJisRow& row : ShiftJisRows()) {
    unsigned trail = row.firstTrail;
    ForEachUtf8Char(row.characters, [&](const Utf8Char& c, std::string_view) {
      if (row.lead != 0 && trail == 0x7F) ++trail;
      EXPECT_TRUE(c.valid) << "row " << unsigned{row.lead} << ":" << unsigned{row.firstTrail};
      if (c.code != 0xFFFD) cells[static_cast<unsigned>(row.lead) << 8 | trail] = c.code;
      ++trail;
    });
    EXPECT_LE(trail, row.lead == 0 ? 0x100u : 0xFDu) << "row " << unsigned{row.lead} << ":" << unsigned{row.firstTrail};
  }
  return cells;
}

TEST(ShiftJisTable, HoldsExactlyTheCharactersThatTheConverterCarriesBothWays) {
  const std::map<unsigned, char32_t> table = TableCells();
  std::map<char32_t, unsigned> expected;
  for (unsigned cell : AllCells()) {
#ifdef _WIN32
    // Windows' converter alone also maps the single bytes 0x80 to the control character U+0080
    // and 0xA0, 0xFD, 0xFE, 0xFF to the private-use U+F8F0…U+F8F3, which the table leaves out on
    // every system (C library converters have no such cells).
    if (cell == 0x80 || cell == 0xA0 || (cell >= 0xFD && cell <= 0xFF)) continue;
#endif
    const std::optional<char32_t> converter = ConverterCharacter(cell);
    const auto held = table.find(cell);
    if (converter) {
      expected[*converter] = cell;
      ASSERT_TRUE(held != table.end()) << "cell " << std::hex << cell << " lacks U+" << unsigned{*converter};
      EXPECT_EQ(held->second, *converter) << "cell " << std::hex << cell;
    } else {
      EXPECT_TRUE(held == table.end()) << "cell " << std::hex << cell << " holds U+" << unsigned{held->second}
                                       << ", which does not convert back to it";
    }
  }
  EXPECT_EQ(table.size(), expected.size());
  EXPECT_GT(expected.size(), 9000u);  // the code page itself, not an empty converter
  // The lookup gives each of them its cell, and nothing to any other character.
  for (char32_t code = 0x80; code <= 0xFFFF; ++code) {
    const auto cell = expected.find(code);
    const std::optional<unsigned> looked = ShiftJisCode(code);
    if (cell == expected.end()) {
      ASSERT_FALSE(looked) << "U+" << std::hex << unsigned{code};
    } else {
      ASSERT_EQ(looked, cell->second) << "U+" << std::hex << unsigned{code};
    }
  }
  for (char32_t code : {U'A', U'\U00020BB7', U'\U0010FFFF'}) EXPECT_FALSE(ShiftJisCode(code));
}

// Reading: every cell, and every pair of bytes (a lead byte before anything, a byte cut off at
// the end), reads through the table as the system's converter reads it, and so does a stream of
// random bytes. Windows' converter reads undefined cells otherwise (the table follows the C
// library's, which it was made from), so this runs where that converter is the system's.
TEST(ShiftJisTable, ReadsEveryByteSequenceAsTheConverterDoes) {
#ifdef _WIN32
  GTEST_SKIP() << "the table was made from the C library's converter";
#else
  for (unsigned cell : AllCells()) {
    const std::string bytes = CellBytes(cell);
    ASSERT_EQ(TextFromShiftJis(bytes), platform::FromCodePage932(bytes)) << "cell " << std::hex << cell;
  }
  for (unsigned first = 0; first <= 0xFF; ++first) {
    for (unsigned second = 0; second <= 0xFF; ++second) {
      const std::string bytes{static_cast<char>(first), static_cast<char>(second)};
      ASSERT_EQ(TextFromShiftJis(bytes), platform::FromCodePage932(bytes)) << std::hex << first << " " << second;
    }
  }
  std::mt19937 random(932);
  std::uniform_int_distribution<int> byte(0, 0xFF);
  for (int run = 0; run < 2000; ++run) {
    std::string bytes(1 + run % 40, '\0');
    for (char& b : bytes) b = static_cast<char>(byte(random));
    ASSERT_EQ(TextFromShiftJis(bytes), platform::FromCodePage932(bytes)) << "run " << run;
  }
  EXPECT_EQ(TextFromShiftJis("\x88\x9F\xED\x40\x81"), "亜纊\uFFFD");
#endif
}

}  // namespace
}  // namespace kobaru
