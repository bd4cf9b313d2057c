#include "dialogs/common_controls.h"
#include "figures/figure_catalog.h"

namespace kobaru {

// Registered; its fields and generator are not built yet.
const DialogSpec& DoubleCasementWindowElevationDialog() {
  static const DialogSpec dialog{
    "frmW5_50_2",
    "展開図用　＜両開窓＞　姿図",
    {"mnuSugata6", "両開窓 姿図", MenuGroup::Elevation},
    "Text3",
    {},
    {LayerGroup("Text3")},
    {{"double-casement-window-elevation", "", UprightFrame(), nullptr}},
    StandardButtons(),
  };
  return dialog;
}

}  // namespace kobaru
