#pragma once
// Test support: environment variables set for one test and put back afterwards, and the user's
// configuration folder pointed at a folder of the test's own.
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/file_path.h"

namespace kobaru::test {

class ScopedEnvironment {
 public:
  ScopedEnvironment() = default;
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
  ~ScopedEnvironment() {
    for (const auto& [name, value] : saved_) Put(name.c_str(), value ? value->c_str() : nullptr);
  }

  // Sets a variable, or removes it when value is null.
  void Set(const char* name, const char* value) {
    if (saved_.find(name) == saved_.end()) {
      const char* old = std::getenv(name);
      saved_[name] = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
    }
    Put(name, value);
  }

  // Makes the configuration folder lie inside `folder`: XDG_CONFIG_HOME on POSIX systems,
  // APPDATA on Windows.
  void UseConfigHome(const std::filesystem::path& folder) {
#ifdef _WIN32
    Set("APPDATA", platform::Utf8FromPath(folder).c_str());
#else
    Set("XDG_CONFIG_HOME", platform::Utf8FromPath(folder).c_str());
#endif
  }

 private:
  static void Put(const char* name, const char* value) {
#ifdef _WIN32
    _putenv_s(name, value != nullptr ? value : "");  // an empty value removes the variable
#else
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
#endif
  }

  std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace kobaru::test
