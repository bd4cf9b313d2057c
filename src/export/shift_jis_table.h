#pragma once
#include <optional>
#include <span>
#include <string_view>

namespace kobaru {

// A row of code page 932 (Shift-JIS with the Windows extensions): the characters of consecutive
// cells, the bytes `lead` (0 for a single byte) and `firstTrail` onwards, trail byte 0x7F left
// out. A cell holds the character that converts to its bytes and reads back from them as itself,
// or U+FFFD where no character does.
struct ShiftJisRow {
  unsigned char lead;
  unsigned char firstTrail;
  std::string_view characters;  // UTF-8
};

// The rows of the code page that hold a character beyond ASCII (tools/gen/shift_jis_table_main.cpp
// writes them from the system's converter; a test checks every cell against it).
std::span<const ShiftJisRow> ShiftJisRows();

// The cells that read as a character although that character is written with other bytes (the
// duplicates of the NEC and IBM extensions: 0xED40 reads as "纊", which is written 0xFA5C); U+FFFD
// in every other cell. Reading a file takes them, writing never gives them.
std::span<const ShiftJisRow> ShiftJisReadOnlyRows();

// The character a cell of the code page reads as (0xA6, 0x889F, 0xED40), from U+0080 on; nothing
// for a cell the code page does not define. The lookup is built from the rows at the first call.
std::optional<char32_t> ShiftJisCharacterAt(unsigned cell);

// The code page 932 bytes of a character from U+0080 on, as one number (0xA6 for "ｦ", 0x889F
// for "亜"), for the characters that read back exactly; nothing for every other character. The
// lookup is built from the rows at the first call.
std::optional<unsigned> ShiftJisCode(char32_t code);

}  // namespace kobaru
