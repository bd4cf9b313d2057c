/*
 * Opens an about window. It registers its window class on first use and creates a captioned frame
 * holding one static label per kLabels entry plus an OK button. Every position is given in twips
 * and converted to pixels at the window's own DPI. The frame is then sized so its client area is
 * 5070 by 2430 twips. AboutProc colours each label by its control id, draws an etched rule, and
 * destroys the window on OK or Cancel. The window handle is returned once it is shown.
 */
#include "win/about_window.h"

#include <string>

#include "dialogs/about_dialog_model.h"
#include "platform/windows/wide_text.h"
#include "win/dialog_fonts.h"
#include "win/dialog_window.h"
#include "win/screen_units.h"
#include "win/window_class.h"

namespace kobaru::win {
namespace {

using platform::windows::Wide;

constexpr wchar_t kAboutClass[] = L"KobaruAbout";

// One static text: a member pointer choosing which AboutTexts string it shows, its rectangle in
// twips, its point size, its text colour and its static-control alignment style.
struct Label {
  const std::string AboutTexts::*text;
  TwipRect at;
  double points;
  COLORREF colour;
  DWORD align;
};

// The Qt dialog's labels: the blue shadow of the title under its red copy, the version, the two
// lines of description and the footer.
const Label kLabels[] = {
    {&AboutTexts::title, {1950, 150, 2400, 450}, 18, RGB(0, 0, 255), SS_CENTER},
    {&AboutTexts::title, {1920, 120, 2400, 450}, 18, RGB(255, 0, 0), SS_CENTER},
    {&AboutTexts::version, {2250, 570, 1800, 390}, 15.75, RGB(0, 0, 255), SS_CENTER},
    {&AboutTexts::description, {1500, 960, 3300, 300}, 11.25, RGB(0, 0, 0), SS_CENTER},
    {&AboutTexts::purpose, {1560, 1260, 3200, 300}, 11.25, RGB(0, 0, 0), SS_CENTER},
    {&AboutTexts::footer, {240, 1620, 4700, 360}, 12, RGB(128, 128, 128), SS_LEFT | SS_CENTERIMAGE},
};

LRESULT CALLBACK AboutProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      // The window is destroyed rather than hidden, so each OpenAboutWindow call builds a fresh
      // one.
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) DestroyWindow(window);
      return 0;
    case WM_CTLCOLORSTATIC: {
      // Label ids start at 100, so subtracting 100 gives the label's index in kLabels. Any id
      // outside that range keeps the default text colour.
      const int index = GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) - 100;
      HDC dc = reinterpret_cast<HDC>(wParam);
      SetBkMode(dc, TRANSPARENT);
      if (index >= 0 && index < static_cast<int>(std::size(kLabels))) SetTextColor(dc, kLabels[index].colour);
      // The transparent text mode and the button-face brush make each label blend with the class
      // background registered with the same brush.
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_PAINT: {
      // The etched rule above the footer: a grey line over a white one.
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      const UINT dpi = GetDpiForWindow(window);
      // The grey rule is one pixel high, spans 180 to 4980 twips across, and sits 1560 twips down.
      // The white line is the two pixels directly beneath it.
      const RECT grey{TwipsToPixels(180, dpi), TwipsToPixels(1560, dpi), TwipsToPixels(4980, dpi),
                      TwipsToPixels(1560, dpi) + 1};
      const RECT white{grey.left, grey.bottom, grey.right, grey.bottom + 2};
      FillRect(dc, &grey, GetSysColorBrush(COLOR_GRAYTEXT));
      FillRect(dc, &white, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
      EndPaint(window, &paint);
      return 0;
    }
    default: break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

HWND OpenAboutWindow(HWND owner) {
  // The class is registered on the first call only, and later calls reuse it.
  static bool registered = false;
  if (!registered) {
    RegisterWindowClass(kAboutClass, AboutProc, GetSysColorBrush(COLOR_BTNFACE));
    registered = true;
  }
  const AboutTexts& texts = AboutDialogTexts();
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
  // The 400 by 300 size is provisional. The window is resized below once its DPI is known, because
  // that DPI is read from the window itself.
  HWND window =
      CreateWindowExW(WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, kAboutClass, Wide(texts.caption).c_str(), style,
                      CW_USEDEFAULT, CW_USEDEFAULT, 400, 300, owner, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (window == nullptr) return nullptr;
  const UINT dpi = GetDpiForWindow(window);
  for (std::size_t i = 0; i < std::size(kLabels); ++i) {
    const Label& label = kLabels[i];
    const RECT r = PixelRect(label.at, dpi);
    HWND control = CreateWindowExW(0, L"STATIC", Wide(texts.*label.text).c_str(),
                                   WS_CHILD | WS_VISIBLE | SS_NOPREFIX | label.align, r.left, r.top, r.right - r.left,
                                   r.bottom - r.top, window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(100 + i)),
                                   GetModuleHandleW(nullptr), nullptr);
    // FALSE skips a redraw, since the window is not yet shown.
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(DialogFont(label.points, true, dpi)), FALSE);
  }
  const RECT ok = PixelRect({4080, 2040, 960, 345}, dpi);
  HWND button = CreateWindowExW(
      0, L"BUTTON", Wide(texts.okCaption).c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, ok.left,
      ok.top, ok.right - ok.left, ok.bottom - ok.top, window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDOK)),
      GetModuleHandleW(nullptr), nullptr);
  SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(DialogFont(9, true, dpi)), FALSE);
  // At 96 DPI a twip is a fifteenth of a pixel, so the client area is 338 by 162 pixels.
  // AdjustWindowRectExForDpi then adds the caption and frame at this DPI to give the outer size.
  RECT frame{0, 0, TwipsToPixels(5070, dpi), TwipsToPixels(2430, dpi)};
  AdjustWindowRectExForDpi(&frame, style, FALSE, WS_EX_DLGMODALFRAME, dpi);
  SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top, SWP_NOMOVE | SWP_NOZORDER);
  ShowWindow(window, SW_SHOW);
  // Focus goes to the OK button, the default push button.
  SetFocus(button);
  return window;
}

}  // namespace kobaru::win
