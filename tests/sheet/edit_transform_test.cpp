// Shapes moved, turned and mirrored: arcs keep running counter-clockwise, texts keep reading.
#include <gtest/gtest.h>

#include "sheet/edit_transform.h"

namespace kobaru::sheet {
namespace {

// Each case maps one shape and compares it exactly, so the maps are quarter and half turns and
// mirrors in the axes, where no rounding enters. For example, the arc from 350° to 10° turned a
// quarter becomes 80° to 100°, the angle wrapping past 360. Mirrored in Y, the arc 0° to 90° about
// 10,0 becomes 90° to 180° about -10,0: its ends swap so it still runs counter-clockwise.
TEST(EditTransform, ShapesUnderEachMap) {
  cad::Text text;
  text.point = {10, 0};
  // The second point is the same as the insertion point, so every map below moves both to one
  // place.
  text.second = {10, 0};
  text.height = 2.5;
  text.value = "W=600";
  struct Case {
    const char* what;
    PlaneMap map;
    cad::Shape shape, mapped;
  };
  // A quarter turn about the origin takes 10,0 to 0,10 and adds 90 to the text's rotation.
  cad::Text turned = text;
  turned.point = turned.second = {0, 10};
  turned.rotation = 90;
  cad::Text acrossY = text;  // read the other way along: the justification turns round
  acrossY.point = acrossY.second = {-10, 0};
  acrossY.align = cad::TextAlign::Right;
  // A mirror in the X axis leaves 10,0 where it is, so this expected text is the original
  // unchanged.
  cad::Text acrossX = text;  // upside down: the baseline stays, so does a left justification
  cad::Text topLeft = text;
  topLeft.align = cad::TextAlign::TopLeft;
  cad::Text bottomLeft = topLeft;
  bottomLeft.align = cad::TextAlign::BottomLeft;
  // The half turn about 10,10 takes the circle's centre 0,0 to 20,20. Mirrored in X, the arc 0° to
  // 90° negates to -90° to 0°, written as 270° to 0°.
  const Case cases[] = {
      {"move line", Moving({0, 0}, {5, -5}), cad::Line{{0, 0}, {1, 1}}, cad::Line{{5, -5}, {6, -4}}},
      {"turn arc a quarter", Turning({0, 0}, 90), cad::Arc{{10, 0}, 5, 350, 10}, cad::Arc{{0, 10}, 5, 80, 100}},
      {"turn circle about a point", Turning({10, 10}, 180), cad::Circle{{0, 0}, 3}, cad::Circle{{20, 20}, 3}},
      {"turn text", Turning({0, 0}, 90), text, turned},
      {"mirror arc in Y", Mirroring({0, 0}, {0, 1}), cad::Arc{{10, 0}, 5, 0, 90}, cad::Arc{{-10, 0}, 5, 90, 180}},
      {"mirror arc in X", Mirroring({0, 0}, {1, 0}), cad::Arc{{10, 0}, 5, 0, 90}, cad::Arc{{10, 0}, 5, 270, 0}},
      {"mirror text in Y", Mirroring({0, -1}, {0, 1}), text, acrossY},
      {"mirror text in X", Mirroring({-1, 0}, {1, 0}), text, acrossX},
      {"mirror top-left text in X", Mirroring({-1, 0}, {1, 0}), topLeft, bottomLeft},
  };
  for (const Case& c : cases) EXPECT_EQ(Mapped(c.shape, c.map), c.mapped) << c.what;
}

}  // namespace
}  // namespace kobaru::sheet
