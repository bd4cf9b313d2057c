// kobaru schedule: a CSV list to a schedule in a file or on standard output, and its exit
// statuses (0 done, 1 not written, 2 usage, 3 list refused with every bad line named).
#include <gtest/gtest.h>

#include <fstream>

#include "export/dxf_writer.h"
#include "export/ezdxf_audit.h"
#include "export/scratch_folder.h"
#include "export/svg_writer.h"
#include "schedule/sample_list.h"
#include "schedule/schedule.h"
#include "support/cli_run.h"

namespace kobaru {
namespace {

using test::Kobaru;

// Each test gets its own scratch folder, and its files are addressed by name through File.
class ScheduleCommand : public ::testing::Test {
 protected:
  std::string File(const std::string& name) const { return folder_.File(name); }
  // Returns the full path, so the result can go straight into a command line.
  std::string Write(const std::string& name, const std::string& content) const {
    // Binary mode writes the CSV bytes, UTF-8 headings included, exactly as given.
    std::ofstream(File(name), std::ios::binary) << content;
    return File(name);
  }
  static std::string Read(const std::string& file) { return test::ScratchFolder::Read(file); }
  test::ScratchFolder folder_{"schedule"};
};

// The sample list's schedule as the library makes it, written by a writer.
template <typename Writer>
std::string Expected(Writer write, const std::string& date) {
  // Uses the same project, A2 paper and date that the command lines pass, so the command's output
  // must match the library's drawing byte for byte. result.drawing is dereferenced, so the sample
  // list is expected to be accepted.
  schedule::ScheduleOptions options;
  options.project = "小春邸";
  options.paper = schedule::Paper::A2;
  options.date = date;
  const auto result = schedule::MakeSchedule(test::ReadBytes(test::SampleListPath()), options);
  return write(*result.drawing);
}

TEST_F(ScheduleCommand, WritesTheScheduleAsDxfOrSvgToAFileOrStandardOutput) {
  const std::vector<std::string> words = {
      "schedule", test::SampleListPath(), "--project", "小春邸", "--paper", "a2", "--date", "2024.06.01"};
  // This one DXF reference serves both the -o file case and the standard output case, so the two
  // must be identical.
  const std::string dxf = Expected([](const cad::Drawing& d) { return DxfText(d); }, "2024.06.01");

  auto toFile = words;
  toFile.insert(toFile.end(), {"-o", File("schedule.dxf")});
  const auto written = Kobaru(toFile);
  EXPECT_EQ(written.status, 0) << written.err;
  // Writing to a file leaves standard error empty.
  EXPECT_EQ(written.err, "");
  EXPECT_EQ(Read(File("schedule.dxf")), dxf);

  // Without -o the schedule goes to standard output, and with no --format it is DXF.
  const auto printed = Kobaru(words);
  EXPECT_EQ(printed.status, 0);
  EXPECT_EQ(printed.out, dxf);

  auto svg = words;
  svg.insert(svg.end(), {"--format", "svg"});
  // Drawn at the default 1/50: each layer's lines as wide as on paper at that scale.
  EXPECT_EQ(Kobaru(svg).out, Expected([](const cad::Drawing& d) { return SvgText(d, 50); }, "2024.06.01"));

  // The formats' own options, as kobaru draw takes them: R12 DXF for old CADs.
  auto r12 = words;
  r12.insert(r12.end(), {"--dxf-version", "R12"});
  EXPECT_EQ(Kobaru(r12).out, Expected([](const cad::Drawing& d) { return DxfText(d, DxfVersion::R12); }, "2024.06.01"));
}

TEST_F(ScheduleCommand, TheSampleScheduleIsAuditedWithoutErrorByAnotherReader) {
  const auto python = test::PythonWithEzdxf();
  // The test is skipped unless a Python with ezdxf is found.
  if (!python) GTEST_SKIP() << "ezdxf is not installed";
  ASSERT_EQ(Kobaru({"schedule", test::SampleListPath(), "-o", File("schedule.dxf")}).status, 0);
  const std::string audit = test::EzdxfAudit(*python, {File("schedule.dxf")});
  // rfind from position 0 checks that the audit report begins with "OK ".
  EXPECT_EQ(audit.rfind("OK ", 0), 0u) << audit;
}

TEST_F(ScheduleCommand, ARefusedListIsNamedLineByLineAndNothingIsWritten) {
  const std::string list = Write(
      "bad.csv", "符号,図種,W,H,数量\nAW-1,引違窓 姿図,1800,900,1\nAW-2,窓,1800,900,1\nAW-3,FIX窓 姿図,18OO,900,0\n");
  // The target already holds content, which must survive to show that a refused list writes
  // nothing.
  const std::string target = Write("schedule.dxf", "the old drawing");
  const auto run = Kobaru({"schedule", list, "-o", target});
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "kobaru schedule: " + list +
                ": line 3, column 図種: unknown figure \"窓\" (a name of \"kobaru figures\" or a Draw menu caption)\n"
                "kobaru schedule: " +
                list +
                ": line 4, column W: \"18OO\" is not a number\n"
                "kobaru schedule: " +
                list + ": line 4, column 数量: \"0\" is not a whole number from 1 to 99999\n");
  EXPECT_EQ(Read(target), "the old drawing");
}

TEST_F(ScheduleCommand, UsageErrorsAndAFileThatCannotBeWritten) {
  struct Case {
    std::vector<std::string> words;
    int status;
    std::string err;
  };
  const std::string sample = test::SampleListPath();
  // Every case is a usage error with status 2 except the last. That one, -o into a folder that
  // does not exist, is a write failure with status 1, and its message is checked separately below.
  const Case cases[] = {
      {{"schedule"}, 2, "kobaru schedule: name one CSV list of fittings\n"},
      {{"schedule", sample, sample}, 2, "kobaru schedule: name one CSV list of fittings\n"},
      {{"schedule", File("missing.csv")}, 2, "kobaru schedule: cannot read " + File("missing.csv") + "\n"},
      {{"schedule", sample, "--format", "calls"},
       2,
       "kobaru schedule: unknown format \"calls\" (dxf, svg, scr, lsp)\n"},
      {{"schedule", sample, "--paper", "A5"}, 2, "kobaru schedule: --paper takes A3, A2 or A1, not \"A5\"\n"},
      {{"schedule", sample, "--scale", "1/30"}, 2, "kobaru schedule: --scale takes 1/50 or 1/100, not \"1/30\"\n"},
      {{"schedule", sample, "--title", "建具表\n2"}, 2, "kobaru schedule: --title holds a control character\n"},
      {{"schedule", sample, "--at", "0,0"}, 2, "kobaru schedule: unknown option --at\n"},
      {{"schedule", "--blocks", sample},
       2,
       "kobaru schedule: --blocks is not an option of schedule (its fittings are drawn in place, not as blocks)\n"},
      {{"schedule", sample, "--blocks=yes"},
       2,
       "kobaru schedule: --blocks is not an option of schedule (its fittings are drawn in place, not as blocks)\n"},
      {{"schedule", folder_.path().string()},
       2,
       "kobaru schedule: " + folder_.path().string() + " is a folder, not a CSV list\n"},
      {{"schedule", sample, "--project", std::string(101, 'x')},
       2,
       "kobaru schedule: --project is longer than 100 characters\n"},
      {{"schedule", sample, "--scr-encoding", "shift-jis"},
       2,
       "kobaru schedule: --scr-encoding takes utf-16, utf-8 or shift-jis, with --format scr or lsp\n"},
      {{"schedule", sample, "--dxf-version", "R14"},
       2,
       "kobaru schedule: --dxf-version takes R2018 or R12, not \"R14\"\n"},
      {{"schedule", sample, "-o", File("no-folder/schedule.dxf")}, 1, ""},
  };
  for (const Case& c : cases) {
    const auto run = Kobaru(c.words);
    EXPECT_EQ(run.status, c.status) << c.words.back();
    // An empty err skips the message check; only the missing-folder case uses it.
    if (!c.err.empty()) {
      EXPECT_EQ(run.err, c.err);
    }
    // No case prints to standard output, not even the status 1 case.
    EXPECT_EQ(run.out, "") << c.words.back();
  }
  // The write failure's message must name the missing folder.
  EXPECT_NE(Kobaru({"schedule", sample, "-o", File("no-folder/schedule.dxf")}).err.find("no-folder"),
            std::string::npos);
}

// A schedule written in Shift-JIS (DXF R12, a script in shift-jis) is refused as a DRAW is when a
// text holds a character the code page cannot carry: exit 3, nothing written, and every such
// character named with its line and column, or its option.
TEST_F(ScheduleCommand, TextsShiftJisCannotCarryAreEachNamed) {
  const std::string list = Write("yen.csv",
                                 "符号,図種,W,H,数量,室名,備考\n"
                                 "AW-1,FIX窓 姿図,800,900,1,居間¥,\n"
                                 "AW-2,FIX窓 姿図,800,900,1,𠮷野家,\"¥と𠮷と¥\"\n");
  const std::string target = Write("schedule.dxf", "the old drawing");
  const std::string yen = "\u201C¥\u201D (U+00A5)", yoshi = "\u201C𠮷\u201D (U+20BB7)";
  const std::string listErrors = "kobaru schedule: " + list + ": line 2, column 室名: " + yen +
                                 " cannot be written in Shift-JIS exactly\n" + "kobaru schedule: " + list +
                                 ": line 3, column 室名: " + yoshi + " cannot be written in Shift-JIS exactly\n" +
                                 "kobaru schedule: " + list + ": line 3, column 備考: " + yen + ", " + yoshi +
                                 " cannot be written in Shift-JIS exactly\n";
  // R12 DXF is written in Shift-JIS, so the list is refused with status 3 and the old target is
  // kept.
  const auto r12 = Kobaru({"schedule", list, "--dxf-version", "R12", "-o", target});
  EXPECT_EQ(r12.status, 3);
  EXPECT_EQ(r12.err, listErrors);
  EXPECT_EQ(Read(target), "the old drawing");

  // Option errors come before the list's errors, --project before --title, and each ends with
  // "nothing written".
  const auto script = Kobaru({"schedule", list, "--format", "scr", "--scr-encoding", "shift-jis", "--project", "𠮷田邸",
                              "--title", "建具表¥", "-o", target});
  EXPECT_EQ(script.status, 3);
  EXPECT_EQ(script.err, "kobaru schedule: --project: " + yoshi +
                            " cannot be written in Shift-JIS exactly; nothing written\n" +
                            "kobaru schedule: --title: " + yen +
                            " cannot be written in Shift-JIS exactly; nothing written\n" + listErrors);
  EXPECT_EQ(Read(target), "the old drawing");

  // The sample list itself can be written, so only the --project error appears. Standard output
  // stays empty even though no -o is given.
  const auto optionOnly = Kobaru({"schedule", test::SampleListPath(), "--dxf-version", "R12", "--project", "𠮷田邸"});
  EXPECT_EQ(optionOnly.status, 3);
  EXPECT_EQ(optionOnly.out, "");
  EXPECT_EQ(optionOnly.err,
            "kobaru schedule: --project: " + yoshi + " cannot be written in Shift-JIS exactly; nothing written\n");

  // In UTF-8 the same list is written.
  EXPECT_EQ(Kobaru({"schedule", list, "-o", target}).status, 0);
}

// The help text must show the schedule command with its format, output, paper and scale options on
// one line.
TEST_F(ScheduleCommand, TheUsageNamesTheCommand) {
  EXPECT_NE(Kobaru({"--help"})
                .out.find("  kobaru schedule FILE.csv [--format dxf|svg|scr|lsp] [-o FILE] [--paper A3|A2|A1] "
                          "[--scale 1/50|1/100]\n"),
            std::string::npos);
}

}  // namespace
}  // namespace kobaru
