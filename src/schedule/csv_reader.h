#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "schedule/schedule_problem.h"

namespace kobaru::schedule {

// One record of a CSV text: the line where it starts (from 1) and its cells.
struct CsvRecord {
  std::size_t line = 0;
  std::vector<std::string> cells;
  bool operator==(const CsvRecord&) const = default;
};

// The most records and cells a reading keeps; past them it stops with a problem.
struct CsvLimits {
  std::size_t records = static_cast<std::size_t>(-1);
  std::size_t cells = static_cast<std::size_t>(-1);
};

struct CsvTable {
  std::vector<CsvRecord> records;
  std::optional<Problem> problem;  // set when the text is not CSV; `records` is then empty
};

// Reads CSV as RFC 4180 writes it, and as spreadsheets save it: cells separated by commas,
// records ended by CR LF, LF or CR; a cell in double quotes may hold commas, line breaks and
// doubled quotes (""); a quote inside an unquoted cell is an ordinary character. Line breaks in
// a quoted cell become LF. Refused: a quoted cell that is never closed, and text between a
// closing quote and the next comma or line end (the problem names the line and the column by
// its position, "3"), and a text of more records or cells than the limits (the problem names the
// line where the limit was passed).
CsvTable ReadCsv(std::string_view text, const CsvLimits& limits = {});

}  // namespace kobaru::schedule
