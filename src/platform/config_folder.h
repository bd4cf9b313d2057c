#pragma once
#include <string>

namespace kobaru::platform {

// The user's configuration folder of Kobaru, shared by the command line and the desktop program:
// on POSIX systems $XDG_CONFIG_HOME/kobaru when XDG_CONFIG_HOME is an absolute path, otherwise
// $HOME/.config/kobaru; on Windows %APPDATA%\Kobaru. Empty when the environment names none.
// The folder need not exist yet.
std::string ConfigFolder();

}  // namespace kobaru::platform
