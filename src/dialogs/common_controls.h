#pragma once
#include <string>
#include <vector>

#include "dialogs/dialog_spec.h"

namespace kobaru {

// The bottom row SERCH, ACTIVE, DRAW, BACK, CLOSE as Command1 … Command5.
std::vector<ButtonSpec> StandardButtons();
// The bottom row of the 1/50 plan details: no Command4, BACK and CLOSE as Command5, Command6.
std::vector<ButtonSpec> DetailButtons();
// The bottom row of the symbols dialog: SERCH, ACTIVE, BACK (Command5), CLOSE (Command6).
std::vector<ButtonSpec> SymbolsBottomButtons();

// The "LAYER" group writing "0" (zero layer, start) or "1" (designated layers) into `control`,
// its frame at `at` with the options in `columns` columns. An empty tooltip gives a group
// without one.
OptionGroupSpec LayerGroup(const std::string& control, const std::string& tooltip = "レイヤを選択",
                           const std::string& optionControl = "Option1", TwipRect at = {}, int columns = 2);

// The "引込み" group of the sliding doors writing the side the leaf slides to into `control`:
// "右側" "1" (start), "左側" "-1"; its options are `optionControl`(0) and (1), its frame at `at`
// with the options in `columns` columns.
OptionGroupSpec SlideDirectionGroup(const std::string& control, const std::string& optionControl = "Option1",
                                    TwipRect at = {}, int columns = 1);

// The rotation field "角度" with its tooltip and default "0", its box at `at`: the frame turns
// the figure by it.
FieldSpec AngleField(const std::string& control, TwipRect at = {});

}  // namespace kobaru
