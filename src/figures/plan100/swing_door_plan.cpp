#include "dialogs/common_controls.h"
#include "figures/figure_catalog.h"

namespace kobaru {

// Registered; its fields and generator are not built yet.
const DialogSpec& SwingDoorPlanDialog() {
  static const DialogSpec dialog{
    "frmW6_10",
    "一般図用　＜片開き扉＞　平面図",
    {"mnuHiraD100", "1/100 片開き扉", MenuGroup::Plan100},
    "Text5",
    {},
    {LayerGroup("Text5")},
    {{"swing-door-plan", "", UprightFrame(), nullptr}},
    StandardButtons(),
  };
  return dialog;
}

}  // namespace kobaru
