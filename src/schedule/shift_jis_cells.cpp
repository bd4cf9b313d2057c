#include "schedule/shift_jis_cells.h"

#include <algorithm>
#include <map>
#include <string>

#include "core/utf8.h"
#include "export/text_encoding.h"
#include "schedule/cell_text.h"

namespace kobaru::schedule {
namespace {

// Which characters Shift-JIS carries, asked of the code page once per character.
class ShiftJisCharacters {
 public:
  // The characters of a text it cannot carry, each once, in the order they first appear.
  std::vector<char32_t> Missing(std::string_view text) {
    std::vector<char32_t> missing;
    ForEachUtf8Char(text, [&](const Utf8Char& c, std::string_view bytes) {
      if (c.code < 0x80 || Carries(c.code, bytes)) return;
      if (std::find(missing.begin(), missing.end(), c.code) == missing.end()) missing.push_back(c.code);
    });
    return missing;
  }

 private:
  bool Carries(char32_t code, std::string_view bytes) {
    auto known = carried_.find(code);
    if (known == carried_.end()) known = carried_.emplace(code, !FirstCharNotInShiftJis(bytes)).first;
    return known->second;
  }

  std::map<char32_t, bool> carried_;
};

std::string Described(const std::vector<char32_t>& characters) {
  std::string text;
  for (char32_t c : characters) text += (text.empty() ? "" : ", ") + DescribeCharacter(c);
  return text;
}

}  // namespace

std::vector<Problem> CellsNotInShiftJis(const std::vector<CsvRecord>& records) {
  ShiftJisCharacters shiftJis;
  std::vector<Problem> problems;
  const CsvRecord* header = nullptr;
  for (const CsvRecord& record : records) {
    for (std::size_t i = 0; i < record.cells.size(); ++i) {
      const std::vector<char32_t> missing = shiftJis.Missing(record.cells[i]);
      if (missing.empty()) continue;
      const bool named = header != nullptr && i < header->cells.size() && !Trimmed(header->cells[i]).empty();
      problems.push_back({.line = record.line,
                          .column = named ? Trimmed(header->cells[i]) : std::to_string(i + 1),
                          .kind = ProblemKind::NotInShiftJis,
                          .text = record.cells[i],
                          .detail = Described(missing)});
    }
    const bool blank = std::all_of(record.cells.begin(), record.cells.end(),
                                   [](const std::string& cell) { return Trimmed(cell).empty(); });
    if (header == nullptr && !blank) header = &record;
  }
  return problems;
}

}  // namespace kobaru::schedule
