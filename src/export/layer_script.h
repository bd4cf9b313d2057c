#pragma once
#include <string>
#include <vector>

#include "export/scr_writer.h"

namespace kobaru {

// The program's fourteen layers as a script makes them, from the layer table of the core.
std::vector<ScriptLayer> ProgramLayers();

// The layer script the program ships (resources/Kobaru.scr): the fourteen layers with their
// colours and linetypes, made by the rules of every generated script, UTF-16 LE with its byte
// order mark and CR LF line ends; layer "0" current at the end.
std::string LayerScriptText();

}  // namespace kobaru
