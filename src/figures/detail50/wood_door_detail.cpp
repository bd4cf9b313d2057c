#include "dialogs/common_controls.h"
#include "figures/figure_catalog.h"

namespace kobaru {

// Registered; its fields and generator are not built yet.
const DialogSpec& WoodDoorDetailDialog() {
  static const DialogSpec dialog{
    "frmW6_51",
    "平面詳細図用　＜片開き扉＞　木製ドア",
    {"mnuHiraD51", "1/50 片開き扉(WD)", MenuGroup::Detail50},
    "Text2",
    {},
    {LayerGroup("Text2")},
    {{"wood-door-detail", "", UprightFrame(), nullptr}},
    DetailButtons(),
  };
  return dialog;
}

}  // namespace kobaru
