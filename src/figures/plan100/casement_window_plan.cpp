#include "dialogs/common_controls.h"
#include "figures/figure_catalog.h"

namespace kobaru {

// Registered; its fields and generator are not built yet.
const DialogSpec& CasementWindowPlanDialog() {
  static const DialogSpec dialog{
    "frmW3_10",
    "一般図用　＜片開き窓＞　平面図",
    {"mnuHiraW100", "1/100 片開き窓", MenuGroup::Plan100},
    "Text5",
    {},
    {LayerGroup("Text5")},
    {{"casement-window-plan", "", UprightFrame(), nullptr}},
    StandardButtons(),
  };
  return dialog;
}

}  // namespace kobaru
