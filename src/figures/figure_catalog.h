#pragma once
#include "dialogs/dialog_spec.h"

namespace kobaru {

// Each drawing dialog's description, defined beside its figure's generator.
const DialogSpec& FixWindowPlanDialog();  // frmW2_10
const DialogSpec& SlidingWindowPlanDialog();  // frmW1_10
const DialogSpec& CasementWindowPlanDialog();  // frmW3_10
const DialogSpec& PivotWindowPlanDialog();  // frmW4_10
const DialogSpec& DoubleCasementWindowPlanDialog();  // frmW5_10
const DialogSpec& SwingDoorPlanDialog();  // frmW6_10
const DialogSpec& DoubleSwingDoorPlanDialog();  // frmW7_10
const DialogSpec& SlidingWindowDetailDialog();  // frmW1_50
const DialogSpec& FixWindowDetailDialog();  // frmW2_50
const DialogSpec& SteelDoorDetailDialog();  // frmW6_50
const DialogSpec& WoodDoorDetailDialog();  // frmW6_51
const DialogSpec& SlidingWindowElevationDialog();  // frmW1_50_2
const DialogSpec& FixWindowElevationDialog();  // frmW2_50_2
const DialogSpec& CasementWindowElevationDialog();  // frmW3_50_2
const DialogSpec& PivotWindowElevationDialog();  // frmW4_50_2
const DialogSpec& DoubleCasementWindowElevationDialog();  // frmW5_50_2
const DialogSpec& SwingDoorElevationDialog();  // frmW6_50_2
const DialogSpec& DoubleDoorElevationDialog();  // frmW7_50_2
const DialogSpec& SlidingDoorElevationDialog();  // frmW8_50_2
const DialogSpec& StairDialog();  // frmStar
const DialogSpec& SymbolsDialog();  // frmK1

}  // namespace kobaru
