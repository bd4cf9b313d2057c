#include "dialogs/common_controls.h"
#include "figures/figure_catalog.h"

namespace kobaru {

// Registered; its fields and generator are not built yet.
const DialogSpec& SlidingWindowElevationDialog() {
  static const DialogSpec dialog{
    "frmW1_50_2",
    "展開図用　＜引違窓＞　姿図",
    {"mnuSgata1", "引違窓 姿図", MenuGroup::Elevation},
    "Text3",
    {},
    {LayerGroup("Text3")},
    {{"sliding-window-elevation", "", UprightFrame(), nullptr}},
    StandardButtons(),
  };
  return dialog;
}

}  // namespace kobaru
