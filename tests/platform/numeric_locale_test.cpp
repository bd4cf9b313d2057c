#include <gtest/gtest.h>

#include "platform/numeric_locale.h"
#include "support/scoped_environment.h"

namespace kobaru::platform {
namespace {

using test::ScopedEnvironment;

#ifndef _WIN32
// The C locales' format is known without opening their files; it must be the one the C library
// reads from them, whichever variable names the locale.
TEST(UserNumberFormat, OfTheCLocalesIsTheOneTheCLibraryGivesThem) {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    for (const char* name : {"C", "POSIX", "C.UTF-8", "C.utf8"}) {
      const std::optional<LocaleNumberFormat> expected = NumberFormatOf(name);
      if (!expected) continue;  // not installed here
      ScopedEnvironment env;
      for (const char* other : {"LC_ALL", "LC_NUMERIC", "LANG"}) env.Set(other, nullptr);
      env.Set(variable, name);
      const std::optional<LocaleNumberFormat> format = UserNumberFormat();
      ASSERT_TRUE(format) << variable << "=" << name;
      EXPECT_EQ(format->decimal, expected->decimal) << variable << "=" << name;
      EXPECT_EQ(format->grouping, expected->grouping) << variable << "=" << name;
    }
  }
}

// LC_ALL rules over LC_NUMERIC, which rules over LANG; an empty variable counts as unset.
TEST(UserNumberFormat, TakesTheLocaleFromTheVariablesInPosixOrder) {
  ScopedEnvironment env;
  env.Set("LC_ALL", "");
  env.Set("LC_NUMERIC", "xx_NO.UTF-8");  // not installed anywhere
  env.Set("LANG", "C");
  EXPECT_FALSE(UserNumberFormat());
  env.Set("LC_ALL", "C");
  EXPECT_TRUE(UserNumberFormat());
  env.Set("LC_ALL", nullptr);
  env.Set("LC_NUMERIC", nullptr);
  env.Set("LANG", "xx_NO.UTF-8");
  EXPECT_FALSE(UserNumberFormat());
}
#endif

}  // namespace
}  // namespace kobaru::platform
