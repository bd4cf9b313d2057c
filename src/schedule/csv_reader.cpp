#include "schedule/csv_reader.h"

namespace kobaru::schedule {
namespace {

// The length of the line break at `i` (CR LF: 2; LF or CR: 1), or 0.
std::size_t LineBreakAt(std::string_view text, std::size_t i) {
  if (text[i] == '\n') return 1;
  if (text[i] == '\r') return i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
  return 0;
}

}  // namespace

CsvTable ReadCsv(std::string_view text) {
  CsvTable table;
  std::size_t line = 1;
  std::size_t i = 0;
  while (i < text.size()) {
    CsvRecord record{.line = line, .cells = {}};
    // One cell per pass; the record ends at a line break outside quotes or at the end.
    while (true) {
      std::string cell;
      if (i < text.size() && text[i] == '"') {
        const std::size_t openedOn = line;
        ++i;
        while (true) {
          if (i >= text.size()) {
            table.problem = Problem{.line = openedOn, .kind = ProblemKind::UnclosedQuote};
            table.records.clear();
            return table;
          }
          if (text[i] == '"') {
            if (i + 1 < text.size() && text[i + 1] == '"') {
              cell.push_back('"');
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          if (const std::size_t br = LineBreakAt(text, i)) {
            cell.push_back('\n');
            i += br;
            ++line;
            continue;
          }
          cell.push_back(text[i++]);
        }
        const std::size_t rest = i;
        while (i < text.size() && text[i] != ',' && LineBreakAt(text, i) == 0) ++i;
        if (i > rest) {
          table.problem = Problem{.line = line, .column = std::to_string(record.cells.size() + 1),
                                  .kind = ProblemKind::TextAfterQuote, .text = std::string(text.substr(rest, i - rest))};
          table.records.clear();
          return table;
        }
      } else {
        while (i < text.size() && text[i] != ',' && LineBreakAt(text, i) == 0) cell.push_back(text[i++]);
      }
      record.cells.push_back(std::move(cell));
      if (i < text.size() && text[i] == ',') {
        ++i;
        continue;
      }
      if (i < text.size()) {
        i += LineBreakAt(text, i);
        ++line;
      }
      break;
    }
    table.records.push_back(std::move(record));
  }
  return table;
}

}  // namespace kobaru::schedule
