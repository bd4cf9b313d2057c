#include "dialogs/common_controls.h"

namespace kobaru {
namespace {

ButtonSpec Search() {
  return {.role = ButtonRole::Search,
          .control = "Command1",
          .caption = "SERCH",
          .tooltip = "起動しているLTを検索して、認識させる。"};
}
ButtonSpec Activate() {
  return {.role = ButtonRole::Activate, .control = "Command2", .caption = "ACTIVE", .tooltip = "LTをアクティブにする"};
}
ButtonSpec Draw() {
  return {.role = ButtonRole::Draw, .control = "Command3", .caption = "DRAW", .tooltip = "作図を実行する。"};
}
ButtonSpec Back(const char* control) {
  return {.role = ButtonRole::Back, .control = control, .caption = "BACK", .tooltip = "メイン画面に戻る。"};
}
ButtonSpec Close(const char* control) {
  return {.role = ButtonRole::Close, .control = control, .caption = "CLOSE", .tooltip = "Kobaruを終了する。"};
}

}  // namespace

std::vector<ButtonSpec> StandardButtons() {
  return {Search(), Activate(), Draw(), Back("Command4"), Close("Command5")};
}

std::vector<ButtonSpec> DetailButtons() { return {Search(), Activate(), Draw(), Back("Command5"), Close("Command6")}; }

std::vector<ButtonSpec> SymbolsBottomButtons() { return {Search(), Activate(), Back("Command5"), Close("Command6")}; }

OptionGroupSpec LayerGroup(const std::string& control, const std::string& tooltip, const std::string& optionControl,
                           TwipRect at, int columns) {
  return {"LAYER",
          tooltip,
          {control},
          {{optionControl + "(0)", "0-画層", "", {std::string(kLayerChoiceLayer0)}},
           {optionControl + "(1)", "指定画層", "", {std::string(kLayerChoiceDesignated)}}},
          0,
          GroupRole::LayerChoice,
          at,
          columns};
}

OptionGroupSpec SlideDirectionGroup(const std::string& control, const std::string& optionControl, TwipRect at,
                                    int columns) {
  return {.caption = "引込み",
          .tooltip = "引き込み方向を選択",
          .stateControls = {control},
          .options = {{optionControl + "(0)", "右側", "右側に引く", {"1"}},
                      {optionControl + "(1)", "左側", "左側に引く", {"-1"}}},
          .start = 0,
          .at = at,
          .columns = columns};
}

FieldSpec AngleField(const std::string& control, TwipRect at) {
  return {control, "A", "角度", "回転角度を記入する", "0", FieldLook::OrangeSquare, FieldRole::Angle, at};
}

}  // namespace kobaru
