#include "dialogs/common_controls.h"

namespace kobaru {
namespace {

ButtonSpec Search() { return {ButtonRole::Search, "Command1", "SERCH", "起動しているLTを検索して、認識させる。"}; }
ButtonSpec Activate() { return {ButtonRole::Activate, "Command2", "ACTIVE", "LTをアクティブにする"}; }
ButtonSpec Draw() { return {ButtonRole::Draw, "Command3", "DRAW", "作図を実行する。"}; }
ButtonSpec Back(const char* control) { return {ButtonRole::Back, control, "BACK", "メイン画面に戻る。"}; }
ButtonSpec Close(const char* control) { return {ButtonRole::Close, control, "CLOSE", "Kobaruを終了する。"}; }

}  // namespace

std::vector<ButtonSpec> StandardButtons() {
  return {Search(), Activate(), Draw(), Back("Command4"), Close("Command5")};
}

std::vector<ButtonSpec> DetailButtons() {
  return {Search(), Activate(), Draw(), Back("Command5"), Close("Command6")};
}

std::vector<ButtonSpec> SymbolsBottomButtons() {
  return {Search(), Activate(), Back("Command5"), Close("Command6")};
}

OptionGroupSpec LayerGroup(const std::string& control, const std::string& tooltip, const std::string& optionControl,
                           TwipRect at, int columns) {
  return {"LAYER",
          tooltip,
          {control},
          {{optionControl + "(0)", "0-画層", "", {"0"}}, {optionControl + "(1)", "指定画層", "", {"1"}}},
          0,
          GroupRole::LayerChoice,
          at,
          columns};
}

OptionGroupSpec SlideDirectionGroup(const std::string& control, const std::string& optionControl, TwipRect at,
                                    int columns) {
  return {.caption = "引込み", .tooltip = "引き込み方向を選択", .stateControls = {control},
          .options = {{optionControl + "(0)", "右側", "右側に引く", {"1"}}, {optionControl + "(1)", "左側", "左側に引く", {"-1"}}},
          .start = 0, .at = at, .columns = columns};
}

FieldSpec AngleField(const std::string& control, TwipRect at) {
  return {control, "A", "角度", "回転角度を記入する", "0", FieldLook::OrangeSquare, FieldRole::Angle, at};
}

}  // namespace kobaru
