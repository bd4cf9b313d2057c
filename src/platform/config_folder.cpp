#include "platform/config_folder.h"

#include <cstdlib>

#ifdef _WIN32
#include "platform/windows/wide_text.h"
#endif

namespace kobaru::platform {
namespace {

// An environment variable as UTF-8; on Windows read wide, so that a user name outside the ANSI
// code page survives.
std::string Environment(const char* name) {
#ifdef _WIN32
  const wchar_t* value = _wgetenv(windows::Wide(name).c_str());
  return value != nullptr ? windows::Utf8(value) : std::string();
#else
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
#endif
}

}  // namespace

std::string ConfigFolder() {
#ifdef _WIN32
  const std::string appData = Environment("APPDATA");
  return appData.empty() ? std::string() : appData + "\\Kobaru";
#else
  // The XDG Base Directory rule: a relative XDG_CONFIG_HOME is invalid and ignored.
  const std::string xdg = Environment("XDG_CONFIG_HOME");
  if (!xdg.empty() && xdg.front() == '/') return xdg + "/kobaru";
  const std::string home = Environment("HOME");
  return home.empty() ? std::string() : home + "/.config/kobaru";
#endif
}

}  // namespace kobaru::platform
