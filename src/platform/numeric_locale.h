#pragma once
#include <optional>
#include <string>

namespace kobaru::platform {

// The separators of a numeric locale, as UTF-8 texts; a separator the locale leaves undefined is
// empty.
struct LocaleNumberFormat {
  std::string decimal;
  std::string grouping;
};

// The number format of the user's numeric locale (LC_ALL, LC_NUMERIC or LANG on POSIX systems;
// the user's regional settings on Windows), read anew at each call; nothing when the locale
// named there is not installed.
std::optional<LocaleNumberFormat> UserNumberFormat();

// The number format of a named locale ("de_DE.UTF-8" on POSIX systems, "de-DE" on Windows);
// nothing when it is not installed.
std::optional<LocaleNumberFormat> NumberFormatOf(const std::string& localeName);

}  // namespace kobaru::platform
