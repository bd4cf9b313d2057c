// The layer panel's states: which layers are shown and which entities can be picked, and the
// changes the panel makes, with -LAYER's rules (a frozen layer cannot be made current).
#include <gtest/gtest.h>

#include "cad/drawing_history.h"
#include "cad/layer_states.h"

namespace kobaru::cad {
namespace {

TEST(LayerStates, ShownAndPickableFollowOffFrozenAndLocked) {
  struct Case {
    bool off, frozen, locked;
    bool shown, pickable;
  };
  const Case cases[] = {
      {false, false, false, true, true}, {true, false, false, false, false}, {false, true, false, false, false},
      {false, false, true, true, false}, {true, false, true, false, false},
  };
  for (const Case& c : cases) {
    Drawing drawing;
    const std::size_t index = drawing.LayerIndex("壁");
    Layer& layer = drawing.layer(index);
    layer.off = c.off;
    layer.frozen = c.frozen;
    layer.locked = c.locked;
    drawing.Add(Entity{index, Line{{0, 0}, {1, 0}}});
    EXPECT_EQ(LayerShown(layer), c.shown) << c.off << c.frozen << c.locked;
    EXPECT_EQ(EntityPickable(drawing, drawing.entities()[0]), c.pickable) << c.off << c.frozen << c.locked;
  }
}

TEST(LayerStates, ChangesFollowTheLayerCommandsRules) {
  Drawing drawing;
  const std::size_t wall = drawing.LayerIndex("壁");
  drawing.layer(wall).color = 1;
  drawing.layer(wall).linetype = "DASHED";
  EXPECT_TRUE(ChangeLayer(drawing, wall, LayerChange::Hide));
  EXPECT_TRUE(ChangeLayer(drawing, wall, LayerChange::Lock));
  EXPECT_EQ(LayerRows(drawing), (std::vector<LayerRow>{{0, "0", 7, "CONTINUOUS", true, false, true},
                                                       {wall, "壁", 1, "DASHED", false, true, false}}));
  // Made current, a layer is turned on; still locked.
  EXPECT_TRUE(ChangeLayer(drawing, wall, LayerChange::MakeCurrent));
  EXPECT_EQ(LayerRows(drawing)[1], (LayerRow{wall, "壁", 1, "DASHED", true, true, true}));
  EXPECT_TRUE(ChangeLayer(drawing, wall, LayerChange::Unlock));
  EXPECT_FALSE(LayerRows(drawing)[1].locked);

  // A frozen layer is not made current; shown, it is thawed and may be.
  drawing.layer(0).frozen = true;
  EXPECT_FALSE(ChangeLayer(drawing, 0, LayerChange::MakeCurrent));
  EXPECT_EQ(drawing.currentLayer(), wall);
  EXPECT_TRUE(ChangeLayer(drawing, 0, LayerChange::Show));
  EXPECT_TRUE(ChangeLayer(drawing, 0, LayerChange::MakeCurrent));
  EXPECT_EQ(drawing.currentLayer(), 0u);
  EXPECT_FALSE(ChangeLayer(drawing, 7, LayerChange::Hide));
}

// A change of states is a step of its own: kept, undone and done again with the current layer;
// a step that only made a layer (in its first states) changes nothing and is dropped, and the
// layer it made stays when an earlier step is undone.
TEST(LayerStates, AChangeOfStatesIsAStep) {
  Drawing drawing;
  DrawingHistory history(drawing);
  const std::size_t wall = drawing.LayerIndex("壁");
  history.Begin();
  EXPECT_TRUE(ChangeLayer(drawing, wall, LayerChange::Hide));
  EXPECT_TRUE(ChangeLayer(drawing, wall, LayerChange::Lock));
  EXPECT_TRUE(history.End("隠す"));
  history.Begin();
  EXPECT_TRUE(ChangeLayer(drawing, wall, LayerChange::MakeCurrent));
  EXPECT_TRUE(history.End("現在"));
  history.Begin();
  drawing.LayerIndex("新しい画層");
  EXPECT_FALSE(history.End("作るだけ"));
  history.Begin();
  EXPECT_FALSE(history.End("何もしない"));

  const std::size_t made = drawing.LayerIndex("新しい画層");
  const std::vector<LayerRow> done = LayerRows(drawing);
  // 現在 turned the hidden wall on as it made it current; undone, it is current no more and off.
  EXPECT_TRUE(history.Undo());
  EXPECT_EQ(LayerRows(drawing), (std::vector<LayerRow>{{0, "0", 7, "CONTINUOUS", true, false, true},
                                                       {wall, "壁", 7, "CONTINUOUS", false, true, false},
                                                       {made, "新しい画層", 7, "CONTINUOUS", true, false, false}}));
  EXPECT_TRUE(history.Undo());
  EXPECT_EQ(LayerRows(drawing), (std::vector<LayerRow>{{0, "0", 7, "CONTINUOUS", true, false, true},
                                                       {wall, "壁", 7, "CONTINUOUS", true, false, false},
                                                       {made, "新しい画層", 7, "CONTINUOUS", true, false, false}}));
  EXPECT_FALSE(history.Undo());
  EXPECT_TRUE(history.Redo());
  EXPECT_TRUE(history.Redo());
  EXPECT_EQ(LayerRows(drawing), done);
}

}  // namespace
}  // namespace kobaru::cad
