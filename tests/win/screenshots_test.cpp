// Pictures of every dialog as the screen shows it, for looking at (not compared): with
// KOBARU_WIN_SHOTS naming a folder, each dialog is opened on the screen and its window copied
// into FORM.bmp there. Skipped otherwise.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "figures/registry.h"
#include "platform/windows/wide_text.h"
#include "win/dialog_window.h"
#include "win/window_test_support.h"

namespace kobaru::win {
namespace {

// The window's pixels from the screen as a 24-bit bottom-up BMP file.
bool WriteWindowBmp(HWND window, const std::wstring& path) {
  RECT r;
  GetWindowRect(window, &r);
  const int width = r.right - r.left, height = r.bottom - r.top;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
  SelectObject(memory, old);
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = width;
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  const int stride = (width * 3 + 3) & ~3;
  std::vector<char> pixels(static_cast<std::size_t>(stride) * height);
  GetDIBits(memory, bitmap, 0, height, pixels.data(), reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof file + sizeof header;
  file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
  std::ofstream out(std::filesystem::path(path), std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof file);
  out.write(reinterpret_cast<const char*>(&header), sizeof header);
  out.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
  return static_cast<bool>(out);
}

TEST(DialogPictures, EveryDialogOnTheScreen) {
  const wchar_t* named = _wgetenv(L"KOBARU_WIN_SHOTS");
  if (named == nullptr || *named == 0) GTEST_SKIP() << "KOBARU_WIN_SHOTS names no folder";
  const std::wstring folder = named;  // the environment moves when the test changes it
  test::QuietWindows quiet;
  for (const DialogSpec* descriptor : DialogRegistry()) {
    DialogWindow dialog(*descriptor, {});
    ASSERT_TRUE(dialog.Open(nullptr, nullptr, true));
    SetWindowPos(dialog.hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE);
    SetForegroundWindow(dialog.hwnd());
    RedrawWindow(dialog.hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    for (int i = 0; i < 20; ++i) {
      RunPendingMessages();
      Sleep(20);
    }
    EXPECT_TRUE(WriteWindowBmp(dialog.hwnd(), folder + L"\\" + platform::windows::Wide(descriptor->form) + L".bmp"));
  }
}

}  // namespace
}  // namespace kobaru::win
