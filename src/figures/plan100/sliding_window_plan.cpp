#include "dialogs/common_controls.h"
#include "figures/figure_catalog.h"

namespace kobaru {

// Registered; its fields and generator are not built yet.
const DialogSpec& SlidingWindowPlanDialog() {
  static const DialogSpec dialog{
    "frmW1_10",
    "一般図用　＜引き違い窓＞　平面図",
    {"mnuHikiW100", "1/100 引違窓", MenuGroup::Plan100},
    "Text4",
    {},
    {LayerGroup("Text4")},
    {{"sliding-window-plan", "", UprightFrame(), nullptr}},
    StandardButtons(),
  };
  return dialog;
}

}  // namespace kobaru
