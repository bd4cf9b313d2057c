#include "dialogs/common_controls.h"
#include "figures/figure_catalog.h"

namespace kobaru {

// Registered; its fields and generator are not built yet.
const DialogSpec& PivotWindowPlanDialog() {
  static const DialogSpec dialog{
    "frmW4_10",
    "一般図用　＜回転窓＞　平面図",
    {"mnuKai100", "1/100 回転窓", MenuGroup::Plan100},
    "Text5",
    {},
    {LayerGroup("Text5")},
    {{"pivot-window-plan", "", UprightFrame(), nullptr}},
    StandardButtons(),
  };
  return dialog;
}

}  // namespace kobaru
