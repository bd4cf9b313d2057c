#include "export/atomic_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace kobaru {
namespace {

namespace fs = std::filesystem;

class AtomicFile : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("kobaru-atomic-" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::vector<std::string> Entries() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path folder_;
};

TEST_F(AtomicFile, WritesANewFileAndReplacesAnOldOne) {
  const std::string path = (folder_ / "f.dxf").string();
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(path, std::string("first\0x", 7), error)) << error;
  EXPECT_EQ(Read(path), std::string("first\0x", 7));
  ASSERT_TRUE(WriteFileAtomically(path, "second", error)) << error;
  EXPECT_EQ(Read(path), "second");
  EXPECT_EQ(Entries(), std::vector<std::string>{"f.dxf"});  // no temporary file left behind
}

TEST_F(AtomicFile, AFailedWriteLeavesNothingBehind) {
  std::string error;
  // The target is a folder: the temporary file is written but cannot take its name.
  fs::create_directories(folder_ / "taken");
  EXPECT_FALSE(WriteFileAtomically((folder_ / "taken").string(), "x", error));
  EXPECT_NE(error.find("taken"), std::string::npos);
  EXPECT_EQ(Entries(), std::vector<std::string>{"taken"});
  EXPECT_TRUE(fs::is_directory(folder_ / "taken"));
  // The folder does not exist.
  error.clear();
  EXPECT_FALSE(WriteFileAtomically((folder_ / "missing" / "f.svg").string(), "x", error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(fs::exists(folder_ / "missing"));
  EXPECT_FALSE(WriteFileAtomically("", "x", error));
}

}  // namespace
}  // namespace kobaru
