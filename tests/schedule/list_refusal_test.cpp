// Bad lists are refused whole, naming every bad row as "line N, column C: what is wrong".
#include <gtest/gtest.h>

#include "schedule/schedule.h"

namespace kobaru::schedule {
namespace {

// Most cases use these eight columns, so their rows need eight cells: "AW-1,窓,1800,900,,1,,"
// leaves the hinge side, the room and the note empty.
const std::string kHeader = "符号,図種,W,H,吊り元,数量,室名,備考\n";

struct RefusalCase {
  const char* name;
  std::string list;
  // Every case here expects at least one message; an empty string would mean the list was
  // accepted.
  std::string messages;  // ProblemList: one message a line
};

// A count of zero or less gives an empty string.
std::string Repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// Only the date is set and everything else is left at its default; each case runs through
// MakeSchedule whole, so problems from reading, from checking and from fitting the cells arrive in
// one list.
ScheduleResult Make(const std::string& list) {
  ScheduleOptions options;
  options.date = "2024.06.01";
  return MakeSchedule(list, options);
}

TEST(ScheduleRefusals, EveryBadRowIsNamedAndNothingIsDrawn) {
  const RefusalCase cases[] = {
      {"unknown figure", kHeader + "AW-1,窓,1800,900,,1,,\n",
       "line 2, column 図種: unknown figure \"窓\" (a name of \"kobaru figures\" or a Draw menu caption)\n"},
      {"number that does not read", kHeader + "AW-1,引違窓 姿図,18OO,900,,1,,\n",
       "line 2, column W: \"18OO\" is not a number\n"},
      {"zero width", kHeader + "AW-1,引違窓 姿図,0,900,,1,,\n", "line 2, column W: \"0\" is not greater than 0\n"},
      {"missing height", kHeader + "AW-1,引違窓 姿図,1800,,,1,,\n", "line 2, column H: is empty\n"},
      {"quantities that are not whole numbers of 1 or more",
       kHeader + "AW-1,FIX窓 姿図,800,900,,0,,\nAW-2,FIX窓 姿図,800,900,,1.5,,\nAW-3,FIX窓 姿図,800,900,,-2,,\n"
                 "AW-4,FIX窓 姿図,800,900,,二,,\nAW-5,FIX窓 姿図,800,900,,,,\nAW-6,FIX窓 姿図,800,900,,100000,,\n",
       "line 2, column 数量: \"0\" is not a whole number from 1 to 99999\n"
       "line 3, column 数量: \"1.5\" is not a whole number from 1 to 99999\n"
       "line 4, column 数量: \"-2\" is not a whole number from 1 to 99999\n"
       "line 5, column 数量: \"二\" is not a whole number from 1 to 99999\n"
       "line 6, column 数量: is empty\n"
       "line 7, column 数量: \"100000\" is not a whole number from 1 to 99999\n"},
      {"marks without their number or letters",
       kHeader + "AW,FIX窓 姿図,800,900,,1,,\nAW-,FIX窓 姿図,800,900,,1,,\n-1,FIX窓 姿図,800,900,,1,,\nAW-A,FIX窓 "
                 "姿図,800,900,,1,,\n"
                 ",FIX窓 姿図,800,900,,1,,\n",
       "line 2, column 符号: the mark \"AW\" has no number after a hyphen (as AW-1)\n"
       "line 3, column 符号: the mark \"AW-\" has no number after a hyphen (as AW-1)\n"
       "line 4, column 符号: the mark \"-1\" has no letters before the hyphen (as AW-1)\n"
       "line 5, column 符号: the mark \"AW-A\" has no number after a hyphen (as AW-1)\n"
       "line 6, column 符号: is empty\n"},
      {"the same mark twice with other contents",
       kHeader +
           "AW-1,FIX窓 姿図,800,900,,1,居間,\nAW-1,FIX窓 姿図,800,900,,1,居間,\nAW-1,FIX窓 姿図,800,1200,,1,居間,\n",
       "line 4, column 符号: the mark \"AW-1\" is given on line 2 with other contents\n"},
      {"control characters; a line break only where a text may hold one",
       kHeader + "AW-1,FIX窓 姿図,\"18\n00\",900,,1,\"居間\x1b\",\"二行の\n備考\"\n",
       "line 2, column W: \"18\\x0a00\" holds a control character\n"
       "line 2, column 室名: \"居間\\x1b\" holds a control character\n"},
      {"a hinge side where the figure has none, and a side that is neither",
       kHeader + "AW-1,FIX窓 姿図,800,900,右,1,,\nWD-1,片開き扉 姿図,800,2000,上,1,,\n",
       "line 2, column 吊り元: the figure FIX窓 姿図 has no such field (the cell holds \"右\")\n"
       "line 3, column 吊り元: \"上\" is neither 左 nor 右\n"},
      {"a header only", kHeader, "the list holds no fittings (a header row and at least one row are needed)\n"},
      {"an empty file", "", "the list holds no fittings (a header row and at least one row are needed)\n"},
      {"unknown, repeated and missing columns", "符号,図種,W,幅,W,Text99\nAW-1,FIX窓 姿図,800,,800\n",
       "line 1, column 幅: unknown column (the columns are 符号, 図種, W, H, 吊り元, 数量, 室名, 形式, 材質, 仕上, "
       "ガラス, 金物, "
       "備考 and the figures' controls such as Text4)\n"
       "line 1, column W: the column is named twice (first as column 3)\n"
       "line 1, column Text99: unknown column (the columns are 符号, 図種, W, H, 吊り元, 数量, 室名, 形式, 材質, 仕上, "
       "ガラス, 金物, "
       "備考 and the figures' controls such as Text4)\n"
       "line 1: the list has no column 数量\n"},
      {"more cells than columns, and texts under a column without heading",
       "符号,図種,W,H,数量,\nAW-1,FIX窓 姿図,800,900,1,x,y\nAW-2,FIX窓 姿図,800,900,1,,,,\n",
       "line 2: the row has 7 cells, more than the 6 columns of the header\n"
       "line 2: column 6 has no heading but holds \"x\"\n"},
      {"a field given by its column and by its control",
       "符号,図種,W,H,数量,Text1\nAW-1,FIX窓 姿図,800,900,1,900\nAW-2,FIX窓 姿図,,900,1,900\n",
       "line 2, column Text1: sets the same field as column W\n"
       "line 3, column W: is empty\n"},
      {"a control the figure lacks", "符号,図種,W,H,数量,Text6\nAW-1,FIX窓 姿図,800,900,1,3\n",
       "line 2, column Text6: the figure FIX窓 姿図 has no such field (the cell holds \"3\")\n"},
      {"a control whose text the figure refuses", "符号,図種,W,H,数量,Text3\nSD-1,片開き扉 姿図,800,2000,1,x\n",
       "line 2, column Text3: \"x\" is not a number\n"},
      {"a text too long for its cell: four lines of 15 characters hold 60",
       kHeader + "AW-1,FIX窓 姿図,800,900,,1,," + Repeated("あいうえ", 15) +
           "\n"
           "AW-2,FIX窓 姿図,800,900,,1,," +
           Repeated("あいうえ", 15) + "お\n",
       "line 3, column 備考: \"" + Repeated("あいうえ", 10) +
           "…\" is too long for its cell (4 lines of about 15 full-width characters)\n"},
      {"a fitting too large for a cell at every scale", kHeader + "AW-1,FIX窓 姿図,80000,900,,1,,\n",
       "line 2: the fitting does not fit its cell, even at 1/1000\n"},
      {"every bad row of a long list",
       kHeader + "AW-1,FIX窓 姿図,800,900,,1,,\nAW-2,FIX窓 姿図,x,900,,1,,\nAW-3,FIX窓 "
                 "姿図,800,900,,1,,\nAW-4,?,800,900,,0,,\n",
       "line 3, column W: \"x\" is not a number\n"
       "line 5, column 図種: unknown figure \"?\" (a name of \"kobaru figures\" or a Draw menu caption)\n"
       "line 5, column 数量: \"0\" is not a whole number from 1 to 99999\n"},
      {"a mark longer than 16 characters", kHeader + "AW-12345678901234,FIX窓 姿図,800,900,,1,,\n",
       "line 2, column 符号: the mark \"AW-12345678901234\" is longer than 16 characters\n"},
      {"more rows than a schedule takes, blank ones included",
       kHeader + "AW-1,FIX窓 姿図,800,900,,1,,\n" + Repeated("\n", 10000),
       "line 10002: the list has more rows than a schedule takes (10001, the header included)\n"},
      {"more cells than a schedule takes", kHeader + "AW-1,FIX窓 姿図,800,900,,1,," + Repeated(",", 500000) + "\n",
       "line 2: the list has more cells than a schedule takes (500000)\n"},
      {"a file larger than a list may be", kHeader + std::string(16 * 1024 * 1024, 'x'),
       "the file is larger than a list may be (16777216 bytes)\n"},
      {"lines counted across a quoted line break",
       kHeader + "AW-1,FIX窓 姿図,800,900,,1,,\"一\n二\"\nAW-2,FIX窓 姿図,800,900,,0,,\n",
       "line 4, column 数量: \"0\" is not a whole number from 1 to 99999\n"},
  };
  for (const RefusalCase& c : cases) {
    // Each case builds a fresh schedule, so no problem carries over from one case to the next.
    const ScheduleResult result = Make(c.list);
    EXPECT_FALSE(result.drawing) << c.name;
    // The list is compared as one string, so a missing or extra message, or one out of order,
    // fails the case.
    EXPECT_EQ(ProblemList(result.problems), c.messages) << c.name;
  }
}

// The English and Japanese lists are made from the same problem values, so the line numbers and
// columns match the English cases above.
TEST(ScheduleRefusals, TheDesktopProgramSaysTheSameInJapanese) {
  const ScheduleResult result =
      Make(kHeader + "AW-1,窓,1800,900,,1,,\nAW-2,引違窓 姿図,18OO,900,,1,,\nAW-3,FIX窓 姿図,800,900,,0,,\n");
  // Column names and cell texts stand in 「」 in place of quotes, and the line number is written as
  // N行目.
  EXPECT_EQ(ProblemListJapanese(result.problems),
            "2行目「図種」列：「窓」という図種はありません（kobaru figures の名前か、作図メニューの名前で書きます）。\n"
            "3行目「W」列：「18OO」は数値として読めません。\n"
            "4行目「数量」列：「0」は1〜99999の整数ではありません。\n");
}

}  // namespace
}  // namespace kobaru::schedule
