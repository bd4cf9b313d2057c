#include "dialogs/common_controls.h"
#include "figures/figure_catalog.h"

namespace kobaru {

// Registered; its fields and generator are not built yet.
const DialogSpec& DoubleCasementWindowPlanDialog() {
  static const DialogSpec dialog{
    "frmW5_10",
    "一般図用　＜ 両開き窓＞　平面図",
    {"mnuRyoW100", "1/100 両開窓", MenuGroup::Plan100},
    "Text4",
    {},
    {LayerGroup("Text4")},
    {{"double-casement-window-plan", "", UprightFrame(), nullptr}},
    StandardButtons(),
  };
  return dialog;
}

}  // namespace kobaru
