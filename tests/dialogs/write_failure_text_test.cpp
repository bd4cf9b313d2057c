/*
 * Checks that WriteFailureJapanese gives, for each failure kind, the exact Japanese reason and
 * advice ending in ください。. One failure with a folder path as its subject is reused for every kind,
 * so the table shows which reasons quote the subject.
 */
#include "dialogs/write_failure_text.h"

#include <gtest/gtest.h>

namespace kobaru {
namespace {

using platform::WriteFailure;
using Kind = platform::WriteFailureKind;

// Every kind of failure is told in Japanese with what to try, and the kinds that concern a
// folder name it as the write reported it.
TEST(WriteFailureText, EveryKindSaysWhyAndWhatToTryInJapanese) {
  struct Case {
    Kind kind;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {Kind::NoFileName, "ファイル名がありません。"},
      {Kind::FolderMissing, "保存先のフォルダ「/home/a/図面」がありません。"},
      {Kind::NotAFolder, "「/home/a/図面」はフォルダではありません。"},
      {Kind::IsAFolder, "同じ名前のフォルダがあります。"},
      {Kind::NotAFile, "同じ名前の、ファイルではないもの（装置など）があります。"},
      {Kind::HardLinks,
       "このファイルには別の名前（ハードリンク）があり、置き換えるとその名前と別のファイルに分かれてしまいます。"},
      {Kind::FileNotWritable,
       "このファイルに書き込む許可がありません（読み取り専用か、ほかのユーザーのファイルです）。"},
      {Kind::FolderNotWritable, "フォルダ「/home/a/図面」に書き込む許可がありません。"},
      {Kind::ReadOnlyMedium, "保存先「/home/a/図面」は読み取り専用のディスクです。"},
      {Kind::NoSpace, "ディスクの空きが足りません。"},
      {Kind::NameTooLong, "ファイル名かフォルダの名前が長すぎます。"},
      {Kind::LinkLoop, "シンボリックリンクが循環していて、書き込む先が決まりません。"},
      {Kind::Other, "保存先がファイルを受け付けませんでした（システムのエラー番号 5）。"},
  };
  // Assumes the kinds count up from zero with Other last, so a kind added before Other fails here
  // until the table gains its case.
  ASSERT_EQ(cases.size(), static_cast<std::size_t>(Kind::Other) + 1) << "a kind without its case";
  for (const Case& c : cases) {
    // Code 5 and the path are shared by all cases, which is why Other's reason shows error number
    // 5 and the folder kinds show the path.
    const WriteFailure failure{.kind = c.kind, .code = 5, .subject = "/home/a/図面", .message = "cannot write"};
    const WriteFailureText text = WriteFailureJapanese(failure);
    EXPECT_EQ(text.reason, c.reason);
    EXPECT_TRUE(text.advice.ends_with("ください。")) << text.advice;
  }
}

}  // namespace
}  // namespace kobaru
