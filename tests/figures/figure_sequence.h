#pragma once
// Whole call sequences of the figures, checked on both layer choices.
#include <gtest/gtest.h>

#include <optional>

#include "support/figure_calls.h"

namespace kobaru::test {

// One step of a figure between GetBasePoint and the snap restore: a layer step, or a text with
// its operation.
struct Step {
  std::optional<LayerKey> layer;
  LinkOp op = LinkOp::SendCommand;
  std::string text;
};
inline Step L(LayerKey key) { return {key, LinkOp::SendCommand, ""}; }
inline Step S(std::string text) { return {std::nullopt, LinkOp::SendCommand, std::move(text)}; }
inline Step W(std::string text) { return {std::nullopt, LinkOp::SendCommandWait, std::move(text)}; }

struct SequenceCase {
  std::string name;
  std::string slug;
  std::string layerControl;
  Sets sets;
  std::vector<Step> steps;
  bool turned = false;  // a plan symbol, turned by its angle field (left at "0")
};

// The prologue of an upright figure (or of a turned one at angle 0), the steps with each layer
// step as the choice makes it, and the snap restore.
inline std::vector<LinkCall> UprightSequence(const std::string& choice, const std::vector<Step>& steps,
                                             bool turned = false) {
  std::vector<LinkCall> calls = {Activate(), SnapsOff()};
  if (turned) calls.push_back(Cmd("UCS Z 0 "));
  calls.push_back(BasePoint());
  for (const Step& step : steps) {
    calls.push_back(step.layer ? LayerFor(choice, *step.layer) : Call(step.op, step.text));
  }
  calls.push_back(SnapsRestore());
  return calls;
}

// Draws each case with LayerChoice "0" and "1" and compares the whole sequence of calls.
inline void ExpectWholeSequences(const std::vector<SequenceCase>& cases) {
  for (const SequenceCase& c : cases) {
    for (std::string choice : {"0", "1"}) {
      SCOPED_TRACE(c.name + ", LayerChoice " + choice);
      Sets sets = c.sets;
      sets.emplace_back(c.layerControl, choice);
      auto result = DrawFigure(c.slug, sets);
      ASSERT_TRUE(result.outcome.drawn);
      EXPECT_EQ(result.calls, UprightSequence(choice, c.steps, c.turned));
    }
  }
}

}  // namespace kobaru::test
