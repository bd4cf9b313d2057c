#include "core/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/number_read.h"

namespace kobaru {
namespace {

TEST(ReadUtf8Char, TakesOnlyWholeShortestFormsOfUnicodeScalars) {
  struct Case {
    std::string bytes;
    char32_t code;
    std::size_t length;
    bool valid;
  };
  const Case cases[] = {
      {"A", U'A', 1, true},
      {"\xC3\xA9", U'\u00E9', 2, true},
      {"\xE5\xBB\xBA", U'\u5EFA', 3, true},
      {"\xEF\xBC\x91", U'\uFF11', 3, true},
      {"\xF0\x9F\x98\x80", U'\U0001F600', 4, true},
      {"\xEF\xBF\xBF", U'\uFFFF', 3, true},
      // Broken: each is one byte, read as U+FFFD.
      {"\x80", 0xFFFD, 1, false},              // a continuation byte alone
      {"\xEF<\x90", 0xFFFD, 1, false},         // a continuation byte missing
      {"\xEF\xBC", 0xFFFD, 1, false},          // cut off
      {"\xC0\xB1", 0xFFFD, 1, false},          // an overlong "1"
      {"\xE0\x80\xB1", 0xFFFD, 1, false},      // an overlong "1" in three bytes
      {"\xED\xA0\x80", 0xFFFD, 1, false},      // a surrogate
      {"\xF4\x90\x80\x80", 0xFFFD, 1, false},  // beyond U+10FFFF
      {"\xFF", 0xFFFD, 1, false},
  };
  for (const Case& c : cases) {
    const Utf8Char read = ReadUtf8Char(c.bytes);
    EXPECT_EQ(read.code, c.code) << c.bytes;
    EXPECT_EQ(read.length, c.length) << c.bytes;
    EXPECT_EQ(read.valid, c.valid) << c.bytes;
  }
}

TEST(ValidUtf8, ReplacesEachBrokenByteAndKeepsTheRest) {
  EXPECT_EQ(ValidUtf8("建具"), "建具");
  EXPECT_EQ(ValidUtf8("a\xFF"
                      "b"),
            "a\uFFFD"
            "b");
  EXPECT_EQ(ValidUtf8("\xEF<\x90"), "\uFFFD<\uFFFD");
  EXPECT_EQ(ValidUtf8("\xED\xA0\x80"), "\uFFFD\uFFFD\uFFFD");
}

TEST(Printable, EscapesControlCharactersAndBrokenBytes) {
  const std::pair<std::string, std::string> cases[] = {
      {"Text1=\x1b]2;owned\a", "Text1=\\x1b]2;owned\\x07"},
      {"a\nb\tc\rd\x7F", "a\\x0ab\\x09c\\x0dd\\x7f"},
      {"\xC2\x9B"
       "31m",
       "\\u009b31m"},  // C1 CSI
      {"1\xFF", "1\uFFFD"},
      {"建具　(矢印他）", "建具　(矢印他）"},
      {"C:\\dir\\f.dxf", "C:\\dir\\f.dxf"},
  };
  for (const auto& [typed, shown] : cases) {
    EXPECT_EQ(Printable(typed), shown);
    EXPECT_EQ(Printable(shown), shown);  // showing twice changes nothing
  }
}

// C0, DEL and C1 are control characters wherever a text is checked for them; a line feed only
// where line breaks are not allowed; a broken byte, U+00A0 and ideographic text are not.
TEST(HasControlCharacter, FindsC0DelAndC1AndAllowsLineBreaksWhereAsked) {
  struct Case {
    std::string text;
    bool control;
    bool withLineBreaks;
  };
  for (const Case& c : std::vector<Case>{
           {"AW-1", false, false},
           {"寝室\u30001", false, false},
           {"a\tb", true, true},
           {"a\nb", true, false},
           {"a\r\nb", true, true},
           {"\x7f", true, true},
           {"\u0085", true, true},
           {"\u009f", true, true},
           {"\u00a0", false, false},
           {"\xc2", false, false},
           {"\x1b[31m", true, true},
       }) {
    EXPECT_EQ(HasControlCharacter(c.text), c.control) << Printable(c.text);
    EXPECT_EQ(HasControlCharacter(c.text, true), c.withLineBreaks) << Printable(c.text);
  }
}

TEST(FoldFullWidth, BrokenSequencesNeverFoldIntoDigits) {
  // "1\xEF<\x90" once read as "10": the "<" was taken for a continuation byte of U+FF10.
  EXPECT_EQ(FoldFullWidth("1\xEF<\x90"), "1\xEF<\x90");
  EXPECT_EQ(ParseNumber("1\xEF<\x90"), 1);
  EXPECT_EQ(CoerceNumber("1\xEF<\x90", {".", ","}), std::nullopt);
  EXPECT_EQ(FoldFullWidth("\xEF\xBC\x91\xEF\xBC\x90"), "10");
  EXPECT_EQ(FoldFullWidth("\xE0\x80\xB1"), "\xE0\x80\xB1");
}

}  // namespace
}  // namespace kobaru
