#include "platform/text_encoding.h"

#include "platform/windows/wide_text.h"

namespace kobaru::platform {
namespace {

constexpr UINT kCodePage = 932;

void RequireCodePage() {
  if (!IsValidCodePage(kCodePage)) throw EncodingUnavailable("code page 932 is not installed");
}

}  // namespace

std::optional<std::string> ToCodePage932(std::string_view utf8Character) {
  RequireCodePage();
  const std::wstring wide = windows::Wide(utf8Character);
  char buffer[16];
  BOOL usedDefault = FALSE;
  const int size = WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()),
                                       buffer, sizeof buffer, nullptr, &usedDefault);
  if (size <= 0 || usedDefault) return std::nullopt;
  return std::string(buffer, static_cast<std::size_t>(size));
}

std::string FromCodePage932(std::string_view text) {
  RequireCodePage();
  if (text.empty()) return {};
  const int size = MultiByteToWideChar(kCodePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(kCodePage, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
  return windows::Utf8(wide);
}

}  // namespace kobaru::platform
