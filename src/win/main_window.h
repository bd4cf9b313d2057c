#pragma once
// The main window of the Windows program: the menus of the main window model (File, Draw, ﾂｰﾙ),
// one copy at a time (a named mutex; a second copy says so and brings the first to the front),
// the version dialog and help. A dialog opened from the Draw menu writes each DRAW to the DXF or
// LISP file chosen with "作図の書き出し先…" in the ﾂｰﾙ menu.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "dialogs/main_window_model.h"
#include "win/dialog_window.h"

namespace kobaru::win {

// The menu entry that chooses the file DRAW writes to; added to the ﾂｰﾙ menu by this program.
inline constexpr const char* kExportTargetControl = "mnuExportTo";

class MainWindow {
 public:
  MainWindow();
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  bool Open(bool show);
  // Ends the thread's message loop when the window closes (the program's main window).
  void QuitOnClose() { quitOnClose_ = true; }
  HWND hwnd() const { return window_; }
  bool open() const { return window_ != nullptr; }
  // The menus as shown, and a click of one of their commands.
  const std::vector<MenuItem>& menus() const { return menus_; }
  void Run(const MenuItem& item);
  // The drawing dialog of a form, opened from the Draw menu (or brought to the front).
  DialogWindow* OpenDialog(const std::string& form, bool show = true);

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  HMENU BuildMenu(const MenuItem& menu);
  void ShowHelp();
  void RefreshChecks();

  HWND window_ = nullptr;
  std::vector<MenuItem> menus_;
  std::vector<const MenuItem*> commands_;  // by menu id - kFirstCommand
  std::vector<std::unique_ptr<DialogWindow>> dialogs_;
  HWND exit_ = nullptr;
  HWND layers_ = nullptr;
  bool quitOnClose_ = false;
};

// The menus of the main window model with this program's own entry in the ﾂｰﾙ menu.
std::vector<MenuItem> WindowsMenus();

// The mutex that one copy of the main window holds while it runs.
inline constexpr wchar_t kSingleCopyMutexName[] = L"Local\\Kobaru.KobaruWin.MainWindow";

// Runs the main window to its end: the program's status. A second copy shows the single-copy
// message and ends.
int RunMainWindow();

}  // namespace kobaru::win
