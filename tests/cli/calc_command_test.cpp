#include <gtest/gtest.h>

#include "cli/cli.h"
#include "support/cli_run.h"

namespace kobaru {
namespace {

using test::CliRun;
using test::Kobaru;

TEST(CalcCommand, PrintsTheEightDimensionFieldsAfterThePress) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  const Case cases[] = {
      {{"calc", "from-height-length"},
       "Text1=180\nText2=250\nText3=5\nText4=30\nText5=1000\nText6=900\nText7=900\nText8=60\n"},
      {{"calc", "from-height-length", "--set", "Text6=1000", "--set", "Text3=7"},
       "Text1=142.857142857143\nText2=166.666666666667\nText3=7\nText4=30\nText5=1000\nText6=1000\nText7=900\nText8="
       "60\n"},
      {{"calc", "from-riser-tread", "--set", "Text1=200", "--set", "Text2=300mm", "--set", "Text3=10"},
       "Text1=200\nText2=300mm\nText3=10\nText4=30\nText5=2700\nText6=2000\nText7=900\nText8=60\n"},
  };
  for (const Case& c : cases) {
    CliRun run = Kobaru(c.args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, "");
  }
}

TEST(CalcCommand, ImpossibleDivisionPrintsTheFieldsAsTheyStandAndExitsThree) {
  CliRun zero = Kobaru({"calc", "from-height-length", "--set", "Text3=0", "--set", "Text1=x"});
  EXPECT_EQ(zero.status, 3);
  EXPECT_EQ(zero.out, "Text1=x\nText2=250\nText3=0\nText4=30\nText5=1000\nText6=900\nText7=900\nText8=60\n");
  EXPECT_NE(zero.err, "");

  CliRun one = Kobaru({"calc", "from-height-length", "--set", "Text3=1"});
  EXPECT_EQ(one.status, 3);
  EXPECT_EQ(one.out, "Text1=900\nText2=250\nText3=1\nText4=30\nText5=1000\nText6=900\nText7=900\nText8=60\n");
  EXPECT_NE(one.err, "");
}

TEST(CalcCommand, UsageErrorsExitTwoAndPrintNoFields) {
  const std::vector<std::vector<std::string>> cases = {
      {"calc"},
      {"calc", "from-height"},
      {"calc", "from-height-length", "from-riser-tread"},
      {"calc", "from-height-length", "--set", "Text11=1"},
      {"calc", "from-height-length", "--set", "Text1"},
      {"calc", "from-height-length", "--format", "svg"},
  };
  for (const auto& args : cases) {
    CliRun run = Kobaru(args);
    EXPECT_EQ(run.status, 2) << args.back();
    EXPECT_EQ(run.out, "") << args.back();
    EXPECT_NE(run.err, "") << args.back();
  }
}

}  // namespace
}  // namespace kobaru
