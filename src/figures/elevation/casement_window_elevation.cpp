#include "dialogs/common_controls.h"
#include "figures/figure_catalog.h"

namespace kobaru {

// Registered; its fields and generator are not built yet.
const DialogSpec& CasementWindowElevationDialog() {
  static const DialogSpec dialog{
    "frmW3_50_2",
    "展開図用　＜片開窓＞　姿図",
    {"mnuSgata3", "片開き窓 姿図", MenuGroup::Elevation},
    "Text4",
    {},
    {LayerGroup("Text4")},
    {{"casement-window-elevation", "", UprightFrame(), nullptr}},
    StandardButtons(),
  };
  return dialog;
}

}  // namespace kobaru
