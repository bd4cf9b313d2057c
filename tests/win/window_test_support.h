#pragma once
// Test support for the Windows dialogs: messages taken instead of shown, a configuration folder
// of the test's own (no presets, nothing remembered), controls read back and keys pressed.
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "dialogs/dialog_spec.h"
#include "export/scratch_folder.h"
#include "platform/windows/wide_text.h"
#include "win/dialog_window.h"
#include "win/messages.h"

namespace kobaru::win::test {

class QuietWindows {
 public:
  QuietWindows() : config_("win-config") {
    old_ = _wgetenv(L"APPDATA") != nullptr ? _wgetenv(L"APPDATA") : L"";
    _wputenv_s(L"APPDATA", platform::windows::Wide(config_.File("")).c_str());
    TakeMessages(
        [this](const std::string& caption, const std::string& text) { messages.push_back(caption + ": " + text); });
  }
  ~QuietWindows() {
    TakeMessages({});
    _wputenv_s(L"APPDATA", old_.c_str());
    RunPendingMessages();
  }
  QuietWindows(const QuietWindows&) = delete;
  QuietWindows& operator=(const QuietWindows&) = delete;

  std::vector<std::string> messages;
  const kobaru::test::ScratchFolder& config() const { return config_; }

 private:
  kobaru::test::ScratchFolder config_;
  std::wstring old_;
};

// A control's rectangle in its window's client coordinates.
inline RECT RectInClient(HWND control, HWND window) {
  RECT r{};
  GetWindowRect(control, &r);
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

inline std::string Text(HWND control) {
  const int length = GetWindowTextLengthW(control);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  GetWindowTextW(control, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(length));
  return platform::windows::Utf8(text);
}

// A key pressed and let go on a control, through the thread's message loop.
inline void Key(HWND control, WPARAM key) {
  PostMessageW(control, WM_KEYDOWN, key, 1);
  PostMessageW(control, WM_KEYUP, key, 0xC0000001);
  RunPendingMessages();
}

// A click of a button, as a user's.
inline void Click(HWND button) {
  SendMessageW(button, BM_CLICK, 0, 0);
  RunPendingMessages();
}

inline bool OnSquare(const DialogSpec& dialog, const std::string& labelName) {
  for (const FieldSpec& field : dialog.fields) {
    if ("label:" + field.control == labelName) return field.look == FieldLook::OrangeSquare;
  }
  return false;
}

}  // namespace kobaru::win::test
