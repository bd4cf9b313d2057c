#include "gui/sheet_words.h"

#include <string_view>
#include <unordered_map>

namespace kobaru::gui {
namespace {

using Table = std::unordered_map<std::string_view, const char*>;

QString Lookup(const Table& table, const std::string& text) {
  const auto found = table.find(text);
  return found != table.end() ? QString::fromUtf8(found->second) : QString::fromStdString(text);
}

}  // namespace

QString PromptWords(const std::string& prompt) {
  static const Table table = {
      {"Command:", "コマンド:"},
      {"From point:", "始点:"},
      {"To point:", "次の点:"},
      {"Center/<Start point>:", "中心(C)/<始点>:"},
      {"Center/End/<Second point>:", "中心(C)/終点(E)/<2 点目>:"},
      {"End point:", "終点:"},
      {"Angle/Direction/Radius/<Center point>:", "角度(A)/方向(D)/半径(R)/<中心点>:"},
      {"Radius:", "半径:"},
      {"Included angle:", "中心角:"},
      {"3P/2P/TTR/<Center point>:", "3P/2P/TTR/<中心点>:"},
      {"Diameter/<Radius>:", "直径(D)/<半径>:"},
      {"Diameter:", "直径:"},
      {"Justify/Style/<Start point>:", "位置合わせ(J)/スタイル(S)/<始点>:"},
      {"Align/Fit/Center/Middle/Right/TL/TC/TR/ML/MC/MR/BL/BC/BR:",
       "両端(A)/フィット(F)/中心(C)/中央(M)/右(R)/TL/TC/TR/ML/MC/MR/BL/BC/BR:"},
      {"Style name (or ?) <STANDARD>:", "文字スタイル名 <STANDARD>:"},
      {"Point:", "点:"},
      {"Second point:", "2 点目:"},
      {"Height:", "高さ:"},
      {"Rotation angle:", "回転角度:"},
      {"Text:", "文字:"},
      {"Origin/ZAxis/3point/OBject/View/X/Y/Z/Prev/Restore/Save/Del/?/<World>:",
       "原点(O)/Z 軸(ZA)/3 点(3)/オブジェクト(OB)/ビュー(V)/X/Y/Z/前(P)/復元(R)/保存(S)/削除(D)/?/<ワールド>:"},
      {"Rotation angle about Z axis <90>:", "Z 軸回りの回転角度 <90>:"},
      {"Origin point <0,0,0>:", "原点 <0,0,0>:"},
      {"Object snap modes:", "オブジェクトスナップ モード:"},
      {"?/Make/Set/New/ON/OFF/Color/Ltype/Freeze/Thaw/LOck/Unlock:",
       "?/作成(M)/現在(S)/新規(N)/表示(ON)/非表示(OFF)/色(C)/線種(L)/フリーズ(F)/解凍(T)/ロック(LO)/ロック解除(U):"},
      {"New current layer:", "新しい現在画層:"},
      {"New layer name(s):", "新しい画層名:"},
      {"Color:", "色:"},
      {"Layer name(s) for color:", "色を設定する画層名:"},
      {"Linetype (or ?) <CONTINUOUS>:", "線種 <CONTINUOUS>:"},
      {"Layer name(s) for linetype:", "線種を設定する画層名:"},
      {"Layer name(s):", "画層名:"},
      {"Enter new value:", "新しい値を入力:"},
      {"?/Create/Load/Set:", "?/作成(C)/ロード(L)/設定(S):"},
      {"Linetype(s) to load:", "ロードする線種:"},
      {"File to search <acadiso.lin>:", "線種ファイル <acadiso.lin>:"},
      {"Linetype is already loaded. Reload it? <Y>", "線種は既にロードされています。再ロードしますか? <Y>"},
      {"New entity linetype (or ?) <BYLAYER>:", "新しいオブジェクト線種 <BYLAYER>:"},
      {"Center point:", "中心点:"},
      {"Start point:", "始点:"},
      {"Angle/Length of chord/<End point>:", "角度(A)/弦の長さ(L)/<終点>:"},
      {"Enter name of text style or [?] <Standard>:", "文字スタイル名を入力 または [?] <Standard>:"},
      {"Specify full font name or font filename (TTF or SHX) <txt>:",
       "フォント名またはフォント ファイル名 (TTF または SHX) を指定 <txt>:"},
      {"Specify height of text or [Annotative] <0>:", "文字の高さを指定 または [異尺度対応(A)] <0>:"},
      {"Specify width factor <1>:", "幅係数を指定 <1>:"},
      {"Specify obliquing angle <0>:", "傾斜角度を指定 <0>:"},
      {"Display text backwards? [Yes/No] <No>:", "文字を左右反転しますか? [はい(Y)/いいえ(N)] <いいえ>:"},
      {"Display text upside-down? [Yes/No] <No>:", "文字を上下反転しますか? [はい(Y)/いいえ(N)] <いいえ>:"},
      {"Vertically? [Yes/No] <No>:", "縦書きにしますか? [はい(Y)/いいえ(N)] <いいえ>:"},
      {"Enter variable name or [?]:", "変数名を入力 または [?]:"},
      {"Enter new value for EXPERT <0>:", "EXPERT の新しい値を入力 <0>:"},
      {"Enter new value for CELTSCALE <1.0000>:", "CELTSCALE の新しい値を入力 <1.0000>:"},
  };
  return Lookup(table, prompt);
}

QString NoteWords(const std::string& message) {
  static const Table table = {
      {"Unknown command.", "コマンドが見つかりません。"},
      {"Invalid point.", "点の指定が正しくありません。"},
      {"Invalid point or option keyword.", "点またはオプションの指定が正しくありません。"},
      {"Invalid option keyword.", "オプションの指定が正しくありません。"},
      {"Invalid object snap modifier.", "オブジェクトスナップのモードが正しくありません。"},
      {"Invalid color.", "色の指定が正しくありません。"},
      {"Invalid layer name.", "画層名が正しくありません。"},
      {"Cannot find layer.", "画層が見つかりません。"},
      {"Cannot make a frozen layer current.", "フリーズされた画層は現在の画層にできません。"},
      {"Cannot freeze the current layer.", "現在の画層はフリーズできません。"},
      {"Requires an integer within the variable's range.", "この変数の範囲の整数を入力してください。"},
      {"AutoLISP is not available: the text would be evaluated (TEXTEVAL 1).",
       "AutoLISP は使えません: TEXTEVAL が 1 のため、この文字列は式として評価されます。"},
      {"Cannot find text style.", "文字スタイルが見つかりません。"},
      {"Cannot close: fewer than two segments.", "閉じられません: 線分が 2 本未満です。"},
      {"All segments already undone.", "取り消す線分がありません。"},
      {"No line or arc to continue.", "続ける線分または円弧がありません。"},
      {"No previous coordinate system.", "前の座標系がありません。"},
      {"Requires Y or N.", "Y か N を入力してください。"},
      {"Requires a nonzero radius.", "0 以外の半径を入力してください。"},
      {"Requires a positive height.", "正の高さを入力してください。"},
      {"Requires a positive radius.", "正の半径を入力してください。"},
      {"Requires an angle between -360 and 360, not 0.", "-360 から 360 までの 0 以外の角度を入力してください。"},
      {"Requires an angle.", "角度を入力してください。"},
      {"The two points coincide.", "2 点が一致しています。"},
      {"Center on the start point: no arc drawn.", "中心が始点と一致するため、円弧は作図されませんでした。"},
      {"Points are collinear: no arc drawn.", "3 点が一直線上にあるため、円弧は作図されませんでした。"},
      {"Chord longer than the diameter: no arc drawn.", "弦が直径より長いため、円弧は作図されませんでした。"},
      {"Start and end points coincide: no arc drawn.", "始点と終点が一致するため、円弧は作図されませんでした。"},
      {"Linetype not found. Use LINETYPE to load it.", "線種が見つかりません。LINETYPE でロードしてください。"},
      {"Linetype not loaded.", "線種がロードされていません。"},
      {"Linetype not found in file.", "線種ファイルに線種が見つかりません。"},
      {"Cannot open the script file.", "スクリプト ファイルを開けません。"},
      {"A text style name is needed.", "文字スタイル名を入力してください。"},
      {"Arc continuation is not available.", "続ける円弧がありません。"},
      {"Requires Yes or No.", "Yes か No を入力してください。"},
      {"Requires a number.", "数値を入力してください。"},
      {"Requires a positive number.", "正の数値を入力してください。"},
      {"Requires an integer between 0 and 5.", "0 から 5 までの整数を入力してください。"},
      {"Start point on the center: no arc drawn.", "始点が中心と一致するため、円弧は作図されませんでした。"},
      {"Unknown variable name.", "変数名が見つかりません。"},
  };
  return Lookup(table, message);
}

QString LinkCallWords(LinkOp op) {
  switch (op) {
    case LinkOp::FindCad: return QStringLiteral("CAD 接続");
    case LinkOp::ActivateCad: return QStringLiteral("CAD 前面表示");
    case LinkOp::SendCommand: return QStringLiteral("コマンド送信");
    case LinkOp::SendCommandWait: return QStringLiteral("コマンド送信(完了待ち)");
    case LinkOp::GetBasePoint: return QStringLiteral("基点指示");
    case LinkOp::SelectLayer: return QStringLiteral("画層選択");
    case LinkOp::WriteScript: return QStringLiteral("スクリプト書込み");
    case LinkOp::RunScript: return QStringLiteral("スクリプト実行");
  }
  return {};
}

}  // namespace kobaru::gui
