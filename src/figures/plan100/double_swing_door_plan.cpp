#include "dialogs/common_controls.h"
#include "figures/figure_catalog.h"

namespace kobaru {

// Registered; its fields and generator are not built yet.
const DialogSpec& DoubleSwingDoorPlanDialog() {
  static const DialogSpec dialog{
    "frmW7_10",
    "一般図用　＜両開き扉＞　平面図",
    {"mnuRyoD100", "1/100 両開扉", MenuGroup::Plan100},
    "Text4",
    {},
    {LayerGroup("Text4")},
    {{"double-swing-door-plan", "", UprightFrame(), nullptr}},
    StandardButtons(),
  };
  return dialog;
}

}  // namespace kobaru
