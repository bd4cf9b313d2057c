// The kobaru program run as a process: its exit statuses, the exact bytes of its standard output,
// what it does when standard output cannot be written, and where it finds its layer script.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cli/cli.h"
#include "export/scratch_folder.h"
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
  const std::string script = folder.File("nowhere") + "/Kobaru.scr";
  for (const char* format : {"dxf", "svg", "scr"}) {
    const ProcessRun run = Run({"draw", "fix-window-plan", "--format", format}, missing);
    EXPECT_EQ(run.status, kExitFailure) << format;
    EXPECT_EQ(run.out, "") << format;
    EXPECT_EQ(run.err, "kobaru draw: cannot read the layer script " + script +
                           " (no such file; KOBARU_RESOURCES names the folder that holds it)\n")
        << format;
  }
  EXPECT_EQ(Run({"draw", "fix-window-plan"}, missing).status, kExitDone);  // the calls need no script

  // A layer script of one layer, found through KOBARU_RESOURCES and in an installed layout.
  const std::string oneLayer = "-LAYER M ONLY C 3 ONLY  \n";
  fs::create_directories(folder.path() / "data");
  std::ofstream(folder.path() / "data" / "Kobaru.scr", std::ios::binary) << oneLayer;
  ProcessOptions configured;
  configured.environment["KOBARU_RESOURCES"] = folder.File("data");
  const ProcessRun viaVariable = Run({"draw", "fix-window-plan", "--format", "dxf"}, configured);
  EXPECT_EQ(viaVariable.status, kExitDone) << viaVariable.err;
  EXPECT_NE(viaVariable.out.find("\n  2\nONLY\n"), std::string::npos);

  fs::create_directories(folder.path() / "prefix" / "bin");
  fs::create_directories(folder.path() / "prefix" / "share" / "kobaru");
  const fs::path installed = folder.path() / "prefix" / "bin" / fs::path(program_).filename();
  fs::copy_file(program_, installed);
  std::ofstream(folder.path() / "prefix" / "share" / "kobaru" / "Kobaru.scr", std::ios::binary) << oneLayer;
  ProcessOptions unset;
  unset.environment["KOBARU_RESOURCES"] = std::nullopt;
  const ProcessRun viaInstall = RunProcess({installed.string(), "draw", "fix-window-plan", "--format", "dxf"}, unset);
  EXPECT_EQ(viaInstall.status, kExitDone) << viaInstall.err;
  EXPECT_NE(viaInstall.out.find("\n  2\nONLY\n"), std::string::npos);
}

}  // namespace
}  // namespace kobaru
