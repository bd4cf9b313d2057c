#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "platform/config_folder.h"

namespace kobaru::platform {
namespace {

// Sets environment variables for one test and puts them back afterwards.
class Environment {
 public:
  void Set(const char* name, const char* value) {
    if (saved_.find(name) == saved_.end()) {
      const char* old = std::getenv(name);
      saved_[name] = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~Environment() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

TEST(ConfigFolder, XdgConfigHomeWhenAbsoluteOtherwiseTheHomesConfigFolder) {
  Environment env;
  env.Set("HOME", "/home/user");
  env.Set("XDG_CONFIG_HOME", "/tmp/config");
  EXPECT_EQ(ConfigFolder(), "/tmp/config/kobaru");
  env.Set("XDG_CONFIG_HOME", "relative/config");  // invalid by the XDG rule: ignored
  EXPECT_EQ(ConfigFolder(), "/home/user/.config/kobaru");
  env.Set("XDG_CONFIG_HOME", "");
  EXPECT_EQ(ConfigFolder(), "/home/user/.config/kobaru");
  env.Set("XDG_CONFIG_HOME", nullptr);
  EXPECT_EQ(ConfigFolder(), "/home/user/.config/kobaru");
  env.Set("HOME", nullptr);
  EXPECT_EQ(ConfigFolder(), "");
}

}  // namespace
}  // namespace kobaru::platform
