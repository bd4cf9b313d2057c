#pragma once
// Binary DXF files, read as the text of the same groups.
#include <string>
#include <string_view>

namespace kobaru {

// Whether a file's bytes are a binary DXF: they start with its sentinel
// "AutoCAD Binary DXF" CR LF SUB NUL.
bool IsBinaryDxf(std::string_view bytes);

// The groups of a binary DXF as an ASCII DXF text: each code, then its value as text (strings as
// they stand, reals in their shortest exact form, integers, binary chunks in hexadecimal). The
// group codes are two bytes each (R13 on) or one byte with 255 before a two-byte code (R12).
// Throws dxf_read::Refused, naming the byte, when a group is cut short.
std::string BinaryDxfAsText(std::string_view bytes);

}  // namespace kobaru
