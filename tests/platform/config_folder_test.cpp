#include <gtest/gtest.h>

#include "platform/config_folder.h"
#include "support/scoped_environment.h"

namespace kobaru::platform {
namespace {

using test::ScopedEnvironment;

#ifdef _WIN32
TEST(ConfigFolder, TheUsersApplicationDataFolder) {
  ScopedEnvironment env;
  env.Set("APPDATA", "C:\\Users\\user\\AppData\\Roaming");
  EXPECT_EQ(ConfigFolder(), "C:\\Users\\user\\AppData\\Roaming\\Kobaru");
  // A user name outside the ANSI code page comes back as UTF-8.
  _wputenv_s(L"APPDATA", L"C:\\Users\\\u5C71\u7530\\AppData\\Roaming");
  EXPECT_EQ(ConfigFolder(), "C:\\Users\\山田\\AppData\\Roaming\\Kobaru");
  env.Set("APPDATA", nullptr);
  EXPECT_EQ(ConfigFolder(), "");
}
#else
TEST(ConfigFolder, XdgConfigHomeWhenAbsoluteOtherwiseTheHomesConfigFolder) {
  ScopedEnvironment env;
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
#endif

}  // namespace
}  // namespace kobaru::platform
