#include "dialogs/common_controls.h"
#include "figures/figure_catalog.h"

namespace kobaru {

// Registered; its fields and generator are not built yet.
const DialogSpec& StairDialog() {
  static const DialogSpec dialog{
    "frmStar",
    "階段断面図",
    {"mnuStar", "階段", MenuGroup::Direct},
    "Text9",
    {},
    {LayerGroup("Text9", "レイヤの設定")},
    {{"stair-section", "", UprightFrame(), nullptr}},
    StandardButtons(),
  };
  return dialog;
}

}  // namespace kobaru
