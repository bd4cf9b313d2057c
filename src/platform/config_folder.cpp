#include "platform/config_folder.h"

#include <cstdlib>

namespace kobaru::platform {
namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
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
