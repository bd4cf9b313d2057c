#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "dialogs/preset_book.h"
#include "export/scratch_folder.h"
#include "platform/file_path.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace kobaru {
namespace {

Preset Make(const char* form, const char* name, std::vector<std::pair<const char*, const char*>> texts) {
  Preset preset{form, name, {}, 0};
  for (const auto& [control, text] : texts) preset.texts.Set(control, text);
  return preset;
}

TEST(PresetBook, TextRoundTripsEveryFieldTextAndKeepsTheOrder) {
  PresetBook book;
  book.Put(Make("frmW2_10", "事務所標準", {{"Text1", "1800"}, {"Text2", "150"}, {"Text4", "1"}}));
  book.Put(Make("frmK1", "通り芯 X", {{"Text1", "X\\01\t=\r"}, {"Text2", ""}}));
  book.Put(Make("frmW2_10", "b\\c", {{"Text1", "600"}}));
  const std::string text = book.Text();
  EXPECT_EQ(text,
            "# Kobaru presets: a [FORM] NAME header, then CONTROL=TEXT lines (kobaru preset, and the 登録 box\n"
            "# of each drawing dialog). A backslash escapes itself (\\\\) and control characters (\\xHH).\n"
            "\n[frmW2_10] 事務所標準\nText1=1800\nText2=150\nText4=1\n"
            "\n[frmK1] 通り芯 X\nText1=X\\\\01\\x09=\\x0D\nText2=\n"
            "\n[frmW2_10] b\\\\c\nText1=600\n");
  PresetFileError error;
  const auto read = PresetBook::Parse(text, "p.txt", error);
  ASSERT_TRUE(read) << error.Message();
  ASSERT_EQ(read->all().size(), 3u);
  EXPECT_EQ(read->Find("frmK1", "通り芯 X")->texts.All(), book.Find("frmK1", "通り芯 X")->texts.All());
  EXPECT_EQ(read->Find("frmW2_10", "b\\c")->texts.Get("Text1"), "600");
  EXPECT_EQ(read->Find("frmK1", "通り芯 X")->line, 9);
  EXPECT_EQ(read->Text(), text);
  EXPECT_EQ(read->Of("frmW2_10").size(), 2u);
}

TEST(PresetBook, PutReplacesInPlaceAndRemoveTakesOnlyTheOneNamed) {
  PresetBook book;
  book.Put(Make("frmW2_10", "A", {{"Text1", "1"}}));
  book.Put(Make("frmW1_10", "A", {{"Text1", "2"}}));
  book.Put(Make("frmW2_10", "B", {{"Text1", "3"}}));
  book.Put(Make("frmW2_10", "A", {{"Text1", "4"}}));
  ASSERT_EQ(book.all().size(), 3u);
  EXPECT_EQ(book.all()[0].texts.Get("Text1"), "4");
  EXPECT_TRUE(book.Remove("frmW2_10", "A"));
  EXPECT_FALSE(book.Remove("frmW2_10", "A"));
  EXPECT_EQ(book.all().size(), 2u);
  EXPECT_NE(book.Find("frmW1_10", "A"), nullptr);
}

// A damaged file is refused with the line to blame.
struct Damage {
  const char* text;
  int line;
  const char* reason;
};
const Damage kDamages[] = {
    {"Text1=800\n", 1, "「Text1=800」の前に「[フォーム名] 登録名」の見出しがありません。"},
    {"# c\n\n[frmW2_10] A\nText1 800\n", 4, "「Text1 800」は見出しでも「コントロール名=値」でもありません。"},
    {"[frmW2_10]A\n", 1, "見出し「[frmW2_10]A」は「[フォーム名] 登録名」の形ではありません。"},
    {"[frm W2] A\n", 1, "見出し「[frm W2] A」は「[フォーム名] 登録名」の形ではありません。"},
    {"[frmW2_10] \n", 1, "登録名が空です。"},
    {"[frmW2_10]  A\n", 1, "登録名の前後に空白は置けません。"},
    {"[frmW2_10] A\nText1=1\n[frmW2_10] A\n", 3, "frmW2_10 の登録「A」が二度あります。"},
    {"[frmW2_10] A\r\nText1=1\r\nText1=2\r\n", 3, "登録「A」に Text1 が二度あります。"},
    {"[frmW2_10] A\nText1=1\\q\n", 2, "Text1 の値の \\ の使い方が正しくありません（\\\\ か \\xHH）。"},
    {"[frmW2_10] A\\x0A\n", 1, "登録名に制御文字（改行など）は使えません。"},
};

TEST(PresetBook, ADamagedLineIsReportedWithItsFileAndLine) {
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.text);
    PresetFileError error;
    EXPECT_FALSE(PresetBook::Parse(damage.text, "/cfg/presets.txt", error));
    EXPECT_EQ(error.path, "/cfg/presets.txt");
    EXPECT_EQ(error.line, damage.line);
    EXPECT_EQ(error.reason, damage.reason);
    EXPECT_EQ(error.Message(), "/cfg/presets.txt:" + std::to_string(damage.line) + ": " + damage.reason);
  }
}

TEST(PresetBook, NamesMustBeOneLineWithoutBlanksAtTheEnds) {
  EXPECT_EQ(PresetNameProblem("事務所 標準"), "");
  EXPECT_EQ(PresetNameProblem(""), "登録名が空です。");
  EXPECT_EQ(PresetNameProblem("a\nb"), "登録名に制御文字（改行など）は使えません。");
  EXPECT_EQ(PresetNameProblem(" a"), "登録名の前後に空白は置けません。");
  EXPECT_EQ(PresetNameProblem("a\u3000"), "登録名の前後に空白は置けません。");
}

TEST(PresetBook, LoadingAMissingFileGivesAnEmptyBookAndSavingCreatesTheFolder) {
  const test::ScratchFolder folder("presets");
  const std::string path = folder.File("sub/presets.txt");
  PresetFileError error;
  auto book = LoadPresets(path, error);
  ASSERT_TRUE(book) << error.Message();
  EXPECT_TRUE(book->all().empty());
  book->Put(Make("frmW2_10", "A", {{"Text1", "900"}}));
  ASSERT_TRUE(SavePresets(path, *book, error)) << error.Message();
  auto again = LoadPresets(path, error);
  ASSERT_TRUE(again) << error.Message();
  EXPECT_EQ(again->Find("frmW2_10", "A")->texts.Get("Text1"), "900");

  std::ofstream(platform::PathFromUtf8(path), std::ios::app) << "garbage\n";
  EXPECT_FALSE(LoadPresets(path, error));
  EXPECT_EQ(error.line, 6);
}

// A presets file that is a folder, a device or a FIFO is refused at once (a FIFO was waited on
// for good, /dev/zero read until memory ran out), naming the file and what it is.
TEST(PresetBook, LoadingWhatIsNotARegularFileIsRefusedAtOnce) {
  const test::ScratchFolder folder("presets");
  std::vector<std::pair<std::string, std::string>> cases = {
      {folder.path().string(), "フォルダです。ファイルを選んでください。"}};
#ifndef _WIN32
  const std::string fifo = folder.File("fifo.txt"), zero = folder.File("zero.txt");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", zero);
  cases.push_back({fifo, "通常のファイルではありません（デバイス、FIFO またはソケット）。"});
  cases.push_back({zero, "通常のファイルではありません（デバイス、FIFO またはソケット）。"});
#endif
  for (const auto& [path, says] : cases) {
    PresetFileError error;
    EXPECT_FALSE(LoadPresets(path, error)) << path;
    EXPECT_EQ(error.Message(), path + ": " + says);
  }
}

}  // namespace
}  // namespace kobaru
