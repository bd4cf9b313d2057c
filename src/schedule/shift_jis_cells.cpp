#include "schedule/shift_jis_cells.h"

#include <algorithm>
#include <string>

#include "export/text_encoding.h"
#include "schedule/cell_text.h"

namespace kobaru::schedule {

std::vector<Problem> CellsNotInShiftJis(const std::vector<CsvRecord>& records) {
  std::vector<Problem> problems;
  const CsvRecord* header = nullptr;
  for (const CsvRecord& record : records) {
    for (std::size_t i = 0; i < record.cells.size(); ++i) {
      const std::vector<char32_t> missing = CharsNotInShiftJis(record.cells[i]);
      if (missing.empty()) continue;
      const bool named = header != nullptr && i < header->cells.size() && !Trimmed(header->cells[i]).empty();
      problems.push_back({.line = record.line,
                          .column = named ? Trimmed(header->cells[i]) : std::to_string(i + 1),
                          .kind = ProblemKind::NotInShiftJis,
                          .text = record.cells[i],
                          .detail = DescribeCharacters(missing)});
    }
    const bool blank = std::all_of(record.cells.begin(), record.cells.end(),
                                   [](const std::string& cell) { return Trimmed(cell).empty(); });
    if (header == nullptr && !blank) header = &record;
  }
  return problems;
}

}  // namespace kobaru::schedule
