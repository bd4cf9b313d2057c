// The kobaru command on arbitrary arguments (NUL-separated words), without -o and --into and
// without the commands whose work is to write files they are given (preset, jw, jw-bat), so that
// nothing is written to disk. Oracles: an exit status of the documented
// set; messages free of control characters and valid UTF-8; the calls format as valid JSON lines;
// usage errors and refusals print nothing else on standard output (the calculator excepted, which
// prints its fields as they stand).
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "core/utf8.h"

namespace {

bool ValidUtf8Text(const std::string& text) { return kobaru::ValidUtf8(text) == text; }

// A JSON string starting at text[i] == '"'; i ends past its closing quote.
bool JsonString(const std::string& text, std::size_t& i) {
  for (++i; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '"') return ++i, true;
    if (c < 0x20) return false;
    if (c == '\\') {
      if (++i >= text.size()) return false;
      if (text[i] == 'u') {
        if (i + 4 >= text.size()) return false;
        for (int k = 1; k <= 4; ++k) {
          if (!std::isxdigit(static_cast<unsigned char>(text[i + k]))) return false;
        }
        i += 4;
      } else if (std::string("\"\\/bfnrt").find(text[i]) == std::string::npos) {
        return false;
      }
    }
  }
  return false;
}

// One line of the calls format: {"op":"NAME","args":["…",…]}.
bool CallLine(const std::string& line) {
  const std::string head = "{\"op\":";
  if (line.rfind(head, 0) != 0) return false;
  std::size_t i = head.size();
  if (i >= line.size() || line[i] != '"' || !JsonString(line, i)) return false;
  const std::string args = ",\"args\":[";
  if (line.compare(i, args.size(), args) != 0) return false;
  i += args.size();
  if (i < line.size() && line[i] == ']') return line.substr(i) == "]}";
  while (i < line.size() && line[i] == '"' && JsonString(line, i)) {
    if (i < line.size() && line[i] == ',') {
      ++i;
      continue;
    }
    return line.substr(i) == "]}";
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.emplace_back();
    } else {
      args.back().push_back(static_cast<char>(data[i]));
    }
  }
  for (const std::string& word : args) {
    // Never a file: -o writes the output, --into adds the figure to a drawing and writes it back.
    if (word == "-o" || word.rfind("-o=", 0) == 0) return -1;
    if (word == "--into" || word.rfind("--into=", 0) == 0) return -1;
  }
  // Saving and deleting presets writes the user's presets file; jw rewrites the exchange file it
  // names, and jw-bat writes a folder of BATs.
  if (args[0] == "preset" || args[0] == "jw" || args[0] == "jw-bat") return -1;
  std::ostringstream out, err;
  const int status = kobaru::RunKobaru(args, out, err);
  const std::string output = out.str(), message = err.str();
  if (status != 0 && status != 2 && status != 3 && status != 4) std::abort();
  if (!ValidUtf8Text(message)) std::abort();
  for (char c : message) {
    if ((static_cast<unsigned char>(c) < 0x20 && c != '\n') || c == 0x7F) std::abort();
  }
  if (status != 0 && message.empty()) std::abort();
  if (status == 2 && !output.empty()) std::abort();
  const bool calls = !output.empty() && output[0] == '{';
  if (calls) {
    if (!ValidUtf8Text(output)) std::abort();
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
      if (!CallLine(line)) std::abort();
    }
    if (status == 3 && output != "{\"op\":\"ActivateCad\",\"args\":[]}\n") std::abort();
  } else if (status == 3 && !output.empty() && args[0] != "calc") {
    // The calculator prints the fields as they stand also when the calculation stopped.
    std::abort();
  }
  return 0;
}
