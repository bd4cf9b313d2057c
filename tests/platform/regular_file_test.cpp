#include "platform/regular_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "export/scratch_folder.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace kobaru {
namespace {

using platform::ReadFailure;
using platform::ReadRegularFile;

// What may stand where the program reads a file the user names: only a regular file within the
// limit is read; a folder, a device (/dev/zero once was read until memory ran out) or a FIFO (once
// waited on for good) is refused at once, with its reason in the user's words.
TEST(ReadRegularFile, ReadsOnlyARegularFileWithinTheLimit) {
  test::ScratchFolder folder("regular");
  const auto put = [&](const std::string& name, const std::string& text) {
    std::ofstream(platform::PathFromUtf8(folder.File(name)), std::ios::binary) << text;
    return folder.File(name);
  };
  struct Case {
    std::string path;
    ReadFailure failure;
    std::string bytes;
    std::string says;
  };
  std::vector<Case> cases = {
      {put("ten.txt", "0123456789"), ReadFailure::kNone, "0123456789", ""},
      {put("empty.txt", ""), ReadFailure::kNone, "", ""},
      {put("eleven.txt", "0123456789A"), ReadFailure::kTooLarge, "", "ファイルが大きすぎます（10 バイト まで）。"},
      {folder.File("missing.txt"), ReadFailure::kMissing, "", "ファイルがありません。"},
      {folder.path().string(), ReadFailure::kFolder, "", "フォルダです。ファイルを選んでください。"},
  };
#ifndef _WIN32
  std::filesystem::create_symlink(folder.File("ten.txt"), folder.File("link.txt"));
  std::filesystem::create_symlink("/dev/zero", folder.File("zero.dxf"));
  ASSERT_EQ(mkfifo(folder.File("fifo.dxf").c_str(), 0600), 0);
  const std::string notRegular = "通常のファイルではありません（デバイス、FIFO またはソケット）。";
  cases.push_back({folder.File("link.txt"), ReadFailure::kNone, "0123456789", ""});
  cases.push_back({folder.File("zero.dxf"), ReadFailure::kNotRegular, "", notRegular});
  cases.push_back({folder.File("fifo.dxf"), ReadFailure::kNotRegular, "", notRegular});
#endif
  for (const Case& c : cases) {
    const platform::FileContent content = ReadRegularFile(c.path, 10);
    EXPECT_EQ(content.failure, c.failure) << c.path;
    EXPECT_EQ(content.bytes, c.bytes) << c.path;
    EXPECT_EQ(platform::ReadFailureText(content, 10), c.says) << c.path;
  }
}

TEST(ReadRegularFile, NamesTheLimitInItsLargestWholeUnit) {
  platform::FileContent tooLarge;
  tooLarge.failure = ReadFailure::kTooLarge;
  EXPECT_EQ(platform::ReadFailureText(tooLarge, std::uint64_t{256} << 20), "ファイルが大きすぎます（256 MB まで）。");
  EXPECT_EQ(platform::ReadFailureText(tooLarge, std::uint64_t{1} << 30), "ファイルが大きすぎます（1 GB まで）。");
  EXPECT_EQ(platform::ReadFailureText(tooLarge, 1536), "ファイルが大きすぎます（1536 バイト まで）。");
}

}  // namespace
}  // namespace kobaru
