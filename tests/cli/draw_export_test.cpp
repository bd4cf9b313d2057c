#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "cli/cli.h"
#include "export/dxf_writer.h"
#include "export/figure_drawing.h"
#include "export/scratch_folder.h"
#include "export/svg_writer.h"
#include "figures/registry.h"
#include "support/cli_run.h"

namespace kobaru {
namespace {

namespace fs = std::filesystem;

using test::CliRun;
using test::Kobaru;

// The drawing the embedded CAD makes of a figure with its default texts and some changes.
cad::Drawing Expected(const std::string& slug, const std::vector<std::pair<std::string, std::string>>& sets,
                      cad::Point at) {
  auto figure = FindFigure(slug);
  FieldTexts fields = DefaultFieldTexts(*figure->dialog);
  for (const auto& [control, text] : sets) fields.Set(control, text);
  return cad::DrawFigureOnNewDrawing(*figure->dialog, figure->index, fields, at).drawing;
}

class DrawExport : public ::testing::Test {
 protected:
  std::string File(const std::string& name) const { return folder_.File(name); }
  std::size_t Entries() const { return folder_.Entries().size(); }
  static std::string Read(const std::string& file) { return test::ScratchFolder::Read(file); }
  test::ScratchFolder folder_{"draw"};
};

TEST_F(DrawExport, WritesTheFiguresDrawingAsDxfOrSvg) {
  struct Case {
    std::vector<std::string> args;
    std::function<std::string()> expected;
  };
  const std::vector<Case> cases = {
      {{"draw", "fix-window-plan", "--format", "dxf", "-o", File("a.dxf")},
       [] {
         return DxfText(Expected("fix-window-plan", {}, {0, 0}));
       }},
      {{"draw", "swing-door-plan", "--set", "Text5=1", "--format", "dxf", "--dxf-version", "R12", "--at", "100,-2.5",
        "-o", File("b.dxf")},
       [] {
         return DxfText(Expected("swing-door-plan", {{"Text5", "1"}}, {100, -2.5}), DxfVersion::R12);
       }},
      {{"draw", "grid-marker", "--format=svg", "--at=-5,7", "-o", File("c.svg")},
       [] {
         return SvgText(Expected("grid-marker", {}, {-5, 7}));
       }},
  };
  for (const Case& c : cases) {
    CliRun run = Kobaru(c.args);
    EXPECT_EQ(run.status, kExitDone) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Read(c.args.back()), c.expected()) << c.args.back();
  }
  EXPECT_EQ(Entries(), cases.size());  // no temporary file left
}

TEST_F(DrawExport, WithoutAFileTheDrawingGoesToTheOutput) {
  CliRun run = Kobaru({"draw", "level-symbol", "--format", "svg"});
  EXPECT_EQ(run.status, kExitDone);
  EXPECT_EQ(run.out, SvgText(Expected("level-symbol", {}, {0, 0})));
}

TEST_F(DrawExport, ARefusedDrawWritesNoFileAndLeavesAnOldOneAlone) {
  const std::string fresh = File("fresh.dxf"), old = File("old.svg");
  std::ofstream(old) << "old";
  CliRun run = Kobaru({"draw", "fix-window-plan", "--set", "Text1=1E400", "--format", "dxf", "-o", fresh});
  EXPECT_EQ(run.status, kExitRefused);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("Text1"), std::string::npos);
  EXPECT_FALSE(fs::exists(fresh));
  run = Kobaru({"draw", "casement-window-plan", "--set", "Text1=800mm", "--format", "svg", "-o", old});
  EXPECT_EQ(run.status, kExitRefused);
  EXPECT_EQ(Read(old), "old");
  EXPECT_EQ(Entries(), 1u);
}

TEST_F(DrawExport, UsageErrorsWriteNothing) {
  const std::string path = File("x.dxf");
  const std::vector<std::vector<std::string>> cases = {
      {"draw", "fix-window-plan", "--format", "pdf", "-o", path},
      {"draw", "fix-window-plan", "--format", "dxf", "--at", "1;2", "-o", path},
      {"draw", "fix-window-plan", "--format", "dxf", "--at", "1,", "-o", path},
      {"draw", "fix-window-plan", "--format", "dxf", "--at", "inf,0", "-o", path},
      {"draw", "fix-window-plan", "--format", "dxf", "--dxf-version", "R14", "-o", path},
      {"draw", "fix-window-plan", "--format", "svg", "--dxf-version", "R12", "-o", path},
      {"draw", "no-such-figure", "--format", "dxf", "-o", path},
      {"draw", "fix-window-plan", "--set", "Text99=1", "--format", "dxf", "-o", path},
  };
  for (const auto& args : cases) {
    CliRun run = Kobaru(args);
    EXPECT_EQ(run.status, kExitUsage) << args[3] << " " << args[4];
    EXPECT_FALSE(run.err.empty());
  }
  EXPECT_EQ(Entries(), 0u);
}

TEST_F(DrawExport, AFailedWriteIsReportedAndLeavesNoFile) {
  const std::string path = File("missing/f.dxf");
  CliRun run = Kobaru({"draw", "fix-window-plan", "--format", "dxf", "-o", path});
  EXPECT_EQ(run.status, kExitFailure);
  EXPECT_NE(run.err.find(path), std::string::npos) << run.err;
  EXPECT_EQ(Entries(), 0u);
}

}  // namespace
}  // namespace kobaru
