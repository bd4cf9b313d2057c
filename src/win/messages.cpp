/*
 * Sends every warning either to a replaceable function held in one function-local static or, while
 * that function is empty, to a modal MessageBoxW warning box owned by the given window.
 */
#include "win/messages.h"

#include "platform/windows/wide_text.h"

namespace kobaru::win {
namespace {

std::function<void(const std::string&, const std::string&)>& Taker() {
  // Built on first use and kept for the whole process.
  static std::function<void(const std::string&, const std::string&)> taker;
  return taker;
}

}  // namespace

void ShowMessage(HWND owner, const std::string& caption, const std::string& text) {
  if (Taker()) {
    Taker()(caption, text);
    return;
  }
  using platform::windows::Wide;
  MessageBoxW(owner, Wide(text).c_str(), Wide(caption).c_str(), MB_OK | MB_ICONWARNING);
}

void TakeMessages(std::function<void(const std::string&, const std::string&)> take) { Taker() = std::move(take); }

}  // namespace kobaru::win
