/*
 * The main window of the Windows program: it turns the main window model's menus into a Win32 menu
 * bar, numbers each command entry by its place in commands_, and sends menu clicks and its two
 * buttons to Run. Open registers the class with DefWindowProcW, creates the window, and only then
 * stores this in GWLP_USERDATA and swaps in WindowProc, so messages sent while the window is being
 * created go to the default procedure. Drawing dialogs opened from the Draw menu are owned in
 * dialogs_, export each DRAW through ExportFigure and, when "前回の値で開く" is on, keep their texts when
 * left. RunMainWindow holds a named mutex so that a second copy only points at the first.
 */
#include "win/main_window.h"

#include <shellapi.h>

#include <filesystem>

#include "figures/registry.h"
#include "platform/file_path.h"
#include "platform/windows/wide_text.h"
#include "win/about_window.h"
#include "win/dialog_fonts.h"
#include "win/figure_export.h"
#include "win/jw_session.h"
#include "win/messages.h"
#include "win/remembered_values.h"
#include "win/screen_units.h"
#include "win/window_class.h"

namespace kobaru::win {
namespace {

using platform::windows::Wide;

constexpr wchar_t kMainClass[] = L"KobaruMain";
constexpr int kFirstCommand = 1000;
constexpr int kLayersButton = 10;

// The error_code overload never throws: a path that cannot be inspected counts as missing, and
// ShowHelp then names it.
bool FileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(platform::PathFromUtf8(path), error);
}

}  // namespace

// Only the direct items of each top menu are searched, not their submenus, and only the first
// DrawSchedule entry of a menu gets the new entry after it. The entry's command is None; Run
// recognises it by its control, kExportTargetControl.
std::vector<MenuItem> WindowsMenus() {
  std::vector<MenuItem> menus = MainMenus(DialogRegistry());
  for (MenuItem& menu : menus) {
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
      if (menu.items[i].command != MainCommand::DrawSchedule) continue;
      MenuItem target{MenuItem::Kind::Command, kExportTargetControl, "作図の書き出し先…", MainCommand::None, "", {}};
      // The index-based loop survives the insert, which may move the vector's items; the break
      // keeps the loop from going on to the entry just added.
      menu.items.insert(menu.items.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(target));
      break;
    }
  }
  return menus;
}

// The menus are built once here. commands_ later holds pointers into menus_, so menus_ must not be
// resized or reassigned once Open has built the menu bar.
MainWindow::MainWindow() : menus_(WindowsMenus()) {}

MainWindow::~MainWindow() {
  // The dialogs are destroyed before the main window.
  dialogs_.clear();
  if (window_ != nullptr) DestroyWindow(window_);
}

// Builds one popup, recursing into submenus. Each command entry gets the id kFirstCommand plus its
// index in commands_, in the order the entries are met: the third command found gets 1002, and
// Handle turns 1002 back into commands_[2].
HMENU MainWindow::BuildMenu(const MenuItem& menu) {
  HMENU popup = CreatePopupMenu();
  for (const MenuItem& item : menu.items) {
    switch (item.kind) {
      case MenuItem::Kind::Submenu:
        AppendMenuW(popup, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(BuildMenu(item)),
                    Wide(item.caption).c_str());
        break;
      case MenuItem::Kind::Separator: AppendMenuW(popup, MF_SEPARATOR, 0, nullptr); break;
      case MenuItem::Kind::Command:
        commands_.push_back(&item);
        AppendMenuW(popup, MF_STRING, kFirstCommand + commands_.size() - 1, Wide(item.caption).c_str());
        break;
    }
  }
  return popup;
}

void MainWindow::RefreshChecks() {
  for (std::size_t i = 0; i < commands_.size(); ++i) {
    // Of the checkable entries, only RememberValues can show a check; any other checkable entry is
    // always shown unchecked.
    if (!commands_[i]->checkable) continue;
    // RememberValues reads the settings file on each call, so the check shows what is stored, not
    // what was last clicked.
    const bool on = commands_[i]->command == MainCommand::RememberValues && RememberValues();
    CheckMenuItem(GetMenu(window_), static_cast<UINT>(kFirstCommand + i),
                  MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
  }
}

bool MainWindow::Open(bool show) {
  // The class is registered once per process, however many MainWindow objects are opened.
  static bool registered = false;
  if (!registered) {
    RegisterWindowClass(kMainClass, DefWindowProcW, GetSysColorBrush(COLOR_BTNFACE),
                        LoadIconW(nullptr, IDI_APPLICATION));
    registered = true;
  }
  HMENU bar = CreateMenu();
  for (const MenuItem& menu : menus_) {
    AppendMenuW(bar, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(BuildMenu(menu)), Wide(menu.caption).c_str());
  }
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  window_ = CreateWindowExW(WS_EX_CONTROLPARENT, kMainClass, Wide(MainTexts().caption).c_str(), style, CW_USEDEFAULT,
                            CW_USEDEFAULT, 300, 200, nullptr, bar, GetModuleHandleW(nullptr), nullptr);
  if (window_ == nullptr) return false;
  // The pointer must be stored before the procedure is swapped in: WindowProc passes any message
  // to DefWindowProcW while it finds no object.
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MainWindow::WindowProc));
  const UINT dpi = GetDpiForWindow(window_);
  auto button = [&](const MainButtonText& text, TwipRect at, int id, DWORD kind) {
    // Buttons are placed in twips and converted with the window's DPI, so they scale with the
    // screen.
    const RECT r = PixelRect(at, dpi);
    HWND made = CreateWindowExW(0, L"BUTTON", Wide(text.caption).c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | kind,
                                r.left, r.top, r.right - r.left, r.bottom - r.top, window_,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(DialogFont(9, true, dpi)), FALSE);
    return made;
  };
  layers_ = button(MainTexts().layers, {2100, 90, 585, 585}, kLayersButton, BS_PUSHBUTTON);
  // The Exit button uses IDCANCEL, so clicking it and pressing Esc both reach the IDCANCEL case in
  // Handle and close the window.
  exit_ = button(MainTexts().exit, {2700, 90, 585, 585}, IDCANCEL, BS_DEFPUSHBUTTON);
  // The client area is 3330 by 720 twips. At 15 twips a design pixel that is 222 by 48 design
  // pixels, or 333 by 72 screen pixels at 144 dpi.
  RECT frame{0, 0, TwipsToPixels(3330, dpi), TwipsToPixels(720, dpi)};
  // TRUE says the window has a menu, so the frame grows by the menu bar as well as the caption and
  // borders; the client area then keeps its twip size.
  AdjustWindowRectExForDpi(&frame, style, TRUE, WS_EX_CONTROLPARENT, dpi);
  SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top, SWP_NOMOVE | SWP_NOZORDER);
  // The menu bar must be attached before the checks are set, because RefreshChecks finds the menu
  // through GetMenu.
  RefreshChecks();
  if (show) {
    ShowWindow(window_, SW_SHOW);
    SetFocus(exit_);
  }
  return true;
}

LRESULT CALLBACK MainWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  // The window_ check also turns away messages after WM_DESTROY, which clears window_ while the
  // window still exists.
  if (self == nullptr || self->window_ != hwnd) return DefWindowProcW(hwnd, message, wParam, lParam);
  return self->Handle(message, wParam, lParam);
}

LRESULT MainWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      // IDOK and IDCANCEL both close the window; ids from neither a button nor the menu are
      // ignored.
      if (id == IDCANCEL || id == IDOK) {
        DestroyWindow(window_);
      } else if (id == kLayersButton) {
        // The Layers button runs the first LoadLayers entry found in the menus; where the menus
        // hold none, the click does nothing.
        for (const MenuItem* item : commands_) {
          if (item->command == MainCommand::LoadLayers) {
            Run(*item);
            break;
          }
        }
      } else if (id >= kFirstCommand && id < kFirstCommand + static_cast<int>(commands_.size())) {
        Run(*commands_[static_cast<std::size_t>(id - kFirstCommand)]);
      }
      return 0;
    }
    case WM_PAINT: {
      // The title: a red caption over a blue copy of it, a little lower, that reads as one.
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window_, &paint);
      const UINT dpi = GetDpiForWindow(window_);
      HGDIOBJ old = SelectObject(dc, DialogFont(15.75, true, dpi));
      SetBkMode(dc, TRANSPARENT);
      const std::wstring title = Wide(MainTexts().title);
      RECT red = PixelRect({660, 180, 1425, 375}, dpi);
      RECT blue = red;
      OffsetRect(&blue, 0, TwipsToPixels(30, dpi));
      // The blue copy is drawn first and 30 twips lower, so the red caption lies over it.
      SetTextColor(dc, RGB(0, 0, 255));
      DrawTextW(dc, title.c_str(), -1, &blue, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
      SetTextColor(dc, RGB(255, 0, 0));
      DrawTextW(dc, title.c_str(), -1, &red, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
      SelectObject(dc, old);
      EndPaint(window_, &paint);
      return 0;
    }
    case WM_DESTROY:
      // Clearing window_ makes open() false, which ends RunMessages in RunMainWindow.
      // PostQuitMessage is sent only for a window marked with QuitOnClose.
      window_ = nullptr;
      if (quitOnClose_) PostQuitMessage(0);
      return 0;
    default: break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

// Returns null for an unknown form or where the new dialog cannot be opened. A form's dialog is
// matched by the address of its descriptor, so one dialog per form is kept.
DialogWindow* MainWindow::OpenDialog(const std::string& form, bool show) {
  const DialogSpec* descriptor = FindDialog(form);
  if (descriptor == nullptr) return nullptr;
  // Dialogs that were closed are let go; an open one of the form comes to the front.
  std::erase_if(dialogs_, [](const std::unique_ptr<DialogWindow>& dialog) { return !dialog->open(); });
  for (const auto& dialog : dialogs_) {
    if (&dialog->descriptor() == descriptor) {
      if (show) SetForegroundWindow(dialog->hwnd());
      return dialog.get();
    }
  }
  DialogWindow::Actions actions;
  HWND owner = window_;
  // The owner is the window's handle at this moment; ExportFigure uses it as the owner of its
  // messages.
  actions.draw = [descriptor, owner](std::size_t figure, const FieldTexts& fields, const auto& tags) {
    ExportFigure(owner, *descriptor, figure, fields, tags);
    return false;  // the dialog stays for the next DRAW
  };
  actions.leave = [descriptor, owner](const FieldTexts& fields) {
    if (!RememberValues()) return;
    std::string error;
    // No rule choice is passed, so only the field texts are kept for a dialog opened from the
    // menu.
    if (!RememberTexts(*descriptor, fields, std::nullopt, error)) {
      ShowMessage(owner, "Kobaru", "前回の値を保存できません: " + error);
    }
  };
  auto dialog = std::make_unique<DialogWindow>(*descriptor, std::move(actions));
  std::optional<FieldTexts> kept;
  // The kept texts are read only while the switch is on; otherwise the dialog opens with its
  // presets, as null is passed.
  if (RememberValues()) kept = RememberedTexts(*descriptor);
  // The dialog is opened without an owner window. A dialog that fails to open is destroyed here
  // and never stored.
  if (!dialog->Open(nullptr, kept ? &*kept : nullptr, show)) return nullptr;
  dialogs_.push_back(std::move(dialog));
  return dialogs_.back().get();
}

void MainWindow::ShowHelp() {
  const std::string page = HelpPageForContext(kHelpContext);
  if (!FileExists(page)) {
    ShowMessage(window_, "Kobaru", "ヘルプのページ「" + page + "」がありません。");
    return;
  }
  // ShellExecuteW returns a value above 32 on success, so 32 or less means the page could not be
  // opened.
  const auto result =
      reinterpret_cast<INT_PTR>(ShellExecuteW(window_, L"open", Wide(page).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  if (result <= 32) ShowMessage(window_, "Kobaru", "ヘルプのページ「" + page + "」を開けません。");
}

void MainWindow::Run(const MenuItem& item) {
  // The export entry is tested before the switch because its command is None, which the switch
  // ignores.
  if (item.control == kExportTargetControl) {
    ChooseExportTarget(window_);
    return;
  }
  switch (item.command) {
    case MainCommand::OpenDialog: OpenDialog(item.opens); break;
    case MainCommand::ShowVersion: OpenAboutWindow(window_); break;
    case MainCommand::OpenHelp: ShowHelp(); break;
    case MainCommand::RememberValues: {
      std::string error;
      // The switch is flipped from the value stored in the file. RefreshChecks runs even when the
      // write fails, so the check keeps showing the stored value.
      if (!SetRememberValues(!RememberValues(), error))
        ShowMessage(window_, "Kobaru", "設定を保存できません: " + error);
      RefreshChecks();
      break;
    }
    case MainCommand::Exit: DestroyWindow(window_); break;
    case MainCommand::LoadLayers:
      ShowMessage(window_, "Kobaru",
                  "この版は CAD を操作しません。画層は書き出す DXF に入ります（ﾂｰﾙ → 作図の書き出し先…）。");
      break;
    case MainCommand::DrawSchedule:
      ShowMessage(window_, "Kobaru", "建具表は kobaru.exe schedule LIST.csv -o 建具表.dxf で作ります。");
      break;
    case MainCommand::StartLt98:
    case MainCommand::StartLt97:
    case MainCommand::StartCalculator: {
      // A program marked maximised is started with SW_MAXIMIZE; as with help, a result of 32 or
      // less is reported as a failure to start.
      const ProgramStart start = ProgramFor(item.command);
      const auto result =
          reinterpret_cast<INT_PTR>(ShellExecuteW(window_, nullptr, Wide(start.program).c_str(), nullptr, nullptr,
                                                  start.maximised ? SW_MAXIMIZE : SW_SHOWNORMAL));
      if (result <= 32) ShowMessage(window_, "Kobaru", "「" + start.program + "」を起動できません。");
      break;
    }
    case MainCommand::None: break;
  }
}

int RunMainWindow() {
  // The mutex is created already owned. When a copy already holds it, the handle is still
  // returned, with ERROR_ALREADY_EXISTS. Where creation fails, the handle is null and the window
  // runs with no single-copy guard.
  HANDLE single = CreateMutexW(nullptr, TRUE, kSingleCopyMutexName);
  if (single != nullptr && GetLastError() == ERROR_ALREADY_EXISTS) {
    ShowMessage(nullptr, std::string(kProgramTitle), SingleCopyMessage());
    // The first copy is found by its window class name, which only main windows use.
    if (HWND first = FindWindowW(kMainClass, nullptr)) SetForegroundWindow(first);
    CloseHandle(single);
    return kWinDone;
  }
  int status = kWinDone;
  {
    MainWindow main;
    main.QuitOnClose();
    if (!main.Open(true)) {
      // The status is kWinFailure only where the window could not be created.
      status = kWinFailure;
    } else {
      RunMessages([&] { return !main.open(); });
    }
  }
  if (single != nullptr) {
    ReleaseMutex(single);
    CloseHandle(single);
  }
  return status;
}

}  // namespace kobaru::win
