// The pens Kobaru's layers take in Jw_cad, as the README lists them, and the way back.
#include <gtest/gtest.h>

#include "core/layers.h"
#include "jwcad/jw_pens.h"

namespace kobaru::jw {
namespace {

struct PenCase {
  LayerKey key;
  JwPen pen;
};

TEST(JwPens, KobarusLayersTakeTheReadmesPens) {
  const PenCase cases[] = {
      {LayerKey::Layer0, {2, 1}},
      {LayerKey::LayerFittingSection, {8, 1}},
      {LayerKey::LayerFittingOutline, {1, 1}},
      {LayerKey::LayerSwingArrow, {3, 1}},
      {LayerKey::LayerSwingChain, {5, 5}},
      {LayerKey::LayerFittingDotted, {5, 2}},
      {LayerKey::LayerWallFinish, {2, 1}},
      {LayerKey::LayerWallBase, {1, 1}},
      {LayerKey::LayerNoteText, {4, 1}},
      {LayerKey::LayerInteriorFinish, {2, 1}},
      {LayerKey::LayerMetalwork, {6, 1}},
      {LayerKey::LayerGridDimension, {4, 1}},
      {LayerKey::LayerLevelMark, {2, 1}},
      {LayerKey::LayerKeyPlanMark, {8, 1}},
  };
  ASSERT_EQ(std::size(cases), kLayerCount);
  for (const PenCase& c : cases) {
    const LayerLook look = LayerLookOf(c.key);
    const cad::Layer layer{CadLayerName(LayerText(c.key)), look.color, std::string(look.linetype)};
    SCOPED_TRACE(layer.name);
    EXPECT_EQ(PenOfLayer(layer), c.pen);
    // Read back, a pen gives a layer of the same pen.
    const cad::Layer back{"", ColorIndexOfPen(c.pen.color), std::string(LinetypeOfPen(c.pen.linetype))};
    EXPECT_EQ(PenOfLayer(back), c.pen);
  }
}

}  // namespace
}  // namespace kobaru::jw
