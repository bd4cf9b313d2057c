#pragma once
#include <string_view>

namespace kobaru {

// The text style every text Kobaru writes uses, in DXF files, scripts and LISP files alike: its
// own (a host drawing keeps its "Standard" style, whose font may have no Japanese glyphs), of
// height 0 (so TEXT always asks the height), in MS Gothic by its file name (a CAD without it
// substitutes a font of its own by that name).
inline constexpr std::string_view kTextStyle = "KOBARU";
inline constexpr std::string_view kTextStyleFont = "msgothic.ttc";

}  // namespace kobaru
