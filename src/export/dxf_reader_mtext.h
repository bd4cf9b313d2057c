#pragma once
// The DXF reader's pieces: a multiline text (MTEXT) as the lines of text it shows.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "cad/drawing.h"
#include "export/dxf_reader_groups.h"

namespace kobaru::dxf_read {

// The plain text of an MTEXT's value: its formatting codes (fonts, heights, colours, widths,
// alignments, underlines, braces) removed, paragraph and column breaks as line feeds, stacked
// fractions as "a/b", the escaped characters (\\ \{ \} \~ \U+XXXX) and %%d, %%p, %%c as the
// characters they stand for.
std::string MtextPlainText(std::string_view value);

// The lines of a plain text wrapped at a width (0: only at its line feeds), each character as
// wide as the sheet estimates it for the height; a line breaks after its last space where it
// has one, else before the character that would pass the width.
std::vector<std::string> WrappedLines(std::string_view plain, double height, double width);

// An MTEXT of groups[begin, end) as one text for each of its lines, stacked at its line spacing
// from its insertion point by its attachment (top, middle or bottom; left, centre or right).
void ReadMtext(std::vector<cad::Shape>& shapes, const std::vector<Group>& groups, std::size_t begin, std::size_t end,
               DxfVersion version);

}  // namespace kobaru::dxf_read
