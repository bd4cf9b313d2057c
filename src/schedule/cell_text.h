#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kobaru::schedule {

// The text without spaces, tabs or ideographic spaces at either end.
std::string Trimmed(std::string_view text);

// The text without any space (ASCII or ideographic), for comparing names however spaced.
std::string Unspaced(std::string_view text);

// A cell's text as the lines the table writes it in: its own lines, trimmed, each wrapped
// between two characters where it would run past the width of a cell's text; empty lines at
// the start and the end dropped.
std::vector<std::string> CellLines(std::string_view text);

}  // namespace kobaru::schedule
