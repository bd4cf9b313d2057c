#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "cli/cli.h"
#include "cli/json_lines.h"
#include "figures/registry.h"
#include "support/cli_run.h"

namespace kobaru {
namespace {

using test::CliRun;
using test::Kobaru;

TEST(KobaruFigures, ListsEveryFigureWithFormAndCaption) {
  CliRun run = Kobaru({"figures"});
  EXPECT_EQ(run.status, kExitDone);
  std::istringstream lines(run.out);
  std::vector<std::string> all;
  for (std::string line; std::getline(lines, line);) all.push_back(line);
  ASSERT_EQ(all.size(), AllFigures().size());
  EXPECT_EQ(all.front(), "sliding-window-plan\tfrmW1_10\t一般図用\u3000＜引き違い窓＞\u3000平面図");
  // (A figure added later stands by its menu group and position; the symbols' need not stay last.)
  EXPECT_NE(std::find(all.begin(), all.end(), "fitting-mark\tfrmK1\t建築記号の記入"), all.end());
}

TEST(KobaruDraw, PrintsOneJsonObjectPerCall) {
  CliRun run = Kobaru({"draw", "frmW2_10", "--set", "Text1=1801", "--set", "Text2=185", "--set", "Text4=1"});
  EXPECT_EQ(run.status, kExitDone);
  EXPECT_EQ(run.out,
            "{\"op\":\"ActivateCad\",\"args\":[]}\n"
            "{\"op\":\"SendCommand\",\"args\":[\"-OSNAP OFF \"]}\n"
            "{\"op\":\"SendCommand\",\"args\":[\"UCS Z 0 \"]}\n"
            "{\"op\":\"GetBasePoint\",\"args\":[\"\"]}\n"
            "{\"op\":\"SelectLayer\",\"args\":[\"LAYER 表示|建\u3000具|建具/断面線\"]}\n"
            "{\"op\":\"SendCommand\",\"args\":[\"LINE @0,0 @0,-185  \"]}\n"
            "{\"op\":\"SendCommand\",\"args\":[\"LINE @1801,185 @0,-185  \"]}\n"
            "{\"op\":\"SelectLayer\",\"args\":[\"LAYER 表示|建\u3000具|建具/姿線・開き勝手\"]}\n"
            "{\"op\":\"SendCommand\",\"args\":[\"LINE @-1801,185 @1801,0   @0,-185 @-1801,0  \"]}\n"
            "{\"op\":\"SelectLayer\",\"args\":[\"LAYER 表示|建\u3000具|建具/断面線\"]}\n"
            "{\"op\":\"SendCommand\",\"args\":[\"LINE @0,92.5 @1801,0  \"]}\n"
            "{\"op\":\"SelectLayer\",\"args\":[\"LAYER 表示|建\u3000具|開き勝手\u3000(矢印他）\"]}\n"
            "{\"op\":\"SendCommandWait\",\"args\":[\"LINE @-900.5,215 @0,-430  _UCS W \"]}\n"
            "{\"op\":\"SendCommand\",\"args\":[\"-OSNAP END,MID,INT,CEN,NOD,INS,PER \"]}\n");
}

TEST(KobaruDraw, RefusalPrintsOnlyActivateAndNamesTheField) {
  CliRun run = Kobaru({"draw", "fix-window-plan", "--set", "Text1=1E400"});
  EXPECT_EQ(run.status, kExitRefused);
  EXPECT_EQ(run.out, "{\"op\":\"ActivateCad\",\"args\":[]}\n");
  EXPECT_EQ(run.err, "kobaru draw: fix-window-plan: 「Ｗ：有効幅」(Text1) の「1E400」は大きすぎて作図できません。\n");
}

TEST(KobaruDraw, UsageErrorsExitTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"draw"},
      {"draw", "no-such-figure"},
      {"draw", "frmK1"},
      {"draw", "fix-window-plan", "--set", "Text99=1"},
      {"draw", "fix-window-plan", "--set", "Text1"},
      {"draw", "fix-window-plan", "--format", "pdf"},
      {"draw", "fix-window-plan", "--bogus", "1"},
      {"draw", "fix-window-plan", "--format"},
      // Options of other formats are refused rather than ignored.
      {"draw", "fix-window-plan", "--at", "1,2"},
      {"draw", "fix-window-plan", "--dxf-version", "R12"},
      {"draw", "fix-window-plan", "--format", "dxf", "--scr-encoding", "utf-8"},
      {"frobnicate"},
      {},
  };
  for (const auto& args : cases) {
    CliRun run = Kobaru(args);
    EXPECT_EQ(run.status, kExitUsage) << (args.empty() ? "" : args.back());
    EXPECT_TRUE(run.out.empty());
    EXPECT_FALSE(run.err.empty());
  }
}

TEST(KobaruDraw, CallsGoToTheNamedFileWholeOrNotAtAll) {
  const std::string path = ::testing::TempDir() + "kobaru_calls.jsonl";
  std::remove(path.c_str());
  CliRun refused = Kobaru({"draw", "fix-window-plan", "--set", "Text2=-1e999", "-o", path});
  EXPECT_EQ(refused.status, kExitRefused);
  EXPECT_FALSE(std::ifstream(path).good());
  CliRun run = Kobaru({"draw", "fix-window-plan", "-o", path});
  EXPECT_EQ(run.status, kExitDone);
  EXPECT_TRUE(run.out.empty());
  std::ifstream file(path);
  std::stringstream written;
  written << file.rdbuf();
  EXPECT_EQ(written.str(), Kobaru({"draw", "fix-window-plan"}).out);
  std::remove(path.c_str());
}

TEST(JsonString, EscapesQuotesBackslashesAndControls) {
  EXPECT_EQ(JsonString("a\"b\\c\rd\ne\x01表"), "\"a\\\"b\\\\c\\rd\\ne\\u0001表\"");
}

}  // namespace
}  // namespace kobaru
