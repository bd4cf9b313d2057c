// The kobaru program run as a process: its exit statuses, the exact bytes of its standard output,
// what it does when standard output cannot be written, and where it finds its layer script.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "cli/cli.h"
#include "export/scratch_folder.h"
#include "platform/numeric_locale.h"
#include "support/cli_run.h"
#include "support/process.h"

namespace kobaru {
namespace {

namespace fs = std::filesystem;
using test::ProcessOptions;
using test::ProcessRun;
using test::RunProcess;

class KobaruProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    auto program = test::KobaruProgram();
    if (!program) GTEST_SKIP() << "KOBARU_BIN does not name the kobaru program (run the tests through ctest)";
    program_ = *program;
  }
  ProcessRun Run(std::vector<std::string> args, const ProcessOptions& options = {}) const {
    args.insert(args.begin(), program_);
    return RunProcess(args, options);
  }
  std::string program_;
};

// The same commands as the in-process runner sees them, byte for byte, with their exit statuses.
TEST_F(KobaruProcess, ExitStatusesAndOutputBytesMatchTheCommand) {
  const std::vector<std::vector<std::string>> commands = {
      {"figures"},
      {"draw", "fix-window-plan", "--set", "Text1=1801", "--set", "Text2=185", "--set", "Text4=1"},
      {"draw", "stair-section", "--format", "dxf", "--at", "100,200"},
      {"draw", "fitting-mark", "--format", "scr", "--scr-encoding", "shift-jis"},
      {"draw", "level-symbol", "--format", "svg"},
      {"draw", "fix-window-plan", "--set", "Text1=1E400"},
      {"calc", "from-height-length", "--set", "Text3=0"},
      {"draw", "no-such-figure"},
      {"--help"},
      {},
  };
  for (const auto& args : commands) {
    const test::CliRun expected = test::Kobaru(args);
    const ProcessRun run = Run(args);
    SCOPED_TRACE(args.empty() ? "(no words)" : args[0] + " " + (args.size() > 1 ? args[1] : ""));
    EXPECT_EQ(run.status, expected.status);
    EXPECT_EQ(run.out, expected.out);
    EXPECT_EQ(run.err, expected.err);
  }
}

TEST_F(KobaruProcess, AnOutputThatCannotBeWrittenIsAFailure) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no /dev/full to stand for a full disk";
#endif
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "this system has no /dev/full to stand for a full disk";
  ProcessOptions full;
  full.outputFile = "/dev/full";
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"draw", "stair-section", "--set", "Text3=1000", "--format", "dxf"},
        std::vector<std::string>{"figures"}}) {
    const ProcessRun run = Run(args, full);
    EXPECT_EQ(run.status, kExitFailure);
    EXPECT_EQ(run.err, "kobaru: cannot write the standard output: No space left on device\n");
  }
}

// KOBARU_RESOURCES first; then the data folder of an installed program (PREFIX/share/kobaru
// beside PREFIX/bin/kobaru); a layer script that is missing is an error for every drawing format.
TEST_F(KobaruProcess, FindsItsLayerScriptOrSaysWhichFileIsMissing) {
  test::ScratchFolder folder("resources");
  ProcessOptions missing;
  missing.environment["KOBARU_RESOURCES"] = folder.File("nowhere");
  const std::string script = platform::Utf8FromPath(folder.path() / "nowhere" / "Kobaru.scr");
  for (const char* format : {"dxf", "svg", "scr"}) {
    const ProcessRun run = Run({"draw", "fix-window-plan", "--format", format}, missing);
    EXPECT_EQ(run.status, kExitFailure) << format;
    EXPECT_EQ(run.out, "") << format;
    EXPECT_EQ(run.err, "kobaru draw: cannot read the layer script " + script +
                           " (no such file; KOBARU_RESOURCES names the folder that holds it)\n")
        << format;
  }
  EXPECT_EQ(Run({"draw", "fix-window-plan"}, missing).status, kExitDone);  // the calls need no script

  // A layer script of one layer that also colours layer 0 (the one the figure draws on, which
  // the DXF's layer table therefore holds), found through KOBARU_RESOURCES and in an installed
  // layout.
  const std::string oneLayer = "-LAYER M ONLY C 3 ONLY,0  \n";
  const std::string layer0InGreen = "\n  2\n0\n 70\n0\n 62\n3\n";
  fs::create_directories(folder.path() / "data");
  std::ofstream(folder.path() / "data" / "Kobaru.scr", std::ios::binary) << oneLayer;
  ProcessOptions configured;
  configured.environment["KOBARU_RESOURCES"] = folder.File("data");
  const ProcessRun viaVariable = Run({"draw", "fix-window-plan", "--format", "dxf"}, configured);
  EXPECT_EQ(viaVariable.status, kExitDone) << viaVariable.err;
  EXPECT_NE(viaVariable.out.find(layer0InGreen), std::string::npos);

  fs::create_directories(folder.path() / "prefix" / "bin");
  fs::create_directories(folder.path() / "prefix" / "share" / "kobaru");
  const fs::path installed = folder.path() / "prefix" / "bin" / fs::path(program_).filename();
  fs::copy_file(program_, installed);
  std::ofstream(folder.path() / "prefix" / "share" / "kobaru" / "Kobaru.scr", std::ios::binary) << oneLayer;
  ProcessOptions unset;
  unset.environment["KOBARU_RESOURCES"] = std::nullopt;
  const ProcessRun viaInstall = RunProcess({installed.string(), "draw", "fix-window-plan", "--format", "dxf"}, unset);
  EXPECT_EQ(viaInstall.status, kExitDone) << viaInstall.err;
  EXPECT_NE(viaInstall.out.find(layer0InGreen), std::string::npos);
}

// A layer script that is a folder, an empty file or not a script makes no layers: every drawing
// format fails (exit 1) naming it, for a figure and for a schedule alike, rather than writing a
// drawing without the layers' colours and linetypes.
TEST_F(KobaruProcess, ALayerScriptThatMakesNoLayersIsNamed) {
  test::ScratchFolder folder("resources");
  const struct {
    const char* name;
    void (*make)(const fs::path& script);
    const char* why;
  } cases[] = {
      {"a folder", [](const fs::path& script) { fs::create_directories(script); }, "it is a folder"},
      {"an empty file", [](const fs::path& script) { std::ofstream(script, std::ios::binary); },
       "it cannot be read, is empty or is not a layer script"},
      {"not a script",
       [](const fs::path& script) {
         std::ofstream(script, std::ios::binary) << "\x7F"
                                                    "ELF junk\n{}\n";
       },
       "it cannot be read, is empty or is not a layer script"},
  };
  const std::string list = folder.File("list.csv");
  std::ofstream(list, std::ios::binary) << "符号,図種,W,H,数量\nAW-1,FIX窓 姿図,800,900,1\n";
  for (const auto& c : cases) {
    const fs::path resources = folder.path() / c.name;
    fs::create_directories(resources);
    c.make(resources / "Kobaru.scr");
    ProcessOptions options;
    options.environment["KOBARU_RESOURCES"] = resources.string();
    const std::string message = "cannot read the layer script " + (resources / "Kobaru.scr").string() + " (" + c.why +
                                "; KOBARU_RESOURCES names the folder that holds it)\n";
    const ProcessRun draw = Run({"draw", "fix-window-plan", "--format", "dxf"}, options);
    EXPECT_EQ(draw.status, kExitFailure) << c.name;
    EXPECT_EQ(draw.out, "") << c.name;
    EXPECT_EQ(draw.err, "kobaru draw: " + message) << c.name;
    const ProcessRun schedule = Run({"schedule", list, "--format", "svg"}, options);
    EXPECT_EQ(schedule.status, kExitFailure) << c.name;
    EXPECT_EQ(schedule.out, "") << c.name;
    EXPECT_EQ(schedule.err, "kobaru schedule: " + message) << c.name;
  }
}

// "1,200" in a width read strictly: 1200 where the locale defines no grouping of its own (C, or a
// locale that is not installed), as in the Japanese regional format; a locale with separators
// of its own (German: "1.200,5") reads it as 1.2.
TEST_F(KobaruProcess, GroupedNumbersReadTheSameOnEveryMachine) {
#ifdef _WIN32
  GTEST_SKIP() << "LC_ALL does not choose the locale on Windows (SeparatorsOfLocale tests both cases there)";
#endif
  const std::vector<std::string> args = {"draw", "casement-window-plan", "--set", "Text1=1,200", "--set", "Text4=1"};
  const std::string jambs = "{\"op\":\"SendCommand\",\"args\":[\"LINE @1,180 @0,-180  \"]}\n";
  const std::string sash =
      "{\"op\":\"SendCommandWait\",\"args\":[\"LINE @1199.5,300 @0,1  ARC @-1199,1199 E @-1,-2399 R 1 _UCS W \"]}\n";
  for (const char* locale : {"C", "POSIX", "C.UTF-8", "xx_NO.UTF-8"}) {
    ProcessOptions options;
    options.environment["LC_ALL"] = locale;
    const ProcessRun run = Run(args, options);
    EXPECT_EQ(run.status, kExitDone) << locale << ": " << run.err;
    EXPECT_NE(run.out.find(jambs), std::string::npos) << locale;
    EXPECT_NE(run.out.find(sash), std::string::npos) << locale;
  }
  ProcessOptions german;
  german.environment["LC_ALL"] = "de_DE.UTF-8";
  if (!platform::NumberFormatOf("de_DE.UTF-8")) {
    GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed here (a locale of its own separators is tested "
                    "through SeparatorsOfLocale)";
  }
  const ProcessRun run = Run(args, german);
  EXPECT_EQ(run.status, kExitDone) << run.err;
  EXPECT_NE(run.out.find("ARC @-0.2,0.2 E @-1,-1.4 R 1 _UCS W "), std::string::npos) << run.out;
}

#ifndef _WIN32
// A locale of its own separators, made with localedef into a folder that LOCPATH names where the
// system does not have it installed: the folder ("-" when installed), or empty when neither can be
// had.
std::string LocaleFolder(const std::string& name, const std::string& source) {
  if (platform::NumberFormatOf(name)) return "-";
  const fs::path folder = fs::temp_directory_path() / "kobaru-test-locales";
  const fs::path made = folder / name;
  if (!fs::exists(made / "LC_NUMERIC")) {
    fs::create_directories(folder);
    const std::string command = "localedef -i " + source + " -f UTF-8 " + made.string() + " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0 && !fs::exists(made / "LC_NUMERIC")) return {};
  }
  return folder.string();
}
#endif

// A list reads the same on every machine: under a locale with a decimal comma (de_DE: "1.800,5")
// or separators of its own (ps_AF), W = 1800.5 draws the fitting 1800.5 wide, as its dimension
// says, and nothing is refused: the schedule is byte for byte the one made under C.
TEST_F(KobaruProcess, AScheduleIsTheSameUnderEveryNumberLocale) {
#ifdef _WIN32
  GTEST_SKIP() << "LC_ALL does not choose the locale on Windows";
#else
  test::ScratchFolder folder("locale-schedule");
  const std::string list = folder.File("list.csv");
  std::ofstream(list, std::ios::binary) << "符号,図種,W,H,数量\nAW-1,double-hung-window-elevation,1800.5,1100,1\n"
                                           "AW-2,projecting-window-elevation,\"1,200.25\",900,1\n"
                                           "SD-1,swing-door-elevation,800.5,2000,1\nAW-3,FIX窓 姿図,600.5,900,1\n";
  const std::vector<std::string> args = {"schedule", list, "--format", "svg", "--date", "2024.06.01"};
  ProcessOptions plain;
  plain.environment["LC_ALL"] = "C";
  const ProcessRun expected = Run(args, plain);
  ASSERT_EQ(expected.status, kExitDone) << expected.err;
  int tried = 0;
  for (const auto& [name, source] : {std::pair{"de_DE.UTF-8", "de_DE"}, std::pair{"ps_AF.UTF-8", "ps_AF"}}) {
    const std::string locales = LocaleFolder(name, source);
    if (locales.empty()) continue;
    ProcessOptions local;
    local.environment["LC_ALL"] = name;
    if (locales != "-") {
      local.environment["LOCPATH"] = locales;
      local.environment["ASAN_OPTIONS"] = "detect_leaks=0";  // glibc keeps LOCPATH's list for good
    }
    ++tried;
    const ProcessRun run = Run(args, local);
    EXPECT_EQ(run.status, kExitDone) << name << ": " << run.err;
    EXPECT_TRUE(run.out == expected.out) << name;
  }
  if (tried == 0) GTEST_SKIP() << "no locale with separators of its own could be had (localedef)";
#endif
}

// The take-off piped into the schedule, as a shell runs it: the schedule read from standard input
// is the one of the list's file.
TEST_F(KobaruProcess, TakeoffPipedIntoTheScheduleReadsStandardInput) {
#ifdef _WIN32
  GTEST_SKIP() << "the pipe is run by a POSIX shell";
#else
  test::ScratchFolder folder("pipe");
  const std::string plan = folder.File("plan.dxf");
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"draw", "sliding-window-plan", "--height", "1100", "--room", "居間", "--into", plan},
        std::vector<std::string>{"draw", "swing-door-plan", "--height", "2000", "--at", "3000,0", "--into", plan}}) {
    ASSERT_EQ(test::Kobaru(args).status, kExitDone);
  }
  const std::string list = folder.File("list.csv");
  ASSERT_EQ(test::Kobaru({"takeoff", plan, "-o", list}).status, kExitDone);
  const test::CliRun expected = test::Kobaru({"schedule", list, "--date", "2026-12-14"});
  ASSERT_EQ(expected.status, kExitDone);
  const std::string schedule = folder.File("schedule.dxf");
  const std::string command = "'" + program_ + "' takeoff '" + plan + "' | '" + program_ +
                              "' schedule - --date 2026-12-14 -o '" + schedule + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(test::ScratchFolder::Read(schedule), expected.out);
#endif
}

}  // namespace
}  // namespace kobaru
