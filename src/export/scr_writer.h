#pragma once
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "cad/drawing.h"

namespace kobaru {

// The encodings of a script: UTF-8 (the default) or Shift-JIS for old Japanese CADs.
enum class ScrEncoding { Utf8, ShiftJis };

// "utf-8" or "shift-jis" (case-insensitive) to an encoding.
std::optional<ScrEncoding> ParseScrEncoding(std::string_view text);

// The drawing as a CAD script (.scr) that redraws its entities in a real CAD, one input per
// line (CR LF): the world coordinate system and running snaps off; the linetypes and layers the
// entities use, made with their colours and linetypes; the entities layer by layer, at absolute
// world coordinates; then the seven standard running snaps. Text strings carry no line end or
// control character (each becomes a space).
std::string ScrText(const cad::Drawing& drawing, ScrEncoding encoding = ScrEncoding::Utf8);
void WriteScr(const cad::Drawing& drawing, ScrEncoding encoding, std::ostream& out);

}  // namespace kobaru
