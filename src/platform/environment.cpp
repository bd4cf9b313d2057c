#include "platform/environment.h"

#include <cstdlib>

#ifdef _WIN32
#include "platform/windows/wide_text.h"
#endif

namespace kobaru::platform {

std::string EnvironmentVariable(const char* name) {
#ifdef _WIN32
  const wchar_t* value = _wgetenv(windows::Wide(name).c_str());
  return value != nullptr ? windows::Utf8(value) : std::string();
#else
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
#endif
}

}  // namespace kobaru::platform
