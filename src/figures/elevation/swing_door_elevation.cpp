#include "dialogs/common_controls.h"
#include "figures/figure_catalog.h"

namespace kobaru {

// Registered; its fields and generator are not built yet.
const DialogSpec& SwingDoorElevationDialog() {
  static const DialogSpec dialog{
    "frmW6_50_2",
    "展開図用　＜片開扉＞　姿図",
    {"mnuSugata7", "片開き扉 姿図", MenuGroup::Elevation},
    "Text5",
    {},
    {LayerGroup("Text5")},
    {{"swing-door-elevation", "", UprightFrame(), nullptr}},
    StandardButtons(),
  };
  return dialog;
}

}  // namespace kobaru
