// kobaru-win.exe: the drawing dialogs as Windows windows.
//   kobaru-win.exe                      the main window with the Draw menu
//   kobaru-win.exe --jw FIGURE FILE     one external transformation of Jw_cad (see win/jw_session.h)
#include <windows.h>

#include <shellapi.h>

#include <string>
#include <vector>

#include "platform/windows/wide_text.h"
#include "win/jw_session.h"
#include "win/main_window.h"
#include "win/messages.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  using kobaru::platform::windows::Utf8;
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> words;
  for (int i = 1; i < count; ++i) words.push_back(Utf8(arguments[i]));
  LocalFree(arguments);
  if (!words.empty() && words[0] == "--jw") {
    if (words.size() != 3) {
      kobaru::win::ShowMessage(nullptr, "Kobaru", "使い方: kobaru-win.exe --jw 図形 交換ファイル");
      return kobaru::win::kWinUsage;
    }
    return kobaru::win::RunJwSession(words[1], words[2]);
  }
  if (!words.empty()) {
    kobaru::win::ShowMessage(nullptr, "Kobaru", "使い方: kobaru-win.exe [--jw 図形 交換ファイル]");
    return kobaru::win::kWinUsage;
  }
  return kobaru::win::RunMainWindow();
}
