#pragma once
#include <string>

namespace kobaru::platform {

// The folder of the program's data (the layer script, the help pages): KOBARU_RESOURCES when
// set; otherwise the installed folder beside the program (PREFIX/bin/kobaru → PREFIX/share/kobaru,
// or the program's own folder where it holds Kobaru.scr, as on Windows); otherwise the source
// tree's, for programs run from their build folder. A UTF-8 text.
std::string ProgramDataFolder();

// The program's layer script in the data folder: it creates the fourteen layers under their CAD
// names with their colours and linetypes, and leaves "0" current.
std::string LayerScriptFile();

}  // namespace kobaru::platform
