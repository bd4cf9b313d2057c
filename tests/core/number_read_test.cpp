#include <gtest/gtest.h>

#include <cmath>

#include "core/number_read.h"

namespace kobaru {
namespace {

TEST(ParseNumber, ReadsTheLeadingNumberLeniently) {
  const std::pair<const char*, double> cases[] = {
      {"1800", 1800},
      {"1 800", 1800},
      {"1\t8\n00", 1800},
      {"1800mm", 1800},
      {"1,800", 1},
      {"12.5.3", 12.5},
      {"", 0},
      {"abc", 0},
      {"mm1800", 0},
      {"-420", -420},
      {"+75", 75},
      {".5", 0.5},
      {"5.", 5},
      {"-.5", -0.5},
      {"1.5E3", 1500},
      {"2e-2", 0.02},
      {"1E", 1},
      {"1E+", 1},
      {"3E2x", 300},
      {"-", 0},
      {".", 0},
      {"- 5", -5},
      {"0x10", 0},
      {"&H10", 0},
      {"１８００", 1800},
      {"－４２０", -420},
      {"９２．５", 92.5},
      {"1\u30008", 18},
      {"１，８００", 1},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(ParseNumber(text), value) << '"' << text << '"';
}

TEST(ParseNumber, NegativeZeroAndRangeLimits) {
  EXPECT_TRUE(std::signbit(ParseNumber("-0")));
  EXPECT_TRUE(std::isinf(ParseNumber("1E400")));
  EXPECT_TRUE(std::isinf(ParseNumber("-1e999")));
  EXPECT_LT(ParseNumber("-1e999"), 0);
  EXPECT_EQ(ParseNumber("1E-400"), 0);
  EXPECT_TRUE(std::isinf(ParseNumber(std::string(400, '9'))));
  EXPECT_EQ(ParseNumber("0." + std::string(400, '0') + "1"), 0);
}

TEST(CoerceNumber, ReadsWholeTextInTheGivenLocale) {
  const NumericSeparators english{".", ","};
  const NumericSeparators german{",", "."};
  const NumericSeparators french{",", "\u202F"};
  const NumericSeparators plain{".", ""};
  struct Case {
    const char* text;
    const NumericSeparators& separators;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"800", english, 800},
      {" 800 ", english, 800},
      {"1,200", english, 1200},
      {"1,200.5", english, 1200.5},
      {"-1.5E3", english, -1500},
      {"+7", english, 7},
      {"１２００", english, 1200},
      {"\u3000800\u3000", english, 800},
      {"1.200", german, 1200},
      {"1,5", german, 1.5},
      {"1\u202F200,25", french, 1200.25},
      {"1,200", plain, std::nullopt},
      {"800mm", english, std::nullopt},
      {"", english, std::nullopt},
      {"   ", english, std::nullopt},
      {"abc", english, std::nullopt},
      {"1,", english, std::nullopt},
      {",1", english, std::nullopt},
      {"1 200", english, std::nullopt},
      {"1E", english, std::nullopt},
      {"--1", english, std::nullopt},
      {"0x10", english, std::nullopt},
      {"1.5", german, 15},  // grouping separators are taken wherever they stand between digits
  };
  for (const Case& c : cases) EXPECT_EQ(CoerceNumber(c.text, c.separators), c.value) << '"' << c.text << '"';
}

TEST(CoerceNumber, OutOfRangeIsInfinityForTheCallerToRefuse) {
  auto value = CoerceNumber("1E400", NumericSeparators{".", ","});
  ASSERT_TRUE(value);
  EXPECT_TRUE(std::isinf(*value));
}

TEST(FoldFullWidth, LeavesOtherTextAlone) {
  EXPECT_EQ(FoldFullWidth("Ｗ：有効幅１２"), "Ｗ：有効幅12");
  EXPECT_EQ(FoldFullWidth("\xE3"), "\xE3");  // a cut-off sequence stays as it is
}

}  // namespace
}  // namespace kobaru

namespace kobaru {
namespace {

// Which separators a DRAW reads with, by what the user's numeric locale defines.
TEST(SeparatorsOfLocale, JapaneseWhereTheLocaleDefinesNoGroupingItsOwnElsewhere) {
  using Format = platform::LocaleNumberFormat;
  struct Case {
    std::string what;
    std::optional<Format> locale;
    NumericSeparators expected;
  };
  const Case cases[] = {
      {"a locale that is not installed", std::nullopt, {".", ","}},
      {"C, POSIX and C.UTF-8", Format{".", ""}, {".", ","}},
      {"ja_JP.UTF-8 and en_US.UTF-8", Format{".", ","}, {".", ","}},
      {"de_DE.UTF-8", Format{",", "."}, {",", "."}},
      {"fr_FR.UTF-8 (a narrow no-break space)", Format{",", "\u202F"}, {",", "\u202F"}},
      {"de_CH.UTF-8", Format{".", "'"}, {".", "'"}},
      {"a decimal comma without grouping", Format{",", ""}, {",", ""}},
  };
  for (const Case& c : cases) {
    const NumericSeparators got = SeparatorsOfLocale(c.locale);
    EXPECT_EQ(got.decimal, c.expected.decimal) << c.what;
    EXPECT_EQ(got.grouping, c.expected.grouping) << c.what;
  }
  // In the Japanese format "1,200" is 1200; "1.200,5" is no number.
  EXPECT_EQ(CoerceNumber("1,200", SeparatorsOfLocale(Format{".", ""})), 1200);
  EXPECT_EQ(CoerceNumber("1.200,5", SeparatorsOfLocale(Format{".", ""})), std::nullopt);
  EXPECT_EQ(CoerceNumber("1.200,5", SeparatorsOfLocale(Format{",", "."})), 1200.5);
}

}  // namespace
}  // namespace kobaru
