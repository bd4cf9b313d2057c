#include "schedule/csv_reader.h"

#include <string>
#include <utility>

namespace kobaru::schedule {
namespace {

// The length of the line break at `i` (CR LF: 2; LF or CR: 1), or 0.
std::size_t LineBreakAt(std::string_view text, std::size_t i) {
  if (text[i] == '\n') return 1;
  if (text[i] == '\r') return i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
  return 0;
}

// Walks a CSV text cell by cell, keeping the line it stands on (a quoted cell may span lines).
class CsvCursor {
 public:
  explicit CsvCursor(std::string_view text) : text_(text) {}

  bool AtEnd() const { return i_ >= text_.size(); }
  std::size_t line() const { return line_; }

  // Reads the cell that starts here, the `column`th of its record; gives the problem where the
  // text is not CSV.
  std::optional<Problem> ReadCell(std::size_t column, std::string& cell) {
    if (!AtEnd() && text_[i_] == '"') return ReadQuotedCell(column, cell);
    while (!AtCellEnd()) cell.push_back(text_[i_++]);
    return std::nullopt;
  }

  // Moves past what ends a cell: true at a comma (another cell of the record follows), false at a
  // line break or at the end (the record ends).
  bool NextCell() {
    if (!AtEnd() && text_[i_] == ',') {
      ++i_;
      return true;
    }
    if (!AtEnd()) {
      i_ += LineBreakAt(text_, i_);
      ++line_;
    }
    return false;
  }

 private:
  bool AtCellEnd() const { return AtEnd() || text_[i_] == ',' || LineBreakAt(text_, i_) != 0; }

  // A cell in quotes; nothing but a comma or a line end may follow its closing quote.
  std::optional<Problem> ReadQuotedCell(std::size_t column, std::string& cell) {
    const std::size_t openedOn = line_;
    ++i_;
    if (!ReadQuoted(cell)) return Problem{.line = openedOn, .kind = ProblemKind::UnclosedQuote};
    const std::size_t rest = i_;
    while (!AtCellEnd()) ++i_;
    if (i_ == rest) return std::nullopt;
    return Problem{.line = line_,
                   .column = std::to_string(column),
                   .kind = ProblemKind::TextAfterQuote,
                   .text = std::string(text_.substr(rest, i_ - rest))};
  }

  // The quoted text up to its closing quote, which it moves past: "" stands for a quote, and a
  // line break becomes LF. False where no quote closes it.
  bool ReadQuoted(std::string& cell) {
    while (!AtEnd()) {
      if (text_[i_] == '"') {
        if (i_ + 1 < text_.size() && text_[i_ + 1] == '"') {
          cell.push_back('"');
          i_ += 2;
          continue;
        }
        ++i_;
        return true;
      }
      if (const std::size_t br = LineBreakAt(text_, i_)) {
        cell.push_back('\n');
        i_ += br;
        ++line_;
        continue;
      }
      cell.push_back(text_[i_++]);
    }
    return false;
  }

  std::string_view text_;
  std::size_t i_ = 0;
  std::size_t line_ = 1;
};

}  // namespace

CsvTable ReadCsv(std::string_view text, const CsvLimits& limits) {
  CsvTable table;
  CsvCursor cursor(text);
  std::size_t cells = 0;
  auto fail = [&](Problem problem) {
    table.problem = std::move(problem);
    table.records.clear();
    return std::move(table);
  };
  while (!cursor.AtEnd()) {
    if (table.records.size() == limits.records) {
      return fail({.line = cursor.line(), .kind = ProblemKind::TooManyRows, .detail = std::to_string(limits.records)});
    }
    CsvRecord record{.line = cursor.line(), .cells = {}};
    // One cell per pass; the record ends at a line break outside quotes or at the end.
    do {
      if (cells++ == limits.cells) {
        return fail({.line = cursor.line(), .kind = ProblemKind::TooManyCells, .detail = std::to_string(limits.cells)});
      }
      std::string cell;
      if (std::optional<Problem> problem = cursor.ReadCell(record.cells.size() + 1, cell))
        return fail(std::move(*problem));
      record.cells.push_back(std::move(cell));
    } while (cursor.NextCell());
    table.records.push_back(std::move(record));
  }
  return table;
}

}  // namespace kobaru::schedule
