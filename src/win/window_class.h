#pragma once
#include <windows.h>

namespace kobaru::win {

// Registers one of the program's window classes: the arrow cursor, its background and icon.
inline void RegisterWindowClass(const wchar_t* name, WNDPROC procedure, HBRUSH background, HICON icon = nullptr) {
  WNDCLASSEXW kind{};
  kind.cbSize = sizeof kind;
  kind.lpfnWndProc = procedure;
  kind.hInstance = GetModuleHandleW(nullptr);
  kind.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  kind.hbrBackground = background;
  kind.hIcon = icon;
  kind.lpszClassName = name;
  RegisterClassExW(&kind);
}

}  // namespace kobaru::win
