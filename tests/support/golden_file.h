#pragma once
// Test support: a whole output compared byte for byte with its golden file under tests/.
//
// On a difference the failure names the file and the first line that differs (its number, the
// kept line and the written one), or which of the two ends first. With KOBARU_UPDATE_GOLDENS=1
// in the environment the output is written over the golden file instead, and the test says so;
// read the whole diff of the file before committing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/atomic_file.h"

namespace kobaru::test {

// A text's lines, each with its line end ("\n") where it has one.
inline std::vector<std::string_view> LinesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size() - 1);
    lines.push_back(text.substr(start, end + 1 - start));
    start = end + 1;
  }
  return lines;
}

// A line as a message shows it: CR as "\r", a missing line end said.
inline std::string ShownLine(std::string_view line) {
  std::string out;
  const bool ended = !line.empty() && line.back() == '\n';
  if (ended) line.remove_suffix(1);
  for (char c : line) out += c == '\r' ? std::string("\\r") : std::string(1, c);
  return ended ? out : out + " (no line end)";
}

// Where two different texts part: the first line (from 1) that differs, with both lines.
inline std::string FirstDifferingLine(std::string_view kept, std::string_view written) {
  const std::vector<std::string_view> a = LinesOf(kept), b = LinesOf(written);
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  const std::string where = "line " + std::to_string(i + 1);
  if (i == a.size() && i == b.size()) return "no line (the texts are the same)";
  if (i == a.size()) return where + ": the kept file ends, the output goes on with\n  written: " + ShownLine(b[i]);
  if (i == b.size()) return where + ": the output ends, the kept file goes on with\n  kept:    " + ShownLine(a[i]);
  return where + ":\n  kept:    " + ShownLine(a[i]) + "\n  written: " + ShownLine(b[i]);
}

// Whether KOBARU_UPDATE_GOLDENS=1 asks for the golden files to be written again.
inline bool UpdatingGoldens() {
  const char* value = std::getenv("KOBARU_UPDATE_GOLDENS");
  return value != nullptr && std::string_view(value) == "1";
}

// `written` against the golden file at `path` (relative to tests/, e.g. "export/golden/x.dxf").
inline ::testing::AssertionResult MatchesGolden(const std::string& written, const std::string& path) {
  const std::string full = std::string(KOBARU_TESTS_DIR) + "/" + path;
  if (UpdatingGoldens()) {
    std::string error;
    if (!platform::WriteFileAtomically(full, written, error)) {
      return ::testing::AssertionFailure() << "KOBARU_UPDATE_GOLDENS=1: " << error;
    }
    std::cout << "[ GOLDEN   ] wrote tests/" << path << " (" << written.size() << " bytes)\n";
    return ::testing::AssertionSuccess();
  }
  std::ifstream file(full, std::ios::binary);
  if (!file.good()) {
    return ::testing::AssertionFailure() << "tests/" << path
                                         << " cannot be read (KOBARU_UPDATE_GOLDENS=1 writes it from the output)";
  }
  const std::string kept((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (written == kept) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the output differs from tests/" << path << " (" << written.size()
                                       << " bytes written, " << kept.size() << " kept) at "
                                       << FirstDifferingLine(kept, written)
                                       << "\n(when the change is meant: KOBARU_UPDATE_GOLDENS=1 writes the output "
                                          "into the file; read its whole diff before committing it)";
}

}  // namespace kobaru::test
