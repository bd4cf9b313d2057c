#pragma once
// The messages the Windows program shows: a message box owned by a window, or, where a test has
// taken them, a call of its own (a message box would wait for a click no test gives).
#include <windows.h>

#include <functional>
#include <string>

namespace kobaru::win {

// Shows a warning with a caption and a text (UTF-8).
void ShowMessage(HWND owner, const std::string& caption, const std::string& text);

// Sends every later message to `take` instead of a message box; an empty function restores them.
void TakeMessages(std::function<void(const std::string& caption, const std::string& text)> take);

}  // namespace kobaru::win
