#include "dialogs/common_controls.h"
#include "figures/figure_catalog.h"

namespace kobaru {

// Registered; its fields and generator are not built yet.
const DialogSpec& FixWindowElevationDialog() {
  static const DialogSpec dialog{
    "frmW2_50_2",
    "展開図用　＜FIX窓＞　姿図",
    {"mnuSugata2", "FIX窓 姿図", MenuGroup::Elevation},
    "Text3",
    {},
    {LayerGroup("Text3")},
    {{"fix-window-elevation", "", UprightFrame(), nullptr}},
    StandardButtons(),
  };
  return dialog;
}

}  // namespace kobaru
