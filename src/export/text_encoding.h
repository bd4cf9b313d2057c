#pragma once
#include <string>
#include <string_view>

#include "core/utf8.h"

namespace kobaru {

// A UTF-8 text in Shift-JIS (Windows code page 932); a character the code page lacks is written
// "\U+XXXX", as CAD programs read it. Throws platform::EncodingUnavailable when the system cannot
// convert to the code page, so that no file is written with every character escaped.
std::string ShiftJisText(std::string_view utf8);

}  // namespace kobaru
