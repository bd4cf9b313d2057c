#include "export/atomic_file.h"

#include <gtest/gtest.h>

#include "export/scratch_folder.h"

namespace kobaru {
namespace {

namespace fs = std::filesystem;
using test::ScratchFolder;

TEST(AtomicFile, WritesANewFileAndReplacesAnOldOne) {
  ScratchFolder folder("atomic");
  const std::string path = folder.File("f.dxf");
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(path, std::string("first\0x", 7), error)) << error;
  EXPECT_EQ(ScratchFolder::Read(path), std::string("first\0x", 7));
  ASSERT_TRUE(WriteFileAtomically(path, "second", error)) << error;
  EXPECT_EQ(ScratchFolder::Read(path), "second");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"f.dxf"});  // no temporary file left behind
}

TEST(AtomicFile, AFailedWriteLeavesNothingBehind) {
  ScratchFolder folder("atomic");
  std::string error;
  // The target is a folder: the temporary file is written but cannot take its name.
  fs::create_directories(folder.path() / "taken");
  EXPECT_FALSE(WriteFileAtomically(folder.File("taken"), "x", error));
  EXPECT_NE(error.find("taken"), std::string::npos);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"taken"});
  EXPECT_TRUE(fs::is_directory(folder.path() / "taken"));
  // The folder does not exist.
  error.clear();
  EXPECT_FALSE(WriteFileAtomically(folder.File("missing/f.svg"), "x", error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(fs::exists(folder.path() / "missing"));
  EXPECT_FALSE(WriteFileAtomically("", "x", error));
}

}  // namespace
}  // namespace kobaru
