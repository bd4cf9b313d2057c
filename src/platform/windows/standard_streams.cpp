#include "platform/standard_streams.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>

#include "platform/windows/wide_text.h"

namespace kobaru::platform {

std::vector<std::string> ProgramArguments(int, char**) {
  // The narrow argv holds the arguments in the ANSI code page, which loses what it cannot show;
  // the wide command line holds them whole.
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> args;
  for (int i = 1; wide != nullptr && i < count; ++i) args.push_back(windows::Utf8(wide[i]));
  if (wide != nullptr) LocalFree(wide);
  return args;
}

void UseBinaryStandardStreams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

bool WriteStandardOutput(std::string_view bytes, std::string& error) {
  std::fflush(stdout);
  HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const DWORD chunk = left > (1u << 30) ? (1u << 30) : static_cast<DWORD>(left);
    DWORD written = 0;
    if (!WriteFile(out, data, chunk, &written, nullptr) || written == 0) {
      error = "cannot write the standard output: " + windows::ErrorText(GetLastError());
      return false;
    }
    data += written;
    left -= written;
  }
  return true;
}

}  // namespace kobaru::platform
