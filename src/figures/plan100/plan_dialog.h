#pragma once
// The dialog pieces shared by the window and door symbols at 1/100: their fields, groups, places
// and sketch.
#include <string>
#include <vector>

#include "dialogs/dialog_spec.h"

namespace kobaru::plan100 {

// Where the controls of a plan symbol's dialog stand.
struct PlanPlaces {
  TwipSize client;
  TwipRect width;  // Text1, at the top over the opening
  TwipRect wall;   // Text2, at the left beside the wall
  TwipRect angle;  // Text3, on its orange square at the right
  TwipRect sketch;
  TwipRect hinge;  // the "吊り元" (or "引込み") group, where the dialog has one
  TwipRect layer;
};

// The dialogs with a hinge group stand as the single swing door's, those without one as the
// double swing door's.
const PlanPlaces& HingedPlaces();
const PlanPlaces& UnhingedPlaces();

// Width (with the given default), wall thickness and angle as Text1, Text2 and Text3.
std::vector<FieldSpec> OpeningFields(const std::string& widthDefault, const PlanPlaces& places);
// The "吊り元" group writing the hinge side into Text4 ("左側" "0" at start, "右側" "1"), with the
// two options' tooltips, which differ between dialogs.
OptionGroupSpec HingeGroup(const std::string& leftTooltip, const std::string& rightTooltip, const PlanPlaces& places);
// The LAYER group writing into `control` with options named `optionControl`(0) and (1).
OptionGroupSpec PlanLayerGroup(const std::string& control, const std::string& optionControl, const PlanPlaces& places);

// The sketch: W under the opening, D across the wall at its left, jambs, sashes and glass grey.
// A window without leaves is drawn at most `widest` wide (0: as wide as typed) so that the wall
// keeps a readable thickness.
SketchSpec PlanSketch(const PlanPlaces& places, double widest = 0);

}  // namespace kobaru::plan100
