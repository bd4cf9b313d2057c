#pragma once
// The BAT files through which Jw_cad runs a figure as an external transformation (外部変形).
// Jw_cad reads the directives of a BAT from its REM lines, a "#" within the first ten bytes of the
// line: `#jww` (a program for Jw_cad for Windows), `#cd` (run in the BAT's folder, where the
// exchange file JWC_TEMP.TXT is made), `#h0` (no data selected), `#0` and `#1` the prompts of the
// picked points, `#c` the prompts of options passed to the BAT, `#hm` a menu whose item number
// is passed as the first word, `#:N` the directives of item N, and `#e` the end of them.
#include <optional>
#include <string>
#include <vector>

#include "dialogs/preset_book.h"
#include "figures/registry.h"

namespace kobaru::jw {

// A BAT file: its name (UTF-8) and its lines (UTF-8, "\n" after each); written in code page 932
// with CRLF line ends (ExchangeBytes).
struct BatFile {
  std::string name;
  std::string text;
};

// A figure as the Draw menu names it: its menu entry's caption, and its heading where the dialog
// draws several ("1/100 FIX窓", "建築記号 レベル記号").
std::string FigureTitle(const FigureRef& figure);

// The file name of a figure's BAT: the figure's title (FigureTitle), characters Windows file names forbid in
// their full-width forms ("1／100 FIX窓.bat"); `suffix` before ".bat".
std::string BatFileName(const FigureRef& figure, std::string_view suffix = "");

// The fields a figure's BAT asks for: its main dimensions (number fields with a symbol that the
// figure reads), at most ten as Jw_cad allows.
std::vector<const FieldSpec*> PromptedFields(const FigureRef& figure);

// The BAT that asks for the base point, the direction (figures that turn) and the main
// dimensions, and calls `kobaru.exe jw FIGURE /CONTROL:TEXT… JWC_TEMP.TXT` beside it.
BatFile FigureBat(const FigureRef& figure);

// The BAT that asks for the base point and the direction (figures that turn) and opens the
// figure's dialog: `kobaru-win.exe --jw FIGURE JWC_TEMP.TXT` beside it, whose DRAW answers the
// file as `kobaru.exe jw` does and whose BACK draws nothing. Named as FigureBat's with "（画面）",
// so that both sets stand in one folder.
BatFile DialogBat(const FigureRef& figure);

// Whether a preset can be an item of a BAT's menu: a name code page 932 can carry, without the
// characters the menu or the command interpreter give a meaning ("|", "\"", "%").
bool FitsBatMenu(const Preset& preset);

// The BAT that offers the figure's presets in a menu (at most nine, as Jw_cad allows) and calls
// `kobaru.exe jw FIGURE --preset NAME JWC_TEMP.TXT` for the chosen one; none without presets.
std::optional<BatFile> PresetMenuBat(const FigureRef& figure, const std::vector<const Preset*>& presets);

}  // namespace kobaru::jw
