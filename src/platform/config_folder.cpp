#include "platform/config_folder.h"

#include "platform/environment.h"

namespace kobaru::platform {

std::string ConfigFolder() {
#ifdef _WIN32
  const std::string appData = EnvironmentVariable("APPDATA");
  return appData.empty() ? std::string() : appData + "\\Kobaru";
#else
  // The XDG Base Directory rule: a relative XDG_CONFIG_HOME is invalid and ignored.
  const std::string xdg = EnvironmentVariable("XDG_CONFIG_HOME");
  if (!xdg.empty() && xdg.front() == '/') return xdg + "/kobaru";
  const std::string home = EnvironmentVariable("HOME");
  return home.empty() ? std::string() : home + "/.config/kobaru";
#endif
}

}  // namespace kobaru::platform
