#include "dialogs/common_controls.h"
#include "figures/figure_catalog.h"

namespace kobaru {

// Registered; its fields and generator are not built yet.
const DialogSpec& SteelDoorDetailDialog() {
  static const DialogSpec dialog{
    "frmW6_50",
    "平面詳細図用　＜片開き扉＞　スチールドア",
    {"mnuHiraD50", "1/50 片開き扉(SD)", MenuGroup::Detail50},
    "Text6",
    {},
    {LayerGroup("Text6")},
    {{"steel-door-detail", "", UprightFrame(), nullptr}},
    DetailButtons(),
  };
  return dialog;
}

}  // namespace kobaru
