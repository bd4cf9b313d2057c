#include "dialogs/common_controls.h"
#include "figures/figure_catalog.h"

namespace kobaru {

// Registered; its fields and generator are not built yet.
const DialogSpec& DoubleDoorElevationDialog() {
  static const DialogSpec dialog{
    "frmW7_50_2",
    "展開図用　＜両開扉＞　姿図",
    {"mnuSugata8", "両開扉 姿図", MenuGroup::Elevation},
    "Text4",
    {},
    {LayerGroup("Text4")},
    {{"double-door-elevation", "", UprightFrame(), nullptr}},
    StandardButtons(),
  };
  return dialog;
}

}  // namespace kobaru
