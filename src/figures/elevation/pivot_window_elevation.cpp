#include "dialogs/common_controls.h"
#include "figures/figure_catalog.h"

namespace kobaru {

// Registered; its fields and generator are not built yet.
const DialogSpec& PivotWindowElevationDialog() {
  static const DialogSpec dialog{
    "frmW4_50_2",
    "展開図用　＜回転窓＞　姿図",
    {"mnuSugata5", "回転窓 姿図", MenuGroup::Elevation},
    "Text3",
    {},
    {LayerGroup("Text3")},
    {{"pivot-window-elevation", "", UprightFrame(), nullptr}},
    StandardButtons(),
  };
  return dialog;
}

}  // namespace kobaru
