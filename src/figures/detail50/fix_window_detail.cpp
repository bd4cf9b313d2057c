#include "dialogs/common_controls.h"
#include "figures/figure_catalog.h"

namespace kobaru {

// Registered; its fields and generator are not built yet.
const DialogSpec& FixWindowDetailDialog() {
  static const DialogSpec dialog{
    "frmW2_50",
    "平面詳細図用　＜ＦＩＸ窓＞　平面図",
    {"mnuFix50", "1/50 FIX窓", MenuGroup::Detail50},
    "Text5",
    {},
    {LayerGroup("Text5")},
    {{"fix-window-detail", "", UprightFrame(), nullptr}},
    DetailButtons(),
  };
  return dialog;
}

}  // namespace kobaru
