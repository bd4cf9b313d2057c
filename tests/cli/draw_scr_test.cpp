// `kobaru draw --format scr`: the figure's drawing as a CAD script.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "export/figure_drawing.h"
#include "cli/cli.h"
#include "figures/registry.h"
#include "export/scratch_folder.h"
#include "export/scr_writer.h"
#include "support/cli_run.h"

namespace kobaru {
namespace {

using test::CliRun;
using test::Kobaru;

// The script of a figure drawn with its default texts and some changes.
std::string ExpectedScript(const std::string& slug, const std::vector<std::pair<std::string, std::string>>& sets,
                           cad::Point at, ScrEncoding encoding) {
  auto figure = FindFigure(slug);
  FieldTexts fields = DefaultFieldTexts(*figure->dialog);
  for (const auto& [control, text] : sets) fields.Set(control, text);
  return ScrText(cad::DrawFigureOnNewDrawing(*figure->dialog, figure->index, fields, at).drawing, encoding);
}

class DrawScr : public ::testing::Test {
 protected:
  std::string File(const std::string& name) const { return folder_.File(name); }
  std::size_t Entries() const { return folder_.Entries().size(); }
  static std::string Read(const std::string& file) { return test::ScratchFolder::Read(file); }
  test::ScratchFolder folder_{"draw-scr"};
};

TEST_F(DrawScr, WritesTheFiguresScriptToAFileOrTheOutput) {
  struct Case {
    std::vector<std::string> args;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {{"draw", "fix-window-plan", "--format", "scr", "-o", File("a.scr")},
       ExpectedScript("fix-window-plan", {}, {0, 0}, ScrEncoding::Utf8)},
      {{"draw", "level-symbol", "--set", "Text2=２ＦＬ", "--format=scr", "--scr-encoding", "shift-jis", "--at",
        "100,-2.5", "-o", File("b.scr")},
       ExpectedScript("level-symbol", {{"Text2", "２ＦＬ"}}, {100, -2.5}, ScrEncoding::ShiftJis)},
      {{"draw", "swing-door-plan", "--set", "Text5=1", "--format", "scr", "--scr-encoding=UTF-8", "-o", File("c.scr")},
       ExpectedScript("swing-door-plan", {{"Text5", "1"}}, {0, 0}, ScrEncoding::Utf8)},
  };
  for (const Case& c : cases) {
    CliRun run = Kobaru(c.args);
    EXPECT_EQ(run.status, kExitDone) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Read(c.args.back()), c.expected) << c.args.back();
  }
  EXPECT_EQ(Entries(), cases.size());  // no temporary file left

  CliRun run = Kobaru({"draw", "grid-marker", "--format", "scr"});
  EXPECT_EQ(run.status, kExitDone);
  EXPECT_EQ(run.out, ExpectedScript("grid-marker", {}, {0, 0}, ScrEncoding::Utf8));
}

TEST_F(DrawScr, ARefusedDrawWritesNothingAndLeavesAnOldFileAlone) {
  const std::string fresh = File("fresh.scr"), old = File("old.scr");
  std::ofstream(old) << "old";
  for (const std::string& path : {fresh, old}) {
    CliRun run = Kobaru({"draw", "casement-window-plan", "--set", "Text1=800mm", "--format", "scr", "-o", path});
    EXPECT_EQ(run.status, kExitRefused);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("Text1"), std::string::npos) << run.err;
  }
  EXPECT_FALSE(std::filesystem::exists(fresh));
  EXPECT_EQ(Read(old), "old");
  EXPECT_EQ(Entries(), 1u);
}

TEST_F(DrawScr, UsageErrorsWriteNothing) {
  const std::string path = File("x.scr");
  const std::vector<std::vector<std::string>> cases = {
      {"draw", "fix-window-plan", "--format", "scr", "--scr-encoding", "latin-1", "-o", path},
      {"draw", "fix-window-plan", "--format", "dxf", "--scr-encoding", "shift-jis", "-o", path},
      {"draw", "fix-window-plan", "--format", "scr", "--dxf-version", "R12", "-o", path},
      {"draw", "fix-window-plan", "--format", "scr", "--at", "1;2", "-o", path},
      {"draw", "fix-window-plan", "--format", "SCR", "-o", path},
  };
  for (const auto& args : cases) {
    CliRun run = Kobaru(args);
    EXPECT_EQ(run.status, kExitUsage) << args[3] << " " << args[4] << " " << args[5];
    EXPECT_FALSE(run.err.empty());
  }
  EXPECT_EQ(Entries(), 0u);
}

}  // namespace
}  // namespace kobaru
