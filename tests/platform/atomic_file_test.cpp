#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iostream>

#include "export/scratch_folder.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace kobaru {
namespace {

namespace fs = std::filesystem;
using platform::WriteFileAtomically;
using test::ScratchFolder;

class AtomicFile : public ::testing::Test {
 protected:
  std::string File(const std::string& name) const { return folder_.File(name); }
  static std::string Read(const std::string& file) { return ScratchFolder::Read(file); }
  static void Put(const std::string& file, const std::string& text) {
    std::ofstream(platform::PathFromUtf8(file), std::ios::binary) << text;
  }
  ScratchFolder folder_{"atomic"};
};

TEST_F(AtomicFile, WritesANewFileAndReplacesAnOldOne) {
  const std::string path = File("f.dxf");
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(path, std::string("first\0x", 7), error)) << error;
  EXPECT_EQ(Read(path), std::string("first\0x", 7));
  ASSERT_TRUE(WriteFileAtomically(path, "second", error)) << error;
  EXPECT_EQ(Read(path), "second");
  EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"f.dxf"});  // no temporary file left behind
}

// A write ended by kill -9 leaves its partial temporary file, named as such; the next write of the
// same target removes it once it has been left for a minute and no live write holds it. A file of
// the user's own that only looks alike, and a live write's temporary file, stay.
TEST_F(AtomicFile, APartialFileAWriteEndedByForceLeftIsRemovedByTheNext) {
  const std::string left = File(".f.dxf.kobaru-partial-abcdefghijkl");
  const std::string live = File(".f.dxf.kobaru-partial-mnopqrstuvwx");
  const std::string young = File(".f.dxf.kobaru-partial-0123456789ab");
  const std::string mine = File(".f.dxf.abcdefghijkl");
  const std::string other = File(".g.dxf.kobaru-partial-abcdefghijkl");
  for (const std::string& file : {left, live, young, mine, other}) Put(file, "part");
  const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
  for (const std::string& file : {left, live, mine, other}) fs::last_write_time(platform::PathFromUtf8(file), old);
    // A write still under way holds its temporary file: locked on POSIX, open for writing on Windows.
#ifdef _WIN32
  HANDLE holder = CreateFileW(platform::PathFromUtf8(live).c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
#else
  const int holder = open(live.c_str(), O_RDONLY);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(flock(holder, LOCK_EX), 0);
#endif
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(File("f.dxf"), "whole", error)) << error;
#ifdef _WIN32
  CloseHandle(holder);
#else
  close(holder);
#endif
  EXPECT_EQ(folder_.Entries(), (std::vector<std::string>{".f.dxf.abcdefghijkl", ".f.dxf.kobaru-partial-0123456789ab",
                                                         ".f.dxf.kobaru-partial-mnopqrstuvwx",
                                                         ".g.dxf.kobaru-partial-abcdefghijkl", "f.dxf"}));
  EXPECT_EQ(Read(File("f.dxf")), "whole");
}

TEST_F(AtomicFile, ANewFileGetsTheUsualPermissionsAndAReplacedOneKeepsItsOwn) {
  // A file made by the test's own stream shows what a new file gets under the current umask.
  Put(File("usual"), "");
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(File("new.svg"), "x", error)) << error;
  EXPECT_EQ(fs::status(File("new.svg")).permissions(), fs::status(File("usual")).permissions());
#ifdef _WIN32
  GTEST_SKIP() << "Windows files have no owner/group/other permission bits to keep";
#else
  for (fs::perms kept : {fs::perms::owner_read | fs::perms::owner_write,
                         fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read}) {
    Put(File("private.dxf"), "old");
    fs::permissions(File("private.dxf"), kept);
    ASSERT_TRUE(WriteFileAtomically(File("private.dxf"), "new", error)) << error;
    EXPECT_EQ(Read(File("private.dxf")), "new");
    EXPECT_EQ(fs::status(File("private.dxf")).permissions(), kept);
  }
#endif
}

TEST_F(AtomicFile, WritesThroughSymbolicLinksAndKeepsThem) {
  Put(File("target.dxf"), "old");
  try {
    fs::create_symlink("target.dxf", File("link.dxf"));
    fs::create_symlink(File("link.dxf"), File("link-to-link.dxf"));
    fs::create_symlink("created.dxf", File("dangling.dxf"));
  } catch (const fs::filesystem_error& error) {
    GTEST_SKIP() << "this system does not let the test make symbolic links: " << error.what();
  }
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(File("link.dxf"), "one", error)) << error;
  EXPECT_EQ(Read(File("target.dxf")), "one");
  ASSERT_TRUE(WriteFileAtomically(File("link-to-link.dxf"), "two", error)) << error;
  EXPECT_EQ(Read(File("target.dxf")), "two");
  // A link to a missing file creates that file, as the shell's "> LINK" does.
  ASSERT_TRUE(WriteFileAtomically(File("dangling.dxf"), "three", error)) << error;
  EXPECT_EQ(Read(File("created.dxf")), "three");
  for (const char* link : {"link.dxf", "link-to-link.dxf", "dangling.dxf"}) {
    EXPECT_TRUE(fs::is_symlink(File(link))) << link;
  }
  EXPECT_EQ(folder_.Entries().size(), 5u);
}

// Targets that must be left exactly as they are, with a message that names them.
TEST_F(AtomicFile, RefusesTargetsItCannotReplaceWholeAndLeavesThemAlone) {
  struct Case {
    std::string what;
    std::function<std::string()> make;  // makes the target, gives its path or "" to skip
    std::string message;                // a part of the English message
    platform::WriteFailureKind kind;    // what the failure says went wrong
    std::string skipped = "";           // why the test may be unable to make one
  };
  using Kind = platform::WriteFailureKind;
  const std::vector<Case> cases = {
      {"a folder",
       [&] {
         fs::create_directories(File("folder"));
         return File("folder");
       },
       "is a folder", Kind::IsAFolder},
      {"a file with a second name",
       [&] {
         Put(File("one.dxf"), "old");
         fs::create_hard_link(File("one.dxf"), File("two.dxf"));
         return File("one.dxf");
       },
       "hard links", Kind::HardLinks},
#ifndef _WIN32
      {"a FIFO", [&] { return mkfifo(File("fifo").c_str(), 0600) == 0 ? File("fifo") : ""; }, "not a regular file",
       Kind::NotAFile},
      {"a device node",
       [&] { return mknod(File("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0 ? File("null") : ""; },
       "not a regular file", Kind::NotAFile, "making a device node takes the superuser (and a system that allows it)"},
      {"a read-only file",
       [&] {
         Put(File("read-only.dxf"), "old");
         fs::permissions(File("read-only.dxf"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         // The superuser may write any file, and so the shell's "> FILE" would.
         const bool privileged = std::ofstream(File("read-only.dxf"), std::ios::app).is_open();
         return privileged ? "" : File("read-only.dxf");
       },
       "Permission denied", Kind::FileNotWritable,
       "the superuser may write a read-only file, as the shell's \"> FILE\" does"},
#endif
  };
#ifdef _WIN32
  std::cout << "[  SKIPPED ] a FIFO, a device node, a read-only file: the test makes them with POSIX calls\n";
#endif
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = c.make();
    if (path.empty()) {
      std::cout << "[  SKIPPED ] " << c.what << ": " << c.skipped << '\n';
      continue;
    }
    const auto before = folder_.Entries();
    const auto type = fs::symlink_status(path).type();
    platform::WriteFailure failure;
    EXPECT_FALSE(WriteFileAtomically(path, "new", failure));
    EXPECT_NE(failure.message.find(path), std::string::npos) << failure.message;
    EXPECT_NE(failure.message.find(c.message), std::string::npos) << failure.message;
    EXPECT_EQ(failure.kind, c.kind) << failure.message;
    EXPECT_EQ(failure.subject, path);
    EXPECT_EQ(failure.count, c.kind == Kind::HardLinks ? 2u : 0u);
    EXPECT_EQ(folder_.Entries(), before);
    EXPECT_EQ(fs::symlink_status(path).type(), type);
    if (fs::is_regular_file(path)) {
      EXPECT_EQ(Read(path), "old");
    }
  }
}

TEST_F(AtomicFile, ANameAsLongAsTheSystemAllowsStillWorks) {
  // 255 bytes: 255 ASCII letters, and 85 three-byte characters.
  std::string japanese;
  for (int i = 0; i < 85; ++i) japanese += "図";
  for (const std::string& name : {std::string(251, 'n') + ".dxf", japanese}) {
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(File(name), "x", error)) << error;
    EXPECT_EQ(Read(File(name)), "x");
  }
  EXPECT_EQ(folder_.Entries().size(), 2u);
}

TEST_F(AtomicFile, AFailedWriteLeavesNothingBehindAndSaysWhy) {
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(File("missing/f.svg"), "x", error));
  EXPECT_NE(error.find(File("missing/f.svg")), std::string::npos) << error;
  EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(File("missing")));
  EXPECT_FALSE(WriteFileAtomically(File(std::string(300, 'n')), "x", error));
  EXPECT_NE(error.find("too long"), std::string::npos) << error;
  EXPECT_FALSE(WriteFileAtomically("", "x", error));
  EXPECT_TRUE(folder_.Entries().empty());
}

// Where the folder is at fault, the failure names the folder; the caller tells the user which.
TEST_F(AtomicFile, AFailureSaysWhatWentWrongAndWhere) {
  using Kind = platform::WriteFailureKind;
  Put(File("plain.txt"), "old");
  struct Case {
    std::string path;
    Kind kind;
    std::string subject;
  };
  const std::vector<Case> cases = {
      {File("missing/f.svg"), Kind::FolderMissing, File("missing")},
      {File(std::string(300, 'n')), Kind::NameTooLong, File(std::string(300, 'n'))},
      {"", Kind::NoFileName, ""},
#ifndef _WIN32
      {File("plain.txt/f.svg"), Kind::NotAFolder, File("plain.txt")},
#endif
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    platform::WriteFailure failure;
    EXPECT_FALSE(WriteFileAtomically(c.path, "x", failure));
    EXPECT_EQ(failure.kind, c.kind) << failure.message;
    EXPECT_EQ(fs::path(failure.subject), fs::path(c.subject)) << failure.message;
    EXPECT_EQ(failure.code != 0, c.kind != Kind::NoFileName) << failure.message;
  }
#ifndef _WIN32
  // A folder this user may not add to (the superuser may add to any).
  fs::create_directories(File("closed"));
  fs::permissions(File("closed"), fs::perms::owner_read | fs::perms::owner_exec);
  if (std::ofstream(File("closed/probe")).is_open()) {
    std::cout << "[  SKIPPED ] a closed folder: the superuser may write in any folder\n";
  } else {
    platform::WriteFailure failure;
    EXPECT_FALSE(WriteFileAtomically(File("closed/f.dxf"), "x", failure));
    EXPECT_EQ(failure.kind, Kind::FolderNotWritable) << failure.message;
    EXPECT_EQ(failure.subject, File("closed"));
    EXPECT_EQ(failure.code, EACCES);
  }
  fs::permissions(File("closed"), fs::perms::owner_all);
  EXPECT_TRUE(fs::is_empty(File("closed")) || fs::remove(File("closed/probe")));
#endif
  for (const std::string& entry : folder_.Entries()) EXPECT_TRUE(entry == "plain.txt" || entry == "closed") << entry;
}

}  // namespace
}  // namespace kobaru
