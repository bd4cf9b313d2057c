#pragma once
// The main window of the Windows program: the menus of the main window model, one copy at a
// time, the version dialog and help. A dialog opened from the Draw menu writes each DRAW to the
// DXF or LISP file chosen in the ﾂｰﾙ menu.

namespace kobaru::win {

// Runs the main window to its end: the program's status.
int RunMainWindow();

}  // namespace kobaru::win
