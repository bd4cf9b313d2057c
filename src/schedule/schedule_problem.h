#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace kobaru::schedule {

// What is wrong with a fitting list, its header or one of its rows.
enum class ProblemKind {
  // The file as a whole.
  NotText,          // NUL bytes or a UTF-16/UTF-32 byte-order mark
  NeitherEncoding,  // neither UTF-8 nor Shift-JIS
  UnclosedQuote,    // a quoted field runs to the end of the file
  TextAfterQuote,   // characters between a closing quote and the next comma
  NoFittings,       // no header row, or no row after it
  ListTooLarge,     // detail: the most bytes a list may have
  TooManyRows,      // detail: the most rows (records) a list may have
  TooManyCells,     // detail: the most cells a list may have
  // The header row.
  UnknownColumn,
  RepeatedColumn,  // detail: the column's first position ("2")
  MissingColumn,
  UnnamedColumn,  // a column without a heading that holds texts
  // A row.
  ExtraCells,  // detail: how many cells the header names
  Missing,     // a cell the row needs is empty
  UnknownFigure,
  NotANumber,
  NotPositive,
  NotFinite,
  BadQuantity,
  MarkWithoutNumber,
  MarkWithoutLetters,
  MarkTwice,      // detail: the line of the mark's first row
  MarkTooLong,    // detail: the most characters a mark may have
  NotInShiftJis,  // detail: every character of the cell the output's Shift-JIS cannot carry
  ControlCharacter,
  BadHingeSide,
  NotForFigure,  // detail: the figure's name
  GivenTwice,    // detail: the other column
  TooLong,
  TooLarge,       // detail: the smallest scale tried ("1/1000")
  FigureRefused,  // the figure's own reading refused the row; detail: its message
};

// One problem: the line of the file where the row starts (0 for the file as a whole), the
// column by its heading (empty for the whole row), the offending text and a detail whose
// meaning depends on the kind.
struct Problem {
  std::size_t line = 0;
  std::string column;
  ProblemKind kind = ProblemKind::NoFittings;
  std::string text;
  std::string detail;
  bool operator==(const Problem&) const = default;
};

// "line 4, column W: "18OO" is not a number" — for the command line.
std::string ProblemMessage(const Problem& problem);
// "4行目「W」列：「18OO」は数値として読めません。" — for the desktop program.
std::string ProblemMessageJapanese(const Problem& problem);

// Every problem, one message a line, in file order.
std::string ProblemList(const std::vector<Problem>& problems);
std::string ProblemListJapanese(const std::vector<Problem>& problems);

// The first `most` problems, one message a line, and after them how many more there are
// ("…ほか 12 件"), so that a list refused for millions of problems is shown at once.
std::string ProblemListJapanese(const std::vector<Problem>& problems, std::size_t most);

}  // namespace kobaru::schedule
