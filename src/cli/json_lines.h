#pragma once
#include <string>
#include <string_view>

#include "core/link_call.h"

namespace kobaru {

// A JSON string literal of a text: quotes, backslashes and control characters escaped, and each
// byte that is not UTF-8 replaced by U+FFFD (as the file writers do), so that the line is valid JSON.
std::string JsonString(std::string_view text);

// One link call as a JSON object: {"op":"SendCommand","args":["LINE @0,0 @0,-180  "]}.
std::string JsonLine(const LinkCall& call);

}  // namespace kobaru
