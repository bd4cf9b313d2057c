#pragma once
// DRAW without Jw_cad: the figure drawn on a new drawing by the embedded CAD (the layer script
// first) and written to the DXF (R2018) or LISP file chosen in the ﾂｰﾙ menu, as
// `kobaru draw FIGURE --format dxf|lsp -o FILE` writes it, whole or not at all. The fitting's tags
// go with the DRAW as --mark, --height and --room go with the command line's; the file holds the
// figure as loose entities (no block), which carry no attributes, so its bytes are the same.
#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/dialog_spec.h"

namespace kobaru::win {

// The file DRAW writes to, kept with the remembered values; none until one is chosen.
std::optional<std::string> ExportTarget();
// Asks for the file with the system's save dialog, starting in the folder last used. False when
// the user cancels.
bool ChooseExportTarget(HWND owner);

// Writes the figure to the target (asking for one where none is chosen). False, with a message
// that names the file, when nothing was written.
// The tags are the placement's attributes (FittingTagAttributes of tags checked).
bool ExportFigure(HWND owner, const DialogSpec& dialog, std::size_t figure, const FieldTexts& fields,
                  const std::vector<std::pair<std::string, std::string>>& tags = {});

// The bytes of a figure's file as its name's ending chooses (".lsp": LISP, else DXF); none with
// the Japanese reason where the figure cannot be drawn or written.
std::optional<std::string> FigureFileBytes(const DialogSpec& dialog, std::size_t figure, const FieldTexts& fields,
                                           const std::string& path, std::string& why,
                                           const std::vector<std::pair<std::string, std::string>>& tags = {});

}  // namespace kobaru::win
