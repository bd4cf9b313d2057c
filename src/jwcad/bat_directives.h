#pragma once
// Jw_cad's reading of a BAT's directives: the lines that begin with REM (any letter case, after
// an optional "@"), whose "#" stands within the first ten bytes of the line (code page 932
// bytes: a "#" further on is no directive), give the directive that follows the "#" up to the
// line's end.
#include <string>
#include <string_view>
#include <vector>

namespace kobaru::jw {

struct BatDirective {
  int line = 0;      // 1-based
  std::string text;  // after the "#", UTF-8 ("jww", "c 幅 W（無指定:800）: /_/Text1:")
};

struct BatReading {
  std::string title;                     // the first line's REM text (Jw_cad's file list)
  std::vector<BatDirective> directives;  // in the order of the lines
  std::vector<std::string> commands;     // the lines that are neither REM lines nor labels
  std::vector<std::string> labels;       // ":EXE", ":EXE-1" …
  bool crlf = true;                      // every line ends with CR LF
};

// Reads a BAT's code page 932 bytes.
BatReading ReadBatDirectives(std::string_view cp932);

}  // namespace kobaru::jw
