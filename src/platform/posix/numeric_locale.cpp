#include "platform/numeric_locale.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <string_view>

namespace kobaru::platform {
namespace {

// A separator as UTF-8, or empty where the locale's text is not UTF-8 (a legacy-encoded locale
// with a separator beyond ASCII); such a separator could never match a UTF-8 field text anyway.
std::string Separator(const char* text) {
  if (text == nullptr) return {};
  std::string bytes = text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c < 0x80) continue;
    std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
    if (length == 0 || i + length > bytes.size()) return {};
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return {};
    }
    i += length - 1;
  }
  return bytes;
}

// The name of the locale the environment gives numbers: LC_ALL, else LC_NUMERIC, else LANG (an
// empty variable counts as unset), else the C locale.
std::string_view NumericLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return "C";
}

// The C locale and its UTF-8 form, whose number format the C library defines without a file
// (decimal ".", no grouping): opening the locale's files for them costs more than a DRAW.
bool IsCLocale(std::string_view name) {
  for (std::string_view c : {"C", "POSIX", "C.UTF-8", "C.utf8", "C.UTF8", "C.utf-8"}) {
    if (name == c) return true;
  }
  return false;
}

}  // namespace

std::optional<LocaleNumberFormat> UserNumberFormat() {
  if (IsCLocale(NumericLocaleName())) return LocaleNumberFormat{".", ""};
  return NumberFormatOf("");
}

std::optional<LocaleNumberFormat> NumberFormatOf(const std::string& localeName) {
  // The empty name is the user's locale, from the environment.
  locale_t locale = newlocale(LC_NUMERIC_MASK, localeName.c_str(), static_cast<locale_t>(nullptr));
  if (locale == static_cast<locale_t>(nullptr)) return std::nullopt;
  LocaleNumberFormat format{Separator(nl_langinfo_l(RADIXCHAR, locale)), Separator(nl_langinfo_l(THOUSEP, locale))};
  freelocale(locale);
  return format;
}

}  // namespace kobaru::platform
