#pragma once
#include <string>
#include <string_view>

#include "core/link_call.h"

namespace kobaru {

// A JSON string literal of a UTF-8 text: quotes, backslashes and control characters escaped.
std::string JsonString(std::string_view text);

// One link call as a JSON object: {"op":"SendCommand","args":["LINE @0,0 @0,-180  "]}.
std::string JsonLine(const LinkCall& call);

}  // namespace kobaru
