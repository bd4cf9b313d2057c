#include "dialogs/common_controls.h"
#include "figures/figure_catalog.h"

namespace kobaru {

// Registered; its fields and generator are not built yet.
const DialogSpec& SlidingWindowDetailDialog() {
  static const DialogSpec dialog{
    "frmW1_50",
    "平面詳細図用　＜引き違い窓＞　平面図",
    {"mnuHikiW50", "1/50 引違窓", MenuGroup::Detail50},
    "Text5",
    {},
    {LayerGroup("Text5")},
    {{"sliding-window-detail", "", UprightFrame(), nullptr}},
    DetailButtons(),
  };
  return dialog;
}

}  // namespace kobaru
