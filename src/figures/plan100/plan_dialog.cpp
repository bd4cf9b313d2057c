#include "figures/plan100/plan_dialog.h"

#include "dialogs/common_controls.h"

namespace kobaru::plan100 {

const PlanPlaces& HingedPlaces() {
  static const PlanPlaces places{
      .client = {4440, 2940},
      .width = {2400, 300, 900, 300},
      .wall = {300, 780, 900, 300},
      .angle = {3720, 1620, 600, 300},
      .sketch = {1260, 660, 2340, 1320},
      .hinge = {60, 2010, 1830, 480},
      .layer = {1950, 2010, 2430, 480},
  };
  return places;
}

const PlanPlaces& UnhingedPlaces() {
  static const PlanPlaces places{
      .client = {4500, 2940},
      .width = {1980, 300, 900, 300},
      .wall = {300, 1020, 900, 300},
      .angle = {3720, 720, 600, 300},
      .sketch = {1260, 660, 2340, 1320},
      .hinge = {},
      .layer = {60, 2010, 2430, 480},
  };
  return places;
}

std::vector<FieldSpec> OpeningFields(const std::string& widthDefault, const PlanPlaces& places) {
  return {
      {.control = "Text1",
       .symbol = "W",
       .label = "Ｗ：有効幅",
       .tooltip = "建具の有効寸法を記入する",
       .defaultText = widthDefault,
       .at = places.width},
      {.control = "Text2",
       .symbol = "D",
       .label = "Ｄ：壁厚",
       .tooltip = "壁厚の寸法を記入する",
       .defaultText = "180",
       .at = places.wall},
      AngleField("Text3", places.angle),
  };
}

OptionGroupSpec HingeGroup(const std::string& leftTooltip, const std::string& rightTooltip, const PlanPlaces& places) {
  return {.caption = "吊り元",
          .tooltip = "吊り元を選択",
          .stateControls = {"Text4"},
          .options = {{"Option1(0)", "左側", leftTooltip, {"0"}}, {"Option1(1)", "右側", rightTooltip, {"1"}}},
          .start = 0,
          .role = GroupRole::Hinge,
          .at = places.hinge,
          .columns = 2};
}

OptionGroupSpec PlanLayerGroup(const std::string& control, const std::string& optionControl, const PlanPlaces& places) {
  return LayerGroup(control, "レイヤを選択", optionControl, places.layer, 2);
}

SketchSpec PlanSketch(const PlanPlaces& places, double widest) {
  SketchSpec sketch{
      .at = places.sketch,
      .marks = {{.control = "Text1", .side = MarkSide::Below, .from = 0, .to = Field("Text1")},
                {.control = "Text2", .side = MarkSide::Left, .from = 0, .to = -Field("Text2")}},
      .colors = {{LayerKey::LayerFittingSection, SketchColor::Grey}},
  };
  if (widest > 0) sketch.limits.push_back({"Text1", widest});
  return sketch;
}

}  // namespace kobaru::plan100
