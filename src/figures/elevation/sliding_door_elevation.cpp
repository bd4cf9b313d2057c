#include "dialogs/common_controls.h"
#include "figures/figure_catalog.h"

namespace kobaru {

// Registered; its fields and generator are not built yet.
const DialogSpec& SlidingDoorElevationDialog() {
  static const DialogSpec dialog{
    "frmW8_50_2",
    "展開図用　＜片引扉＞　姿図",
    {"mnuSugata9", "引き戸 姿図", MenuGroup::Elevation},
    "Text4",
    {},
    {LayerGroup("Text4")},
    {{"sliding-door-elevation", "", UprightFrame(), nullptr}},
    StandardButtons(),
  };
  return dialog;
}

}  // namespace kobaru
