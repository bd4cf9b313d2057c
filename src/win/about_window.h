#pragma once
// The version dialog (frmAbout) from the version dialog model: the title, the version, the
// description and purpose, the footer and the OK button, at the Qt dialog's places.
#include <windows.h>

namespace kobaru::win {

// Opens the dialog, owned by a window; it closes with OK, Enter, Esc or its close box.
HWND OpenAboutWindow(HWND owner);

}  // namespace kobaru::win
