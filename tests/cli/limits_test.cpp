// The kobaru command at the limits of its input: hostile texts, numbers near the largest double,
// placements far from the origin, outputs that cannot be written. Each case is one command with
// its exact exit status, standard output and message.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli/cli.h"
#include "export/scratch_folder.h"
#include "support/cli_run.h"

namespace kobaru {
namespace {

using test::CliRun;
using test::Kobaru;

const std::string kActivate = "{\"op\":\"ActivateCad\",\"args\":[]}\n";

struct Case {
  std::string fault;
  std::vector<std::string> args;
  int status;
  std::string out;  // "*" for any output
  std::string err;  // "*TEXT": a message that begins with TEXT
};

void Check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    CliRun run = Kobaru(c.args);
    EXPECT_EQ(run.status, c.status);
    if (c.out != "*") {
      EXPECT_EQ(run.out, c.out);
    }
    if (c.err.rfind('*', 0) == 0) {
      EXPECT_EQ(run.err.substr(0, c.err.size() - 1), c.err.substr(1));
    } else {
      EXPECT_EQ(run.err, c.err);
    }
  }
}

TEST(KobaruLimits, HostileTextsAreEscapedInMessagesAndReplacedInOutput) {
  Check({
      {"control characters in a refused field",
       {"draw", "casement-window-plan", "--set", "Text1=\x1b]2;owned\a"},
       kExitRefused,
       kActivate,
       "kobaru draw: casement-window-plan: 「Ｗ：有効幅」(Text1) の「\\x1b]2;owned\\x07」は数値として読めません。"
       "数値を入力してください。\n"},
      {"control characters in a control name",
       {"draw", "level-symbol", "--set", "Text9\x1b[2J=1"},
       kExitUsage,
       "",
       "kobaru draw: unknown control Text9\\x1b[2J for frmK1 (controls: Text1, Text2, Text3, Text4, Text5, Text6, "
       "Text7, Text8, Text9)\n"},
      {"C1 control and broken bytes in a figure name",
       {"draw",
        "fix\xC2\x9B"
        "1m\xFF"},
       kExitUsage,
       "",
       "kobaru draw: unknown figure \"fix\\u009b1m\uFFFD\" (see \"kobaru figures\")\n"},
      {"an escape in a command name",
       {"\x1b"
        "c"},
       kExitUsage,
       "",
       "*kobaru: unknown command \"\\x1bc\"\nusage:\n"},
      {"broken UTF-8 folded into a digit",
       {"draw", "casement-window-plan", "--set", "Text1=1\xEF<\x90"},
       kExitRefused,
       kActivate,
       "kobaru draw: casement-window-plan: 「Ｗ：有効幅」(Text1) の「1\uFFFD<\uFFFD」は数値として読めません。"
       "数値を入力してください。\n"},
  });
}

// A 120 KB value quoted by a message: its first 80 characters and its size, not the whole value.
TEST(KobaruLimits, AHugeValueGivesAMessageOfBoundedLength) {
  const std::string huge(120 * 1024, 'x');
  const std::string shown = std::string(80, 'x') + "… (122880 bytes)";
  Check({
      {"a huge field text",
       {"draw", "casement-window-plan", "--set", "Text1=" + huge},
       kExitRefused,
       kActivate,
       "kobaru draw: casement-window-plan: 「Ｗ：有効幅」(Text1) の「" + shown +
           "」は数値として読めません。"
           "数値を入力してください。\n"},
      {"a huge format",
       {"draw", "fix-window-plan", "--format", huge},
       kExitUsage,
       "",
       "kobaru draw: unknown format \"" + shown + "\" (calls, dxf, svg, scr, lsp)\n"},
      {"a huge option value",
       {"draw", "fix-window-plan", "--format", "dxf", "--dxf-version", huge},
       kExitUsage,
       "",
       "kobaru draw: --dxf-version takes R2018 or R12, not \"" + shown + "\"\n"},
      {"a huge figure name",
       {"draw", huge},
       kExitUsage,
       "",
       "kobaru draw: unknown figure \"" + shown + "\" (see \"kobaru figures\")\n"},
      {"a huge paper",
       {"schedule", "list.csv", "--paper", huge},
       kExitUsage,
       "",
       "kobaru schedule: --paper takes A3, A2 or A1, not \"" + shown + "\"\n"},
      {"a huge control name",
       {"draw", "level-symbol", "--set", huge + "=1"},
       kExitUsage,
       "",
       "kobaru draw: unknown control " + shown +
           " for frmK1 (controls: Text1, Text2, Text3, Text4, Text5, Text6, "
           "Text7, Text8, Text9)\n"},
  });
}

TEST(KobaruLimits, CallsAreValidUtf8JsonWhateverTheBytes) {
  CliRun run = Kobaru({"draw", "grid-marker", "--set", "Text1=A\xFF\xC0"});
  EXPECT_EQ(run.status, kExitDone);
  EXPECT_NE(run.out.find("{\"op\":\"WriteScript\",\"args\":[\"\",\"TEXT J M @0,-200 150 0 A\uFFFD\uFFFD\\r\"]}\n"),
            std::string::npos)
      << run.out;
}

TEST(KobaruLimits, NumbersNearTheLargestDoubleAndFarPlacementsAreRefused) {
  const std::string tooFar =
      " places the drawing too far from the origin: its numbers keep 15 significant digits, which hold a drawing's "
      "shape only within 1000000000000 mm of it\n";
  Check({
      {"a value whose 15-digit text is beyond the double range",
       {"draw", "stair-section", "--set", "Text3=1.7976931348623157e308"},
       kExitRefused,
       kActivate,
       "kobaru draw: stair-section: 「段数」(Text3) の「1.7976931348623157e308」は大きすぎて作図できません。\n"},
      {"an overflow names the field it came from",
       {"draw", "casement-window-plan", "--set", "Text4=1E308"},
       kExitRefused,
       kActivate,
       "kobaru draw: casement-window-plan: 「吊り元」(Text4) から計算した寸法が大きすぎて作図できません。"
       "寸法を見直してください。\n"},
      {"an overflow of several fields names them all",
       {"draw", "stair-section", "--set", "Text1=1e308", "--set", "Text2=1e308"},
       kExitRefused,
       kActivate,
       "kobaru draw: stair-section: 「蹴上」(Text1)、「踏面」(Text2) から計算した寸法が大きすぎて作図できません。"
       "寸法を見直してください。\n"},
      {"calc refuses what draw refuses",
       {"calc", "from-height-length", "--set", "Text3=1e400"},
       kExitRefused,
       "Text1=180\nText2=250\nText3=1e400\nText4=30\nText5=1000\nText6=900\nText7=900\nText8=60\n",
       "kobaru calc: 「段数」(Text3) の「1e400」は大きすぎて作図できません。\n"},
      {"calc refuses a result it cannot write",
       {"calc", "from-riser-tread", "--set", "Text1=1e308", "--set", "Text3=1.8"},
       kExitRefused,
       "*",
       "kobaru calc: 「階段高さ」の計算結果が大きすぎて書き込めません。入力値を見直してください。\n"},
      {"a placement far from the origin",
       {"draw", "stair-section", "--format", "svg", "--at", "1e303,0"},
       kExitRefused,
       "",
       "kobaru draw: --at 1e303,0" + tooFar},
      {"both coordinates far",
       {"draw", "stair-section", "--format", "dxf", "--at", "1e300,1e300"},
       kExitRefused,
       "",
       "kobaru draw: --at 1e300,1e300" + tooFar},
      {"just too far",
       {"draw", "stair-section", "--format", "scr", "--at", "0,-1e12"},
       kExitRefused,
       "",
       "kobaru draw: --at 0,-1e12" + tooFar},
  });
  // Just inside the bound the drawing is written.
  EXPECT_EQ(Kobaru({"draw", "stair-section", "--format", "svg", "--at", "999999999999,0"}).status, kExitDone);
}

// A dimension so large that the figure's own details collapse (a 1 mm arc 4e92 mm away writes its
// end on its centre, and the script of it left the CAD inside ARC): the routes that write a
// drawing refuse it, naming the field; the link texts stay exact.
TEST(KobaruLimits, AFigureReachingBeyondItsShapeIsRefusedWhereADrawingIsWritten) {
  test::ScratchFolder folder("reach");
  const std::string into = folder.File("plan.dxf");
  const std::string beyond =
      "fix-window-plan: the figure reaches beyond 1000000000000 mm from its base point (too large: Text1 \"4e92\"): "
      "its numbers keep 15 significant digits, which hold a drawing's shape only within 1000000000000 mm of it; make "
      "its dimensions smaller\n";
  Check({
      {"a script",
       {"draw", "fix-window-plan", "--set", "Text1=4e92", "--format", "scr"},
       kExitRefused,
       "",
       "kobaru draw: " + beyond},
      {"a DXF",
       {"draw", "fix-window-plan", "--set", "Text1=4e92", "--format", "dxf"},
       kExitRefused,
       "",
       "kobaru draw: " + beyond},
      {"into a drawing",
       {"draw", "fix-window-plan", "--set", "Text1=4e92", "--into", into},
       kExitRefused,
       "",
       "kobaru draw: " + beyond},
  });
  EXPECT_TRUE(folder.Entries().empty());
  EXPECT_EQ(Kobaru({"draw", "fix-window-plan", "--set", "Text1=4e92"}).status, kExitDone);
  EXPECT_EQ(Kobaru({"draw", "fix-window-plan", "--set", "Text1=1e12", "--format", "scr"}).status, kExitDone);
}

TEST(KobaruLimits, UsageAndOutputRules) {
  test::ScratchFolder folder("limits");
  Check({
      {"extra words after figures",
       {"figures", "extra", "words"},
       kExitUsage,
       "",
       "kobaru figures: takes no further words, not \"extra\"\n"},
      {"extra words after help", {"help", "me"}, kExitUsage, "", "kobaru help: takes no further words, not \"me\"\n"},
      {"extra words after draw",
       {"draw", "fix-window-plan", "more"},
       kExitUsage,
       "",
       "kobaru draw: name one figure (see \"kobaru figures\")\n"},
      {"a refused calls output with -o prints nothing",
       {"draw", "fix-window-plan", "--set", "Text1=1E400", "-o", folder.File("calls.jsonl")},
       kExitRefused,
       "",
       "kobaru draw: fix-window-plan: 「Ｗ：有効幅」(Text1) の「1E400」は大きすぎて作図できません。\n"},
      {"-o names a folder",
       {"draw", "fix-window-plan", "--format", "svg", "-o", folder.path().string()},
       kExitFailure,
       "",
       "kobaru draw: " + folder.path().string() + " is a folder, not a file\n"},
  });
  EXPECT_TRUE(folder.Entries().empty());
}

}  // namespace
}  // namespace kobaru
