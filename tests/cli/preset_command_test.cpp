/*
 * Exercises the preset subcommand (save, list and delete) and the draw command's --preset option
 * by running kobaru through the Kobaru helper and checking its exit status, standard output and
 * standard error byte for byte. The fixture points the configuration home at a fresh scratch
 * folder, so each test starts from its own preset file, whose path PresetFilePath resolves from
 * that environment. Other tests cover a damaged file, the escaping of names and paths in messages,
 * concurrent saves in separate processes and a byte-order mark. The last two tests check the calc
 * command's --use option and its exit statuses.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "dialogs/preset_book.h"
#include "export/scratch_folder.h"
#include "platform/file_path.h"
#include "support/cli_run.h"
#include "support/process.h"
#include "support/scoped_environment.h"

namespace kobaru {
namespace {

using test::CliRun;
using test::Kobaru;

// Each test gets a configuration folder of its own.
class PresetCommand : public ::testing::Test {
 protected:
  // SetUp runs before each test body, so File() and every Kobaru call that follows resolve the
  // preset file inside home_. The change is held in environment_ for the life of the test.
  void SetUp() override { environment_.UseConfigHome(home_.path()); }
  // Asks PresetFilePath on each call instead of keeping a path, so it always follows the
  // configuration home that SetUp set.
  std::string File() const { return PresetFilePath(); }
  std::string FileText() const { return test::ScratchFolder::Read(File()); }
  // Plants a preset file without going through the command, so a test can start from damaged or
  // hand-edited contents. The parent folders are made first because the configuration home starts
  // empty. Binary mode keeps the bytes exactly as given, with no newline translation.
  void WriteFile(const std::string& text) const {
    std::filesystem::create_directories(platform::PathFromUtf8(File()).parent_path());
    std::ofstream(platform::PathFromUtf8(File()), std::ios::binary) << text;
  }

  // Declared before environment_, so it is constructed first and destroyed last: the environment
  // is released before the scratch folder goes.
  test::ScratchFolder home_{"preset-cli"};
  test::ScopedEnvironment environment_;
};

TEST_F(PresetCommand, SaveListDrawAndDelete) {
  CliRun save = Kobaru({"preset", "save", "fix-window-plan", "事務所標準", "--set", "Text1=1800", "--set", "Text4=1"});
  ASSERT_EQ(save.status, 0) << save.err;
  // A save that succeeds prints nothing on either stream.
  EXPECT_EQ(save.out + save.err, "");
  EXPECT_EQ(Kobaru({"preset", "save", "frmK1", "大きい記号", "--set", "Text5=100"}).status, 0);
  EXPECT_EQ(Kobaru({"preset", "save", "frmW2_10", "狭い", "--set", "Text1=300"}).status, 0);

  // list prints one tab-separated line per preset: the dialog, the name and each Control=value
  // setting, in the order saved. The frmK1 preset stands between the two frmW2_10 ones because it
  // was saved second.
  CliRun list = Kobaru({"preset", "list"});
  EXPECT_EQ(list.status, 0) << list.err;
  EXPECT_EQ(list.out,
            "frmW2_10\t事務所標準\tText1=1800\tText4=1\nfrmK1\t大きい記号\tText5=100\nfrmW2_10\t狭い\tText1=300\n");
  // A figure argument narrows the list to that figure's dialog. level-symbol maps to frmK1 here,
  // so only that preset is printed.
  EXPECT_EQ(Kobaru({"preset", "list", "level-symbol"}).out, "frmK1\t大きい記号\tText5=100\n");

  // The preset's calls are byte for byte those of the same --set options; a later --set wins.
  for (const char* format : {"calls", "svg"}) {
    SCOPED_TRACE(format);
    CliRun preset = Kobaru({"draw", "fix-window-plan", "--preset", "事務所標準", "--format", format});
    CliRun sets = Kobaru({"draw", "fix-window-plan", "--set", "Text1=1800", "--set", "Text4=1", "--format", format});
    EXPECT_EQ(preset.status, 0) << preset.err;
    EXPECT_EQ(preset.out, sets.out);
  }
  // The explicit Text1=900 overrides the preset's Text1=1800 while the preset's Text4=1 stays, so
  // the result equals the two --set options alone.
  EXPECT_EQ(Kobaru({"draw", "fix-window-plan", "--preset", "事務所標準", "--set", "Text1=900"}).out,
            Kobaru({"draw", "fix-window-plan", "--set", "Text1=900", "--set", "Text4=1"}).out);
  // grid-marker draws on frmK1, the dialog the preset was saved for under level-symbol, so a
  // preset is found by its dialog rather than by the figure name used to save it.
  EXPECT_EQ(Kobaru({"draw", "grid-marker", "--preset", "大きい記号"}).out,
            Kobaru({"draw", "grid-marker", "--set", "Text5=100"}).out);

  // Saving again under a name replaces the preset where it stood.
  EXPECT_EQ(Kobaru({"preset", "save", "fix-window-plan", "事務所標準", "--set", "Text2=150"}).status, 0);
  // The replaced preset keeps its first place, ahead of 狭い, and holds only Text2=150: the old
  // Text1 and Text4 settings are not merged in.
  EXPECT_EQ(Kobaru({"preset", "list", "frmW2_10"}).out, "frmW2_10\t事務所標準\tText2=150\nfrmW2_10\t狭い\tText1=300\n");

  EXPECT_EQ(Kobaru({"preset", "delete", "fix-window-plan", "事務所標準"}).status, 0);
  EXPECT_EQ(Kobaru({"preset", "list", "frmW2_10"}).out, "frmW2_10\t狭い\tText1=300\n");
  // A missing preset is a usage error with status 2 and nothing on standard output. The message
  // names the dialog and the list command that would show its presets.
  CliRun gone = Kobaru({"draw", "fix-window-plan", "--preset", "事務所標準"});
  EXPECT_EQ(gone.status, 2);
  EXPECT_EQ(gone.out, "");
  EXPECT_EQ(gone.err, "kobaru draw: no preset \"事務所標準\" for frmW2_10 (see \"kobaru preset list frmW2_10\")\n");
  // Deleting a name that no longer exists is also status 2, not a silent success.
  EXPECT_EQ(Kobaru({"preset", "delete", "fix-window-plan", "事務所標準"}).status, 2);
}

TEST_F(PresetCommand, ADamagedFileIsReportedWithItsLineAndNeverWrittenOver) {
  const std::string damaged = "[frmW2_10] A\nText1=900\nこわれた行\n";
  WriteFile(damaged);
  const std::string where = File() + ":3: 「こわれた行」は見出しでも「コントロール名=値」でもありません。\n";
  CliRun save = Kobaru({"preset", "save", "fix-window-plan", "B"});
  EXPECT_EQ(save.status, 1);
  EXPECT_EQ(save.err, "kobaru preset: " + where);
  CliRun remove = Kobaru({"preset", "delete", "fix-window-plan", "A"});
  EXPECT_EQ(remove.status, 1);
  CliRun list = Kobaru({"preset", "list"});
  EXPECT_EQ(list.status, 1);
  EXPECT_EQ(list.out, "");
  CliRun draw = Kobaru({"draw", "fix-window-plan", "--preset", "A"});
  EXPECT_EQ(draw.status, 1);
  EXPECT_EQ(draw.out, "");
  EXPECT_EQ(draw.err, "kobaru draw: " + where);
  // The damaged bytes are unchanged afterwards, so a failed save or delete did not rewrite the
  // file.
  EXPECT_EQ(FileText(), damaged);
}

TEST_F(PresetCommand, APresetSettingAControlTheDialogLacksIsNamedByItsLine) {
  WriteFile("# mine\n[frmW2_10] A\nText1=900\nText9=1\n");
  CliRun draw = Kobaru({"draw", "fix-window-plan", "--preset", "A"});
  EXPECT_EQ(draw.status, 1);
  EXPECT_EQ(draw.err, "kobaru draw: " + File() + ":2: 登録「A」の Text9 は frmW2_10 にありません。\n");
}

TEST_F(PresetCommand, UsageErrorsExitTwoAndWriteNothing) {
  const std::vector<std::vector<std::string>> cases = {
      {"preset"},
      {"preset", "save", "fix-window-plan"},
      {"preset", "save", "fix-window-plan", "A", "B"},
      {"preset", "save", "no-such-figure", "A"},
      {"preset", "save", "fix-window-plan", ""},
      {"preset", "save", "fix-window-plan", " A"},
      {"preset", "save", "fix-window-plan", "A", "--set", "Text9=1"},
      {"preset", "delete", "fix-window-plan", "A", "--set", "Text1=1"},
      {"preset", "list", "no-such-figure"},
      {"preset", "rename", "fix-window-plan", "A"},
      {"draw", "fix-window-plan", "--preset"},
  };
  // The cases are missing or extra words, an unknown figure, an empty name, a name with a leading
  // space, a control the dialog lacks, --set with delete, an unknown subcommand and --preset with
  // no value. Each must exit 2 with an empty standard output and some message.
  for (const auto& args : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    CliRun run = Kobaru(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err, "");
  }
  // None of the rejected save cases may create the preset file.
  EXPECT_FALSE(std::filesystem::exists(platform::PathFromUtf8(File())));
}

// A name typed by the user comes back in a message with its control characters escaped and
// bytes that are not UTF-8 replaced, never raw to the terminal.
TEST_F(PresetCommand, NamesInMessagesAreShownEscaped) {
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  // In the expected messages, the control bytes in the names appear as \x escapes and the invalid
  // 0xff byte appears as U+FFFD. The rest of each name is kept as typed.
  const std::vector<Case> cases = {
      {{"draw", "fitting-mark", "--preset",
        "a\x1b]2;x\a\xff"
        "b"},
       "kobaru draw: no preset \"a\\x1b]2;x\\x07\uFFFDb\" for frmK1 (see \"kobaru preset list frmK1\")\n"},
      {{"preset", "delete", "fitting-mark", "\xff"}, "kobaru preset: no preset \"\uFFFD\" for frmK1\n"},
      {{"preset", "list", "x\x1by"}, "kobaru preset: unknown figure \"x\\x1by\" (see \"kobaru figures\")\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const CliRun run = Kobaru(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
  }
}

// Twenty saves at once, each its own process: every preset is kept, since each reads, changes and
// writes the file under its lock.
TEST_F(PresetCommand, SavesAtTheSameTimeKeepEveryPreset) {
  const auto program = test::KobaruProgram();
  // Each save must run in a process of its own, so the built program's path is needed. Without it
  // the test is skipped.
  if (!program) GTEST_SKIP() << "KOBARU_BIN does not name the kobaru program (run the tests through ctest)";
  constexpr int kSaves = 20;
  std::vector<std::thread> saves;
  std::vector<int> statuses(kSaves, -1);
  for (int i = 0; i < kSaves; ++i) {
    // Each thread writes only its own slot of statuses, so the vector needs no lock. i is captured
    // by value because the loop variable keeps changing.
    saves.emplace_back([&, i] {
      statuses[i] = test::RunProcess({*program, "preset", "save", "fix-window-plan", "登録" + std::to_string(i),
                                      "--set", "Text1=" + std::to_string(1000 + i)})
                        .status;
    });
  }
  // Every process is joined before any status is read.
  for (std::thread& save : saves) save.join();
  std::string expected;
  std::vector<std::string> lines;
  for (int i = 0; i < kSaves; ++i) {
    EXPECT_EQ(statuses[i], 0) << i;
    // The expected lines come from the same i the saves used; for example, i = 7 gives the name
    // 登録7 with Text1=1007.
    lines.push_back("frmW2_10\t登録" + std::to_string(i) + "\tText1=" + std::to_string(1000 + i));
  }
  const CliRun list = Kobaru({"preset", "list"});
  std::vector<std::string> listed;
  std::istringstream out(list.out);
  for (std::string line; std::getline(out, line);) listed.push_back(line);
  // Both sides are sorted because the order in which concurrent saves reach the file is not fixed.
  // Only the set of presets is compared.
  std::sort(lines.begin(), lines.end());
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, lines);
}

// An editor's byte-order mark at the start of the file is no damage: the file is read, and saving
// keeps what it held.
TEST_F(PresetCommand, AFileWithAByteOrderMarkIsRead) {
  WriteFile("\xEF\xBB\xBF# mine\n[frmW2_10] A\nText1=900\n");
  const CliRun list = Kobaru({"preset", "list"});
  EXPECT_EQ(list.status, 0) << list.err;
  EXPECT_EQ(list.out, "frmW2_10\tA\tText1=900\n");
  // A save into a file that began with a byte-order mark keeps preset A and adds B after it.
  EXPECT_EQ(Kobaru({"preset", "save", "fix-window-plan", "B", "--set", "Text1=300"}).status, 0);
  EXPECT_EQ(Kobaru({"preset", "list"}).out, "frmW2_10\tA\tText1=900\nfrmW2_10\tB\tText1=300\n");
}

// What the file and the configuration path hold comes back in a message with terminal escapes
// escaped and bytes that are not UTF-8 replaced, never raw.
TEST(PresetMessages, TheFileAndItsPathAreShownEscaped) {
#ifdef _WIN32
  GTEST_SKIP() << "a folder name cannot hold an escape character on Windows";
#else
  test::ScratchFolder home("preset-escape");
  // The configuration home's own folder name holds control bytes and an invalid byte, so the path
  // in the message must be escaped as well as the file's content.
  const std::filesystem::path config = home.path() / "a\x1b]2;x\a\xff";
  test::ScopedEnvironment environment;
  environment.UseConfigHome(config);
  const std::string file = PresetFilePath();
  std::filesystem::create_directories(platform::PathFromUtf8(file).parent_path());
  std::ofstream(platform::PathFromUtf8(file), std::ios::binary)
      << "[frmW2_10] A\n\x1b[31mred\xff=1\n[frmW2_10] \xff\n[frmW2_10] \xff\n";
  const CliRun list = Kobaru({"preset", "list"});
  EXPECT_EQ(list.status, 1);
  EXPECT_EQ(list.err,
            "kobaru preset: " + (home.path() / "a\\x1b]2;x\\x07\uFFFD").string() +
                "/kobaru/presets.txt:2: 「\\x1B[31mred\uFFFD=1」は見出しでも「コントロール名=値」でもありません。\n");
  std::ofstream(platform::PathFromUtf8(file), std::ios::binary) << "[frmW2_10] \xff\n[frmW2_10] \xff\n";
  const CliRun twice = Kobaru({"preset", "list"});
  EXPECT_EQ(twice.err, "kobaru preset: " + (home.path() / "a\\x1b]2;x\\x07\uFFFD").string() +
                           "/kobaru/presets.txt:2: frmW2_10 の登録「\uFFFD」が二度あります。\n");
#endif
}

TEST(CalcUse, PrintsOneLinePerRuleAndExitsFourOnAViolatedLegalLimit) {
  CliRun over = Kobaru({"calc", "from-riser-tread", "--use", "住宅", "--set", "Text1=231"});
  EXPECT_EQ(over.status, 4);
  // Each check row gives the name, the value, the limit and the verdict. For 2R+T, 2*231+250 = 712
  // falls outside 550-650 and gives only advice. The riser's 231 against 230 is the ng that sets
  // status 4.
  EXPECT_EQ(over.out,
            "Text1=231\nText2=250\nText3=5\nText4=30\nText5=1000\nText6=1155\nText7=900\nText8=60\n"
            "check\triser\t231\t230\tng\n"
            "check\ttread\t250\t150\tok\n"
            "check\tlanding\t1155\t4000\tok\n"
            "check\t2R+T\t712\t550-650\tadvice\n"
            "check\tslope\t42.74\t46.33\tok\n");
  EXPECT_EQ(over.err,
            "kobaru calc: 蹴上 231 mm は建築基準法施行令第23条の上限 230 mm（住宅（専用の階段））を超えています。\n");

  // Exactly 230 is at the limit and passes, so the limit is inclusive.
  CliRun limit = Kobaru({"calc", "from-riser-tread", "--use", "住宅", "--set", "Text1=230"});
  EXPECT_EQ(limit.status, 0);
  EXPECT_EQ(limit.err, "");

  // Advice alone never fails; a school stair of 3.6 m needs a landing.
  EXPECT_EQ(Kobaru({"calc", "from-height-length", "--use", "4", "--set", "Text6=1100"}).status, 0);
  // With use 1, a Text6 of 3600 is above the 3000 landing limit, so the landing check is ng and
  // the status is 4. The message cites article 24.
  CliRun school = Kobaru(
      {"calc", "from-height-length", "--use", "1", "--set", "Text6=3600", "--set", "Text3=24", "--set", "Text5=6900"});
  EXPECT_EQ(school.status, 4);
  EXPECT_NE(school.out.find("check\tlanding\t3600\t3000\tng\n"), std::string::npos) << school.out;
  EXPECT_NE(school.err.find("第24条"), std::string::npos);
}

TEST(CalcUse, AnUnknownUseIsAUsageErrorAndARefusalStaysThree) {
  // --use accepts only the five values listed, so 5 is a usage error with status 2, raised before
  // any calculation.
  CliRun unknown = Kobaru({"calc", "from-riser-tread", "--use", "5"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.out, "");
  EXPECT_EQ(unknown.err, "kobaru calc: --use takes 住宅|1|2|3|4, not \"5\"\n");
  // Text3=0 is refused by the calculation itself. The status is 3, distinct from a limit failure's
  // 4, and no check rows are printed.
  CliRun refused = Kobaru({"calc", "from-height-length", "--use", "住宅", "--set", "Text3=0"});
  EXPECT_EQ(refused.status, 3);
  EXPECT_EQ(refused.out.find("check"), std::string::npos);
}

}  // namespace
}  // namespace kobaru
