#include "dialogs/write_failure_text.h"

namespace kobaru {

WriteFailureText WriteFailureJapanese(const platform::WriteFailure& failure) {
  using Kind = platform::WriteFailureKind;
  const std::string elsewhere = "別のフォルダか別の名前を選んで、もう一度保存してください。";
  const std::string& subject = failure.subject;
  switch (failure.kind) {
    case Kind::NoFileName: return {"ファイル名がありません。", "ファイル名を入れて、もう一度保存してください。"};
    case Kind::FolderMissing: return {"保存先のフォルダ「" + subject + "」がありません。", elsewhere};
    case Kind::NotAFolder: return {"「" + subject + "」はフォルダではありません。", elsewhere};
    case Kind::IsAFolder: return {"同じ名前のフォルダがあります。", elsewhere};
    case Kind::NotAFile: return {"同じ名前の、ファイルではないもの（装置など）があります。", elsewhere};
    case Kind::HardLinks:
      return {
          "このファイルには別の名前（ハードリンク）があり、置き換えるとその名前と別のファイルに分かれてしまいます。",
          elsewhere};
    case Kind::FileNotWritable:
      return {"このファイルに書き込む許可がありません（読み取り専用か、ほかのユーザーのファイルです）。",
              "読み取り専用を解除するか、別の名前で保存してください。"};
    case Kind::FolderNotWritable: return {"フォルダ「" + subject + "」に書き込む許可がありません。", elsewhere};
    case Kind::ReadOnlyMedium: return {"保存先「" + subject + "」は読み取り専用のディスクです。", elsewhere};
    case Kind::NoSpace: return {"ディスクの空きが足りません。", "ディスクの空きを作るか、別の場所に保存してください。"};
    case Kind::NameTooLong:
      return {"ファイル名かフォルダの名前が長すぎます。", "短い名前を選んで、もう一度保存してください。"};
    case Kind::LinkLoop: return {"シンボリックリンクが循環していて、書き込む先が決まりません。", elsewhere};
    case Kind::Other: break;
  }
  return {"保存先がファイルを受け付けませんでした（システムのエラー番号 " + std::to_string(failure.code) + "）。",
          "ディスクの空きを確かめるか、別の場所に保存してください。"};
}

}  // namespace kobaru
