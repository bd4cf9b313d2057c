#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace kobaru::platform {

// A Shift-JIS text (Windows code page 932, with its NEC and IBM extensions) as UTF-8. Nothing
// when the bytes are not Shift-JIS: a byte the code page leaves undefined, a lead byte without
// a valid trail byte, or a lead byte cut off at the end.
std::optional<std::string> Utf8FromShiftJis(std::string_view bytes);

}  // namespace kobaru::platform
