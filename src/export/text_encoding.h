#pragma once
#include <string>
#include <string_view>

#include "core/utf8.h"

namespace kobaru {

// A UTF-8 text in Shift-JIS (Windows code page 932); a character the code page lacks is written
// "\U+XXXX", as CAD programs read it.
std::string ShiftJisText(std::string_view utf8);

}  // namespace kobaru
