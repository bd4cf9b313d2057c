#include "jwcad/bat_directives.h"

#include "core/ascii_case.h"
#include "export/text_encoding.h"

namespace kobaru::jw {
namespace {

constexpr std::size_t kDirectiveReach = 10;

bool IsRemLine(std::string_view line) {
  if (!line.empty() && line.front() == '@') line.remove_prefix(1);
  while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
  return line.size() >= 3 && AsciiUpper(line.substr(0, 3)) == "REM" &&
         (line.size() == 3 || line[3] == ' ' || line[3] == '\t');
}

// Takes what a REM line numbered `number` holds: on the first line, the BAT's title (what follows
// "REM"); a directive, written after a '#' near the line's start.
void ReadRemLine(std::string_view line, int number, BatReading& reading) {
  if (number == 1) {
    std::string_view rest = line.substr(line.find_first_of("mM") + 1);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    reading.title = TextFromShiftJis(rest);
  }
  const std::size_t hash = line.find('#');
  if (hash != std::string_view::npos && hash < kDirectiveReach) {
    reading.directives.push_back({number, TextFromShiftJis(line.substr(hash + 1))});
  }
}

}  // namespace

BatReading ReadBatDirectives(std::string_view cp932) {
  BatReading reading;
  int number = 0;
  while (!cp932.empty()) {
    const std::size_t end = cp932.find('\n');
    std::string_view line = cp932.substr(0, end);
    cp932 = end == std::string_view::npos ? std::string_view{} : cp932.substr(end + 1);
    ++number;
    if (line.empty() || line.back() != '\r' || end == std::string_view::npos) reading.crlf = false;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (IsRemLine(line))
      ReadRemLine(line, number, reading);
    else if (!line.empty() && line.front() == ':')
      reading.labels.push_back(TextFromShiftJis(line));
    else if (!line.empty())
      reading.commands.push_back(TextFromShiftJis(line));
  }
  return reading;
}

}  // namespace kobaru::jw
