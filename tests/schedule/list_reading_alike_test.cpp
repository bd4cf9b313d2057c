// A list reads as its writer meant it: marks that read the same are one mark, and a quantity's
// leading zeros say nothing.
#include <gtest/gtest.h>

#include "schedule/csv_reader.h"
#include "schedule/fitting_list.h"
#include "schedule/mark_key.h"
#include "schedule/schedule.h"

namespace kobaru::schedule {
namespace {

FittingList Checked(const std::string& list) { return CheckFittingList(ReadCsv(list).records, 50); }

TEST(MarkKey, FoldsWhatReadsTheSame) {
  const struct {
    const char* mark;
    const char* key;
  } cases[] = {
      {"AW-1", "AW-1"},
      {"AW -1", "AW-1"},
      {"AW- 1", "AW-1"},
      {"\uFF21\uFF37\uFF0D\uFF11", "AW-1"},  // full-width letters, hyphen and digit
      {"AW\u200B-1", "AW-1"},                // a zero-width space
      {"A\u00ADW\u2060-\uFEFF1", "AW-1"},    // a soft hyphen, a word joiner, a byte-order mark
      {"aw-1", "AW-1"},                      // one letter case
      {"\u00C5W-1", "\u00C5W-1"},            // Å as one character (NFC)
      {"A\u030AW-1", "\u00C5W-1"},           // A and a combining ring (NFD)
      {"\u00E5w-1", "\u00C5W-1"},            // å
      {"AW-\u2460", "AW-1"},                 // a circled digit
      {"\uFF76\uFF9E-1", "\u30AC-1"},        // half-width ｶﾞ as ガ
      {"\u30AB\u3099-1", "\u30AC-1"},        // カ and a combining voiced mark
      {"\u3000AW\u3000-\u00A01", "AW-1"},    // ideographic and no-break spaces
      {"SD-1", "SD-1"},
  };
  for (const auto& c : cases) EXPECT_EQ(MarkKey(c.mark), c.key) << c.mark;
}

// Spellings of one mark with the same contents are one fitting (drawn once), Å as one character
// or as A and a combining ring too; written with other contents, the second is refused naming its
// line and the first one's.
TEST(ScheduleMarks, MarksThatReadTheSameAreOneFitting) {
  const std::string header = "符号,図種,W,H,数量\n";
  const char* spellings[] = {"AW -1", "AW- 1", "\uFF21\uFF37\uFF0D\uFF11", "AW\u200B-1", "aw-1"};
  for (const char* spelling : spellings) {
    const FittingList same = Checked(header + "AW-1,FIX窓 姿図,800,900,1\n" + spelling + ",FIX窓 姿図,800,900,1\n");
    EXPECT_EQ(ProblemList(same.problems), "") << spelling;
    EXPECT_EQ(same.fittings.size(), 1u) << spelling;
  }
  const FittingList nfcNfd = Checked(header + "\u00C5W-1,FIX窓 姿図,800,900,1\nA\u030AW-1,FIX窓 姿図,800,900,1\n");
  EXPECT_EQ(nfcNfd.fittings.size(), 1u);
  for (const char* spelling : spellings) {
    const FittingList other = Checked(header + "AW-1,FIX窓 姿図,800,900,1\n" + spelling + ",FIX窓 姿図,800,1200,1\n");
    EXPECT_EQ(ProblemList(other.problems), "line 3, column 符号: the mark \"" + std::string(spelling) +
                                               "\" is given on line 2 with other contents\n")
        << spelling;
  }
}

TEST(ScheduleQuantity, LeadingZerosSayNothing) {
  const FittingList list = Checked(
      "符号,図種,W,H,数量\nAW-1,FIX窓 姿図,800,900,00001\nAW-2,FIX窓 姿図,800,900,000001\n"
      "AW-3,FIX窓 姿図,800,900,0000099999\n");
  EXPECT_EQ(ProblemList(list.problems), "");
  ASSERT_EQ(list.fittings.size(), 3u);
  EXPECT_EQ(list.fittings[0].quantity, 1);
  EXPECT_EQ(list.fittings[1].quantity, 1);
  EXPECT_EQ(list.fittings[2].quantity, 99999);
}

}  // namespace
}  // namespace kobaru::schedule
