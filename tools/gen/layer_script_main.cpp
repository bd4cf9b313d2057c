// Writes the layer script the program ships, from the layer table, to standard output:
//   build/gen_layer_script > resources/Kobaru.scr
// A test checks that the committed file is what this writes.
#include <cstdio>

#include "export/layer_script.h"

int main() {
  const std::string text = kobaru::LayerScriptText();
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0 ? 0 : 1;
}
