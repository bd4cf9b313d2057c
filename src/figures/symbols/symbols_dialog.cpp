#include "dialogs/common_controls.h"
#include "figures/figure_catalog.h"

namespace kobaru {

// Registered; its fields and generator are not built yet.
const DialogSpec& SymbolsDialog() {
  static const DialogSpec dialog{
    "frmK1",
    "建築記号の記入",
    {"mnuK1", "建築記号", MenuGroup::Direct},
    "Text9",
    {},
    {LayerGroup("Text9", "", "Option4")},
    {
        {"grid-marker", "通芯記号", UprightFrame(), nullptr},
        {"level-symbol", "レベル記号", UprightFrame(), nullptr},
        {"fitting-mark", "建具記号", UprightFrame(), nullptr},
    },
    [] {
      auto buttons = SymbolsBottomButtons();
      buttons.push_back({ButtonRole::Draw, "Command3", "DRAW", "通り芯の作図を実行する。", 0});
      buttons.push_back({ButtonRole::Draw, "Command4", "DRAW", "レベル記号の作図を実行する。", 1});
      buttons.push_back({ButtonRole::Draw, "Command7", "DRAW", "建具記号の作図を実行する。", 2});
      return buttons;
    }(),
  };
  return dialog;
}

}  // namespace kobaru
