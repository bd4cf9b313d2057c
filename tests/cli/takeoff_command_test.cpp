// Fittings placed with their mark, height and room (`kobaru draw … --into`), found again by
// `kobaru takeoff` (by their attributes, or by their blocks' names where a CAD kept only those),
// and the list through `kobaru schedule -`.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "export/dxf_objects.h"
#include "export/dxf_reader.h"
#include "export/dxf_writer.h"
#include "export/ezdxf_audit.h"
#include "export/scratch_folder.h"
#include "support/cli_run.h"

namespace kobaru {
namespace {

using test::ScratchFolder;

// The header the take-off writes, after its byte-order mark.
const std::string kHeader = "\xEF\xBB\xBF符号,図種,W,H,吊り元,数量,室名,形式,材質,仕上,ガラス,金物,備考\r\n";

struct Placing {
  std::vector<std::string> args;  // the figure and its options
};

// Each placement added to the plan with --into; the test stops at the first that fails.
void PlaceAll(const std::string& plan, const std::vector<Placing>& placings) {
  for (const Placing& placing : placings) {
    std::vector<std::string> args = {"draw"};
    args.insert(args.end(), placing.args.begin(), placing.args.end());
    args.insert(args.end(), {"--into", plan});
    const test::CliRun run = test::Kobaru(args);
    ASSERT_EQ(run.status, kExitDone) << placing.args[0] << ": " << run.err;
    ASSERT_EQ(run.out, "");
  }
}

test::CliRun WithInput(const std::vector<std::string>& args, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = RunKobaru(args, in, out, err);
  return {status, out.str(), err.str()};
}

// A plan of windows and doors: identical fittings in several rooms, a given mark the assigned ones
// pass over, the same window as plan symbol and as elevation, two hinge sides, a window without
// height.
const std::vector<Placing> kPlan = {
    {{"sliding-window-plan", "--set", "Text1=1800", "--height", "1100", "--room", "居間", "--at", "0,0"}},
    {{"sliding-window-plan", "--set", "Text1=1800", "--height", "1,100", "--room", "食堂", "--at", "3000,0"}},
    {{"sliding-window-elevation", "--set", "Text1=1800", "--set", "Text2=1100", "--room", "居間", "--at", "0,5000"}},
    {{"sliding-window-plan", "--set", "Text1=1690", "--height", "1100", "--room", "寝室", "--at", "6000,0"}},
    {{"fix-window-plan", "--set", "Text1=600", "--height", "900", "--mark", "AW-1", "--room", "浴室", "--at",
      "0,3000"}},
    {{"fix-window-plan", "--set", "Text1=600", "--height", "900", "--room", "洗面所", "--at", "2000,3000"}},
    {{"swing-door-plan", "--set", "Text1=800", "--set", "Text4=1", "--height", "2000", "--room", "玄関", "--at",
      "0,-3000"}},
    {{"swing-door-plan", "--set", "Text1=800", "--set", "Text4=0", "--height", "2000", "--room", "便所", "--at",
      "2000,-3000"}},
    {{"swing-door-plan", "--set", "Text1=800", "--set", "Text4=0", "--height", "2000", "--room", "便所", "--at",
      "4000,-3000"}},
    {{"wood-door-detail", "--mark", "WD-7", "--height", "2000", "--room", "納戸", "--at", "6000,-3000"}},
};

TEST(Takeoff, PlanWithMarksRoomsAndHeightsGivesTheWholeList) {
  ScratchFolder folder("takeoff");
  const std::string plan = folder.File("plan.dxf");
  PlaceAll(plan, kPlan);
  PlaceAll(plan, {{{"casement-window-plan", "--set", "Text1=700", "--room", "廊下", "--at", "9000,0"}}});
  const test::CliRun run = test::Kobaru({"takeoff", plan});
  EXPECT_EQ(run.status, kExitDone);
  EXPECT_EQ(run.out, kHeader +
                         "AW-1,fix-window-elevation,600,900,,2,浴室、洗面所,,,,,,\r\n"
                         "AW-2,sliding-window-elevation,1800,1100,,3,居間、食堂,,,,,,\r\n"
                         "AW-3,sliding-window-elevation,1690,1100,,1,寝室,,,,,,\r\n"
                         "AW-4,casement-window-elevation,700,,左,1,廊下,,,,,,\r\n"
                         "AD-1,swing-door-elevation,800,2000,右,1,玄関,,,,,,\r\n"
                         "WD-7,swing-door-elevation,800,2000,左,3,便所、納戸,,,,,,\r\n");
  EXPECT_EQ(run.err, "kobaru takeoff: warning: " + plan +
                         ": 片開き窓_W700_D180_0_3C08466E at 9000,0 has no height (give it with kobaru draw --height); "
                         "its H is left empty\n");
}

// Two different fittings under one mark (compared as marks read: "ＡＷ－１" is "AW-1"): refused
// naming both placements, nothing written.
TEST(Takeoff, OneMarkOnTwoDifferentFittingsIsRefused) {
  ScratchFolder folder("takeoff-conflict");
  const std::string plan = folder.File("plan.dxf");
  const std::string list = folder.File("list.csv");
  PlaceAll(plan, {{{"fix-window-plan", "--set", "Text1=600", "--height", "900", "--mark", "AW-1"}},
                  {{"fix-window-plan", "--set", "Text1=600", "--height", "900", "--mark", "AW-1", "--at", "10,0"}},
                  {{"sliding-window-plan", "--height", "900", "--mark", "ＡＷ－１", "--at", "500,-20.5"}}});
  const test::CliRun run = test::Kobaru({"takeoff", plan, "-o", list});
  EXPECT_EQ(run.status, kExitRefused);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "kobaru takeoff: mark ＡＷ－１ is given to two different fittings: " + plan +
                ": FIX窓_W600_D180_7C91B7FF at 0,0 (fix-window-elevation W600 H900) and " + plan +
                ": 引違窓_W1800_D180_E2C68058 at 500,-20.5 (sliding-window-elevation W1800 H900); nothing written\n");
  EXPECT_FALSE(std::filesystem::exists(list));
}

// The tags refused, each naming its field; a DRAW's calls are the same with tags as without.
TEST(Takeoff, DrawTagsAreCheckedAndLeaveTheCallsAlone) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;
  };
  const std::vector<Case> cases = {
      {{"fix-window-plan", "--mark", "AW-1\x01"},
       kExitRefused,
       "kobaru draw: fix-window-plan: 符号（--mark）: 制御文字があります\n"},
      {{"fix-window-plan", "--mark", "AW-12345678901234"},
       kExitRefused,
       "kobaru draw: fix-window-plan: 符号（--mark）: 16 文字を超えています\n"},
      {{"fix-window-plan", "--height", "abc"},
       kExitRefused,
       "kobaru draw: fix-window-plan: 内法高さ H（--height）: 「abc」は 0 より大きく 100000 "
       "以下の数値ではありません\n"},
      {{"fix-window-plan", "--height", "0"},
       kExitRefused,
       "kobaru draw: fix-window-plan: 内法高さ H（--height）: 「0」は 0 より大きく 100000 以下の数値ではありません\n"},
      {{"fix-window-plan", "--room", "   "},
       kExitRefused,
       "kobaru draw: fix-window-plan: 室名（--room）: 空白だけです\n"},
      {{"fix-window-elevation", "--height", "900"},
       kExitUsage,
       "kobaru draw: fix-window-elevation: 内法高さ H（--height）: この図には高さの欄 H があります。H "
       "の欄に記入してください\n"},
      {{"grid-marker", "--mark", "X1"},
       kExitUsage,
       "kobaru draw: grid-marker: 符号（--mark）: 建具の図ではないため付けられません\n"},
      {{"fix-window-plan", "--into", "x.dxf", "--format", "svg"},
       kExitUsage,
       "kobaru draw: --into writes the drawing it names (a DXF file); it takes neither --format nor -o\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"draw"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const test::CliRun run = test::Kobaru(args);
    SCOPED_TRACE(c.args[1] + " " + c.args[2]);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.err);
  }
  const test::CliRun plain = test::Kobaru({"draw", "fix-window-plan", "--set", "Text1=900"});
  const test::CliRun tagged = test::Kobaru(
      {"draw", "fix-window-plan", "--set", "Text1=900", "--mark", "AW-2", "--height", "１，２００", "--room", "居間"});
  EXPECT_EQ(tagged.status, kExitDone);
  EXPECT_EQ(tagged.out, plain.out);
  const test::CliRun loose = test::Kobaru({"draw", "fix-window-plan", "--format", "dxf"});
  const test::CliRun looseTagged = test::Kobaru({"draw", "fix-window-plan", "--format", "dxf", "--mark", "AW-2"});
  EXPECT_EQ(looseTagged.out, loose.out);
}

// The tags come back from the file as attributes, and the file written again from them is the same.
TEST(Takeoff, TagsAreAttributesReadBackAndWrittenAgain) {
  const test::CliRun run = test::Kobaru({"draw", "fix-window-plan", "--format", "dxf", "--blocks", "--mark", "AW-2",
                                         "--height", "1,200", "--room", "居間"});
  ASSERT_EQ(run.status, kExitDone) << run.err;
  const DxfReadResult read = ReadDxf(run.out);
  ASSERT_TRUE(read.drawing) << read.error;
  ASSERT_EQ(read.drawing->placements().size(), 1u);
  std::vector<std::pair<std::string, std::string>> tags;
  for (const cad::PlacementAttribute& attribute : read.drawing->placements()[0].attributes) {
    if (attribute.tag == "MARK" || attribute.tag == "HEIGHT" || attribute.tag == "ROOM")
      tags.emplace_back(attribute.tag, attribute.value);
  }
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"MARK", "AW-2"}, {"HEIGHT", "1200"}, {"ROOM", "居間"}};
  EXPECT_EQ(tags, expected);
  EXPECT_EQ(DxfText(*read.drawing, DxfVersion::R2018, true), run.out);
}

// The plan as a CAD that keeps only block names leaves it (ezdxf drops the INSERTs' attributes,
// with `xdata` their XDATA too, and with `rename` renames the sliding window's block): found by
// the names, marks assigned, heights of plan symbols lost (warned), renamed blocks counted.
std::string Stripped(const std::string& python, const std::string& from, const std::string& to,
                     const std::string& mode) {
  const std::string script = test::TemporaryPath("strip.py");
  std::ofstream(script) << R"(import sys, ezdxf
source, target, mode = sys.argv[1:4]
doc = ezdxf.readfile(source)
msp = doc.modelspace()
renamed = None
for insert in msp.query('INSERT'):
    insert.delete_all_attribs()
    if mode != 'attributes':
        insert.discard_xdata('KOBARU')
    if mode == 'rename' and insert.dxf.name.startswith('引違窓_W1800'):
        if renamed is None:
            renamed = insert.dxf.name
            doc.blocks.rename_block(renamed, 'WINDOW-A')
        insert.dxf.name = 'WINDOW-A'
doc.saveas(target)
)";
  const std::string command = python + " " + script + " '" + from + "' '" + to + "' " + mode;
  const int status = std::system(command.c_str());
  std::remove(script.c_str());
  return status == 0 ? to : std::string();
}

TEST(Takeoff, BlockNamesAloneAttributesGoneAndRenamedBlocks) {
  const auto python = test::PythonWithEzdxf();
  if (!python) GTEST_SKIP() << "python3 with ezdxf is not installed";
  ScratchFolder folder("takeoff-names");
  const std::string plan = folder.File("plan.dxf");
  PlaceAll(plan, kPlan);
  const test::CliRun full = test::Kobaru({"takeoff", plan});
  ASSERT_EQ(full.status, kExitDone);

  // Attributes gone, XDATA kept: the same list.
  const std::string xdataOnly = Stripped(*python, plan, folder.File("xdata.dxf"), "attributes");
  ASSERT_FALSE(xdataOnly.empty());
  const test::CliRun fromXdata = test::Kobaru({"takeoff", xdataOnly});
  EXPECT_EQ(fromXdata.status, kExitDone);
  EXPECT_EQ(fromXdata.out, full.out);

  struct Case {
    std::string mode;
    std::string list;
    std::size_t warnings;  // placements without height
    std::string note;      // the unknown blocks' note, empty where none
  };
  const std::vector<Case> cases = {
      {"names",
       kHeader + "AW-1,sliding-window-elevation,1800,1100,,1,,,,,,,\r\n"
                 "AW-2,sliding-window-elevation,1800,,,2,,,,,,,\r\n"
                 "AW-3,sliding-window-elevation,1690,,,1,,,,,,,\r\n"
                 "AW-4,fix-window-elevation,600,,,2,,,,,,,\r\n"
                 "AD-1,swing-door-elevation,800,,右,1,,,,,,,\r\n"
                 "AD-2,swing-door-elevation,800,,左,3,,,,,,,\r\n",
       9, ""},
      {"rename",
       kHeader + "AW-1,sliding-window-elevation,1800,1100,,1,,,,,,,\r\n"
                 "AW-2,sliding-window-elevation,1690,,,1,,,,,,,\r\n"
                 "AW-3,fix-window-elevation,600,,,2,,,,,,,\r\n"
                 "AD-1,swing-door-elevation,800,,右,1,,,,,,,\r\n"
                 "AD-2,swing-door-elevation,800,,左,3,,,,,,,\r\n",
       7,
       "kobaru takeoff: note: PLAN: 2 placed block(s) not recognised as fittings (renamed, or not Kobaru's), not "
       "counted: WINDOW-A\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    const std::string file = Stripped(*python, plan, folder.File(c.mode + ".dxf"), c.mode);
    ASSERT_FALSE(file.empty());
    const test::CliRun run = test::Kobaru({"takeoff", file});
    EXPECT_EQ(run.status, kExitDone);
    EXPECT_EQ(run.out, c.list);
    std::string note = c.note;
    if (const std::size_t at = note.find("PLAN"); at != std::string::npos) note.replace(at, 4, file);
    EXPECT_EQ(run.err.rfind(note, 0), 0u) << run.err;
    std::size_t warnings = 0;
    for (std::size_t at = run.err.find("has no height"); at != std::string::npos;
         at = run.err.find("has no height", at + 1))
      ++warnings;
    EXPECT_EQ(warnings, c.warnings) << run.err;
  }
}

// Twenty-six fittings placed one by one (the folding door and the shutter window among them, shown
// by their own elevations), taken off, and the list drawn as a schedule from standard input: the
// same schedule as from the list's file.
TEST(Takeoff, TwentySixFittingsThroughTheScheduleFromStandardInput) {
  ScratchFolder folder("takeoff-pipeline");
  const std::string plan = folder.File("plan.dxf");
  std::vector<Placing> placings;
  const char* widths[] = {"1800", "1690", "1200", "900"};
  for (int i = 0; i < 24; ++i) {
    const std::string at = std::to_string(i * 2500) + ",0";
    const std::string room = "室" + std::to_string(i % 5);
    if (i % 3 == 2) {
      placings.push_back({{"swing-door-plan", "--set", std::string("Text4=") + (i % 2 == 0 ? "0" : "1"), "--height",
                           "2000", "--room", room, "--at", at}});
    } else {
      placings.push_back({{"sliding-window-plan", "--set", std::string("Text1=") + widths[i % 4], "--height", "1100",
                           "--room", room, "--at", at}});
    }
  }
  placings.push_back({{"folding-door-plan", "--set", "Text1=1600", "--set", "Text4=1", "--set", "Text5=4", "--height",
                       "2000", "--room", "納戸", "--at", "0,5000"}});
  placings.push_back(
      {{"shutter-window-plan", "--set", "Text1=1690", "--height", "1100", "--room", "納戸", "--at", "3000,5000"}});
  PlaceAll(plan, placings);
  // Each --into kept what the file held: it reads back whole and writes the same file again.
  const std::string written = ScratchFolder::Read(plan);
  const DxfReadResult read = ReadDxf(written);
  ASSERT_TRUE(read.drawing) << read.error;
  EXPECT_EQ(read.drawing->placements().size(), 26u);
  EXPECT_EQ(DxfText(*read.drawing, DxfVersion::R2018, true), written);
  const std::string list = folder.File("list.csv");
  const test::CliRun takeoff = test::Kobaru({"takeoff", plan, "-o", list, "--prefix", "窓=W", "--prefix", "戸=D"});
  ASSERT_EQ(takeoff.status, kExitDone) << takeoff.err;
  EXPECT_EQ(takeoff.err, "");
  // The folding door's four leaves go in a column of its elevation's control (Text4), which the
  // schedule sets on the figure.
  const std::string header = kHeader.substr(0, kHeader.size() - 2) + ",Text4\r\n";
  EXPECT_EQ(ScratchFolder::Read(list), header +
                                           "W-1,sliding-window-elevation,1800,1100,,4,室0、室4、室2、室1,,,,,,,\r\n"
                                           "W-2,shutter-window-elevation,1690,1100,,1,納戸,,,,,,,\r\n"
                                           "W-3,sliding-window-elevation,1690,1100,,4,室1、室4、室3,,,,,,,\r\n"
                                           "W-4,sliding-window-elevation,1200,1100,,4,室1、室0、室3、室2,,,,,,,\r\n"
                                           "W-5,sliding-window-elevation,900,1100,,4,室3、室2、室0、室4,,,,,,,\r\n"
                                           "D-1,folding-door-elevation,1600,2000,右,1,納戸,,,,,,,4\r\n"
                                           "D-2,swing-door-elevation,800,2000,右,4,室0、室1、室2、室3,,,,,,,\r\n"
                                           "D-3,swing-door-elevation,800,2000,左,4,室2、室3、室4、室0,,,,,,,\r\n");
  const test::CliRun fromFile = test::Kobaru({"schedule", list, "--date", "2026-12-14"});
  ASSERT_EQ(fromFile.status, kExitDone) << fromFile.err;
  const test::CliRun fromInput = WithInput({"schedule", "-", "--date", "2026-12-14"}, ScratchFolder::Read(list));
  EXPECT_EQ(fromInput.status, kExitDone) << fromInput.err;
  EXPECT_EQ(fromInput.out, fromFile.out);
}

// Fittings placed on another CAD's plan: every object of the plan stays as it was, each fitting
// goes in as the INSERT of its block (one definition for the two equal windows), and the take-off
// finds them as in Kobaru's own files.
TEST(Takeoff, FittingsPlacedOnAnotherCadsPlan) {
  ScratchFolder folder("foreign-plan");
  const std::string plan = folder.File("plan.dxf");
  const std::string original = test::ForeignPlan();
  std::ofstream(plan, std::ios::binary) << original;
  PlaceAll(plan, {{{"fix-window-plan", "--set", "Text1=600", "--height", "900", "--room", "浴室", "--at", "1500,0"}},
                  {{"fix-window-plan", "--set", "Text1=600", "--height", "900", "--room", "洗面所", "--at", "3500,0"}},
                  {{"swing-door-plan", "--set", "Text1=800", "--height", "2000", "--room", "玄関", "--at", "0,2000"}}});
  const std::string written = ScratchFolder::Read(plan);
  for (const std::string section : {"HEADER", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS"}) {
    const test::Objects before = test::ObjectsOf(original, section), after = test::ObjectsOf(written, section);
    for (const auto& [handle, pairs] : before) {
      if (pairs.front().second == "TABLE" || section == "HEADER") continue;  // counts and the next handle
      ASSERT_EQ(after.count(handle), 1u) << section << " " << handle;
      EXPECT_EQ(after.at(handle), pairs) << section << " " << handle;
    }
  }
  const auto count = [](const std::string& text, const std::string& section, const std::string& type) {
    std::size_t n = 0;
    for (const auto& [handle, pairs] : test::ObjectsOf(text, section)) n += pairs.front().second == type ? 1 : 0;
    return n;
  };
  EXPECT_EQ(count(written, "ENTITIES", "INSERT"), count(original, "ENTITIES", "INSERT") + 3);
  EXPECT_EQ(count(written, "BLOCKS", "BLOCK"), count(original, "BLOCKS", "BLOCK") + 2);  // the windows share one
  const DxfReadResult read = ReadDxf(written);
  ASSERT_TRUE(read.drawing) << read.error;
  EXPECT_TRUE(read.keptWhole);
  EXPECT_EQ(DxfText(*read.drawing, DxfVersion::R2018), written);
  const test::CliRun takeoff = test::Kobaru({"takeoff", plan});
  ASSERT_EQ(takeoff.status, kExitDone) << takeoff.err;
  EXPECT_EQ(takeoff.out, kHeader +
                             "AW-1,fix-window-elevation,600,900,,2,浴室、洗面所,,,,,,\r\n"
                             "AD-1,swing-door-elevation,800,2000,左,1,玄関,,,,,,\r\n");
}

// A drawing without fittings gives the header alone (with a note); a file that is not DXF is
// refused naming it; a drawing --into cannot keep whole is refused and left as it was.
TEST(Takeoff, EmptyDrawingsFilesNotDxfAndDrawingsNotKeptWhole) {
  ScratchFolder folder("takeoff-edges");
  const std::string plan = folder.File("grid.dxf");
  PlaceAll(plan, {{{"grid-marker", "--set", "Text1=X1"}}});
  const test::CliRun empty = test::Kobaru({"takeoff", plan});
  EXPECT_EQ(empty.status, kExitDone);
  EXPECT_EQ(empty.out, kHeader);
  EXPECT_EQ(empty.err, "kobaru takeoff: note: no fittings found; the list has its header only\n");

  const std::string text = folder.File("notes.dxf");
  std::ofstream(text) << "not a drawing\n";
  const test::CliRun notDxf = test::Kobaru({"takeoff", plan, text});
  EXPECT_EQ(notDxf.status, kExitRefused);
  EXPECT_EQ(notDxf.out, "");
  EXPECT_EQ(notDxf.err,
            "kobaru takeoff: " + text +
                ": not a drawing that can be read as DXF: 1 行目: グループコード「not a drawing」が数値ではありません。"
                "DXF ファイルではないか、壊れています。\n");

  const std::string foreign = folder.File("foreign.dxf");
  const std::string content =
      "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n8\n0\n90\n2\n10\n0\n20\n0\n10\n5\n20\n5\n0\nENDSEC\n0\nEOF\n";
  std::ofstream(foreign, std::ios::binary) << content;
  const test::CliRun into = test::Kobaru({"draw", "fix-window-plan", "--into", foreign});
  EXPECT_EQ(into.status, kExitRefused);
  EXPECT_EQ(into.err,
            "kobaru draw: --into " + foreign +
                ": this drawing cannot be kept whole (Kobaru would lose what it does not read); nothing written:\n"
                "  LWPOLYLINE 1 個（表示のみ。図面シートでは編集できない図形）\n");
  EXPECT_EQ(ScratchFolder::Read(foreign), content);
}

}  // namespace
}  // namespace kobaru
