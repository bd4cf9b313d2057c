// Reading a fitting list: the CSV cells and lines, and the encodings it may come in.
#include <gtest/gtest.h>

#include "schedule/csv_reader.h"
#include "schedule/list_encoding.h"

namespace kobaru::schedule {

void PrintTo(const CsvRecord& record, std::ostream* out) {
  *out << "line " << record.line << ":";
  for (const std::string& cell : record.cells) *out << " [" << cell << "]";
}

namespace {

// One reading case: the name labels a failure, and the records are what the text must read as,
// each with the line its first cell starts on.
struct CsvCase {
  const char* name;
  std::string text;
  std::vector<CsvRecord> records;
};

TEST(CsvReader, ReadsCellsAndTheLinesTheyStartOn) {
  const CsvCase cases[] = {
      {"plain", "a,b\nc,d\n", {{1, {"a", "b"}}, {2, {"c", "d"}}}},
      {"CR LF and no final line break", "a,b\r\nc,d", {{1, {"a", "b"}}, {2, {"c", "d"}}}},
      {"lone CR ends a line", "a\rb\r", {{1, {"a"}}, {2, {"b"}}}},
      {"empty cells", ",a,,\n", {{1, {"", "a", "", ""}}}},
      {"blank line is a record of one empty cell", "a\n\nb\n", {{1, {"a"}}, {2, {""}}, {3, {"b"}}}},
      {"quoted comma", "\"居間,食堂\",x\n", {{1, {"居間,食堂", "x"}}}},
      {"doubled quote", "\"a\"\"b\",\"\"\n", {{1, {"a\"b", ""}}}},
      {"quoted line breaks become LF and count as lines",
       "\"a\r\nb\rc\nd\",e\nf\n",
       {{1, {"a\nb\nc\nd", "e"}}, {5, {"f"}}}},
      {"a quote inside an unquoted cell is a character", "5'3\",x\n", {{1, {"5'3\"", "x"}}}},
  };
  for (const CsvCase& c : cases) {
    const CsvTable table = ReadCsv(c.text);
    EXPECT_FALSE(table.problem) << c.name;
    EXPECT_EQ(table.records, c.records) << c.name;
  }
}

TEST(CsvReader, RefusesBrokenQuoting) {
  const CsvTable unclosed = ReadCsv("a,b\nc,\"d\ne\n");
  ASSERT_TRUE(unclosed.problem);
  EXPECT_EQ(ProblemMessage(*unclosed.problem), "line 2: a quoted cell is not closed before the end of the file");
  EXPECT_TRUE(unclosed.records.empty());

  const CsvTable after = ReadCsv("a\n\"x\n\"yz,b\n");
  ASSERT_TRUE(after.problem);
  EXPECT_EQ(ProblemMessage(*after.problem), "line 3, column 1: \"yz\" follows the closing quote of the cell");
}

TEST(ListEncoding, DetectsUtf8WithOrWithoutMarkAndShiftJis) {
  const std::string text = "符号,図種\nAW-1,引違窓 姿図\n";
  const DecodedList plain = DecodeList(text);
  EXPECT_EQ(plain.encoding, ListEncoding::Utf8);
  EXPECT_EQ(plain.text, text);

  // The mark is taken off the text but kept in the encoding.
  const DecodedList marked = DecodeList("\xEF\xBB\xBF" + text);
  EXPECT_EQ(marked.encoding, ListEncoding::Utf8WithBom);
  EXPECT_EQ(marked.text, text);

  // The same text in Shift-JIS: 符号 is 95 84 8D 86, 図種 is 90 7D 8E ED …
  const std::string sjis = "\x95\x84\x8D\x86,\x90\x7D\x8E\xED\nAW-1,\x88\xF8\x88\xE1\x91\x8B \x8E\x70\x90\x7D\n";
  // Shift-JIS comes back as the same UTF-8 text as the plain case, so the CSV reader after it sees
  // one form whichever encoding the file was saved in.
  const DecodedList shiftJis = DecodeList(sjis);
  EXPECT_FALSE(shiftJis.problem);
  EXPECT_EQ(shiftJis.encoding, ListEncoding::ShiftJis);
  EXPECT_EQ(shiftJis.text, text);
}

TEST(ListEncoding, RefusesWhatIsNeitherUtf8NorShiftJis) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string message;
  };
  const Case cases[] = {
      {"UTF-16 mark", std::string("\xFF\xFE", 2) + std::string("a\0,\0", 4),
       "the file is not a text file (it holds NUL bytes or a UTF-16/UTF-32 byte-order mark); save it as CSV in UTF-8 "
       "or Shift-JIS"},
      {"NUL byte", std::string("a,b\n\0", 5),
       "the file is not a text file (it holds NUL bytes or a UTF-16/UTF-32 byte-order mark); save it as CSV in UTF-8 "
       "or Shift-JIS"},
      {"bytes of neither, named by line", "a\nb\n\xFF\xFE\xFD\n", "line 3: the file is neither UTF-8 nor Shift-JIS"},
      {"a Shift-JIS lead byte cut off", "a\r\n\x82", "line 2: the file is neither UTF-8 nor Shift-JIS"},
      {"Shift-JIS from line 1 that breaks on line 4, named by line 4", "\x95\x84\x8D\x86\na\r\nb\n\x85\x40\n",
       "line 4: the file is neither UTF-8 nor Shift-JIS"},
      {"mark, then not UTF-8",
       "\xEF\xBB\xBF"
       "a\n\x82\xA0\n",
       "line 2: the file is neither UTF-8 nor Shift-JIS"},
  };
  // ASSERT_TRUE returns from the whole test, so a case that is wrongly accepted leaves the cases
  // after it unchecked.
  for (const Case& c : cases) {
    const DecodedList list = DecodeList(c.bytes);
    ASSERT_TRUE(list.problem) << c.name;
    EXPECT_EQ(ProblemMessage(*list.problem), c.message) << c.name;
  }
}

}  // namespace
}  // namespace kobaru::schedule
