// The paper widths of the schedule's own layers: the table in export names them as the schedule
// does (a layer the table did not know would fall back to 0.25 mm, 0.18 mm when dashed).
#include <gtest/gtest.h>

#include "export/paper_pens.h"
#include "schedule/schedule_sheet.h"

namespace kobaru::schedule {
namespace {

TEST(SchedulePens, EachScheduleLayerHasItsOwnPaperWidth) {
  const std::pair<const char*, double> cases[] = {
      {kFrameLayer, 0.5}, {kTableLayer, 0.25}, {kTextLayer, 0.18}, {kDimensionLayer, 0.13}};
  for (const auto& [name, mm] : cases) {
    cad::Drawing drawing;
    drawing.AddLinetype({"DOT", "Dot", {0, -6.35}});
    cad::Layer& layer = drawing.layer(drawing.LayerIndex(name));
    layer.linetype = "DOT";  // so that a name the table missed would read 0.18
    EXPECT_EQ(PaperPenMm(drawing, layer), mm) << name;
  }
}

}  // namespace
}  // namespace kobaru::schedule
