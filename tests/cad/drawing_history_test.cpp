// Steps that erase and add at once (an edit moving entities, a figure drawn again in place of
// itself): one step, undone and done again exactly, figures and all.
#include <gtest/gtest.h>

#include "cad/drawing_history.h"

namespace kobaru::cad {
namespace {

// A loose line, a figure "A" of two entities, a loose circle.
Drawing Sample() {
  Drawing drawing;
  drawing.Add(Line{{0, 0}, {1, 0}});
  drawing.Add(Line{{10, 0}, {11, 0}});
  drawing.Add(Arc{{10, 0}, 1, 0, 90});
  drawing.AddPlacement("A", {10, 0}, 0, 1);
  drawing.Add(Circle{{5, 5}, 1});
  return drawing;
}

// Undo gives the drawing as it was before the last step, redo as it was after, entities and
// figures alike.
void ExpectUndoneAndRedone(DrawingHistory& history, const Drawing& drawing, const Drawing& before,
                           const Drawing& after) {
  ASSERT_TRUE(history.Undo());
  EXPECT_EQ(drawing.entities(), before.entities());
  EXPECT_EQ(drawing.placements(), before.placements());
  ASSERT_TRUE(history.Redo());
  EXPECT_EQ(drawing.entities(), after.entities());
  EXPECT_EQ(drawing.placements(), after.placements());
}

TEST(DrawingHistory, AChangeErasesAndAddsAsOneStep) {
  Drawing drawing = Sample();
  const Drawing before = drawing;
  DrawingHistory history(drawing);
  Placement moved = drawing.placements()[0];
  moved.firstEntity = 0;
  moved.base = {10, 5};
  ASSERT_TRUE(history.Change({2, 1, 2}, {Entity{0, Line{{10, 5}, {11, 5}}}, Entity{0, Arc{{10, 5}, 1, 0, 90}}}, {moved},
                             "移動"));
  const std::vector<Entity> expected = {Entity{0, Line{{0, 0}, {1, 0}}}, Entity{0, Circle{{5, 5}, 1}},
                                        Entity{0, Line{{10, 5}, {11, 5}}}, Entity{0, Arc{{10, 5}, 1, 0, 90}}};
  EXPECT_EQ(drawing.entities(), expected);
  ASSERT_EQ(drawing.placements().size(), 1u);
  EXPECT_EQ(drawing.placements()[0].firstEntity, 2u);
  EXPECT_EQ(drawing.placements()[0].base, (Point{10, 5}));
  EXPECT_EQ(history.UndoLabel(), "移動");
  ExpectUndoneAndRedone(history, drawing, before, Drawing(drawing));
  // Nothing to erase and nothing to add is no step.
  EXPECT_FALSE(history.Change({7}, {}, {}, "なし"));
}

TEST(DrawingHistory, AFigureThatLosesAnEntityIsLooseAndLaterFiguresMoveDown) {
  Drawing drawing = Sample();
  drawing.Add(Line{{20, 0}, {21, 0}});
  drawing.AddPlacement("B", {20, 0}, 0, 4);
  DrawingHistory history(drawing);
  ASSERT_TRUE(history.Erase({1}, "削除"));
  ASSERT_EQ(drawing.placements().size(), 1u);
  EXPECT_EQ(drawing.placements()[0].block, "B");
  EXPECT_EQ(drawing.placements()[0].firstEntity, 3u);
  EXPECT_EQ(drawing.entities()[1].shape, Shape(Arc{{10, 0}, 1, 0, 90}));
}

TEST(DrawingHistory, EntitiesErasedWithinAStepGoBackWithIt) {
  Drawing drawing = Sample();
  const Drawing before = drawing;
  DrawingHistory history(drawing);
  history.Begin();
  history.EraseInStep({1, 2});
  EXPECT_EQ(drawing.entities().size(), 2u);
  EXPECT_TRUE(drawing.placements().empty());
  drawing.Add(Line{{10, 0}, {12, 0}});
  drawing.AddPlacement("A2", {10, 0}, 0, 2);
  ASSERT_TRUE(history.End("作図"));
  ExpectUndoneAndRedone(history, drawing, before, Drawing(drawing));
  // Erasures after the step's additions, and more than one, count from the drawing before it.
  {
    Drawing more = Sample();
    const Drawing was = more;
    DrawingHistory steps(more);
    steps.Begin();
    more.Add(Line{{50, 50}, {60, 60}});
    steps.EraseInStep({2, 4});  // the arc, and the line just added (left alone)
    steps.EraseInStep({0, 1});  // the first line and the figure's line: indices as they stand
    more.Add(Circle{{7, 7}, 7});
    ASSERT_TRUE(steps.End("二度"));
    EXPECT_EQ(more.entities(), (std::vector<Entity>{Entity{0, Circle{{5, 5}, 1}}, Entity{0, Line{{50, 50}, {60, 60}}},
                                                    Entity{0, Circle{{7, 7}, 7}}}));
    ExpectUndoneAndRedone(steps, more, was, Drawing(more));
  }
  // A step that only erased is still a step.
  history.Begin();
  history.EraseInStep({0});
  EXPECT_TRUE(history.End("削除"));
  EXPECT_EQ(drawing.entities().size(), 2u);
}

}  // namespace
}  // namespace kobaru::cad
