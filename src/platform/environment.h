#pragma once
#include <string>

namespace kobaru::platform {

// An environment variable as a UTF-8 text, empty when it is not set. On Windows it is read wide,
// so that a value outside the ANSI code page (a user name such as 山田) survives.
std::string EnvironmentVariable(const char* name);

}  // namespace kobaru::platform
