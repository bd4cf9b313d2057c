// `kobaru draw --format scr`: the figure's drawing as a CAD script.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cli/cli.h"
#include "export/dxf_writer.h"
#include "export/figure_drawing.h"
#include "export/lsp_writer.h"
#include "export/scr_writer.h"
#include "export/scratch_folder.h"
#include "figures/registry.h"
#include "support/cli_run.h"

namespace kobaru {
namespace {

using test::CliRun;
using test::Kobaru;

cad::Drawing Drawn(const std::string& slug, const std::vector<std::pair<std::string, std::string>>& sets,
                   cad::Point at) {
  auto figure = FindFigure(slug);
  FieldTexts fields = DefaultFieldTexts(*figure->dialog);
  for (const auto& [control, text] : sets) fields.Set(control, text);
  return cad::DrawFigureOnNewDrawing(*figure->dialog, figure->index, fields, at).drawing;
}

// The script of a figure drawn with its default texts and some changes.
std::string ExpectedScript(const std::string& slug, const std::vector<std::pair<std::string, std::string>>& sets,
                           cad::Point at, ScrEncoding encoding, ScrDialect dialect = ScrDialect::AutoCad) {
  return ScrText(Drawn(slug, sets, at), encoding, dialect);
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
       ExpectedScript("fix-window-plan", {}, {0, 0}, ScrEncoding::Utf16)},
      {{"draw", "level-symbol", "--set", "Text2=２ＦＬ", "--format=scr", "--scr-encoding", "shift-jis", "--at",
        "100,-2.5", "-o", File("b.scr")},
       ExpectedScript("level-symbol", {{"Text2", "２ＦＬ"}}, {100, -2.5}, ScrEncoding::ShiftJis)},
      {{"draw", "swing-door-plan", "--set", "Text5=1", "--format", "scr", "--scr-encoding=UTF-8", "-o", File("c.scr")},
       ExpectedScript("swing-door-plan", {{"Text5", "1"}}, {0, 0}, ScrEncoding::Utf8)},
      {{"draw", "grid-marker", "--format", "scr", "--scr-dialect", "BricsCAD", "-o", File("d.scr")},
       ExpectedScript("grid-marker", {}, {0, 0}, ScrEncoding::Utf16, ScrDialect::BricsCad)},
      {{"draw", "fix-window-plan", "--format", "lsp", "--blocks", "--at", "5,5", "-o", File("e.lsp")},
       LspText(Drawn("fix-window-plan", {}, {5, 5}), ScrEncoding::Utf8, true)},
      {{"draw", "fix-window-plan", "--format", "lsp", "--scr-encoding", "shift-jis", "-o", File("f.lsp")},
       LspText(Drawn("fix-window-plan", {}, {0, 0}), ScrEncoding::ShiftJis, false)},
      {{"draw", "fix-window-plan", "--blocks", "--format", "dxf", "--dxf-version", "R12", "-o", File("g.dxf")},
       DxfText(Drawn("fix-window-plan", {}, {0, 0}), DxfVersion::R12, true)},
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
  EXPECT_EQ(run.out, ExpectedScript("grid-marker", {}, {0, 0}, ScrEncoding::Utf16));
}

// A character the file's Shift-JIS cannot carry exactly is refused, naming the field and every
// such character in it, and nothing is written.
TEST_F(DrawScr, ACharacterShiftJisCannotCarryIsRefused) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{"draw", "grid-marker", "--set", "Text1=X\U00020BB7", "--format", "scr", "--scr-encoding", "shift-jis", "-o",
        File("a.scr")},
       "kobaru draw: grid-marker: 通り番号を記入 (Text1): \u201C\U00020BB7\u201D (U+20BB7) cannot be written in "
       "Shift-JIS "
       "exactly; nothing written\n"},
      {{"draw", "level-symbol", "--set", "Text2=\u00A51", "--format", "dxf", "--dxf-version", "R12", "-o",
        File("b.dxf")},
       "kobaru draw: level-symbol: ﾚﾍﾞﾙを記入 (Text2): \u201C\u00A5\u201D (U+00A5) cannot be written in Shift-JIS "
       "exactly; "
       "nothing written\n"},
      // Every such character of the field, each once, in its order.
      {{"draw", "grid-marker", "--set", "Text1=\U00020BB7X\u00A5\U00020BB7", "--format", "dxf", "--dxf-version", "R12",
        "-o", File("c.dxf")},
       "kobaru draw: grid-marker: 通り番号を記入 (Text1): \u201C\U00020BB7\u201D (U+20BB7), \u201C\u00A5\u201D "
       "(U+00A5) cannot "
       "be written in Shift-JIS exactly; nothing written\n"},
  };
  for (const Case& c : cases) {
    CliRun run = Kobaru(c.args);
    EXPECT_EQ(run.status, kExitRefused);
    EXPECT_EQ(run.err, c.message);
    EXPECT_EQ(run.out, "");
  }
  EXPECT_EQ(Entries(), 0u);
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
      {"draw", "fix-window-plan", "--format", "scr", "--scr-dialect", "zwcad", "-o", path},
      {"draw", "fix-window-plan", "--format", "dxf", "--scr-dialect", "autocad", "-o", path},
      {"draw", "fix-window-plan", "--format", "svg", "--blocks", "-o", path},
      {"draw", "fix-window-plan", "--format", "scr", "--blocks", "-o", path},
      {"draw", "fix-window-plan", "--format", "dxf", "--blocks=yes", "-o", path},
      {"draw", "fix-window-plan", "--format", "lsp", "--scr-encoding", "utf-16", "-o", path},
      {"draw", "fix-window-plan", "--format", "lsp", "--scr-encoding=UTF-16", "-o", path},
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
