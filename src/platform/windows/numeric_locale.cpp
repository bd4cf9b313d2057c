#include "platform/numeric_locale.h"

#include "platform/windows/wide_text.h"

namespace kobaru::platform {
namespace {

std::string Info(const wchar_t* locale, LCTYPE type) {
  wchar_t buffer[16];
  const int size = GetLocaleInfoEx(locale, type, buffer, 16);
  return size > 1 ? windows::Utf8(std::wstring_view(buffer, static_cast<std::size_t>(size - 1))) : std::string();
}

std::optional<LocaleNumberFormat> FormatOf(const wchar_t* locale) {
  wchar_t probe[2];
  if (GetLocaleInfoEx(locale, LOCALE_SDECIMAL, probe, 0) == 0) return std::nullopt;
  return LocaleNumberFormat{Info(locale, LOCALE_SDECIMAL), Info(locale, LOCALE_STHOUSAND)};
}

}  // namespace

std::optional<LocaleNumberFormat> UserNumberFormat() { return FormatOf(LOCALE_NAME_USER_DEFAULT); }

std::optional<LocaleNumberFormat> NumberFormatOf(const std::string& localeName) {
  const std::wstring name = windows::Wide(localeName);
  if (!IsValidLocaleName(name.c_str())) return std::nullopt;
  return FormatOf(name.c_str());
}

}  // namespace kobaru::platform
