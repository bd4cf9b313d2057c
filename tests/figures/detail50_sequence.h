#pragma once
// Expected call sequences of the turned 1/50 plan details, written as the figure's texts with
// the layer each one goes on.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/figure_calls.h"

namespace kobaru::test {

inline constexpr auto kSection = LayerKey::LayerFittingSection;
inline constexpr auto kOutline = LayerKey::LayerFittingOutline;
inline constexpr auto kArrow = LayerKey::LayerSwingArrow;
inline constexpr auto kFinish = LayerKey::LayerWallFinish;
inline constexpr auto kBase = LayerKey::LayerWallBase;

// One drawing text of a figure: the layer selected before it and whether it waits for the CAD.
struct DetailStep {
  LayerKey layer;
  bool wait;
  std::string text;
};

// The whole DRAW: ActivateCad, snaps off, the rotation, the base point, each step's layer call
// (decided by the layer choice) and text, then the snap restore.
inline std::vector<LinkCall> DetailSequence(const std::vector<DetailStep>& steps, const std::string& choice = "0",
                                            const std::string& angle = "0") {
  std::vector<LinkCall> calls = {Activate(), SnapsOff(), Cmd("UCS Z " + angle + " "), BasePoint()};
  for (const DetailStep& step : steps) {
    calls.push_back(LayerFor(choice, step.layer));
    calls.push_back(step.wait ? CmdWait(step.text) : Cmd(step.text));
  }
  calls.push_back(SnapsRestore());
  return calls;
}

// The steps with some texts replaced, by their position among the figure's drawing texts.
inline std::vector<DetailStep> WithTexts(std::vector<DetailStep> steps,
                                         const std::map<std::size_t, std::string>& texts) {
  for (const auto& [index, text] : texts) steps.at(index).text = text;
  return steps;
}

// The figure's drawing texts in order, without the frame's snap and rotation texts.
inline std::vector<std::string> DrawingTexts(const std::vector<LinkCall>& calls) {
  std::vector<std::string> texts;
  for (const LinkCall& call : calls) {
    if (call.op != LinkOp::SendCommand && call.op != LinkOp::SendCommandWait) continue;
    if (call.args[0].rfind("-OSNAP", 0) == 0 || call.args[0].rfind("UCS Z", 0) == 0) continue;
    texts.push_back(call.args[0]);
  }
  return texts;
}

// Draws the figure from its default texts with the layer choice "0" and then "1": each DRAW
// makes exactly `callCount` calls, the whole sequence of the steps.
inline void ExpectDefaultsOnEitherLayerChoice(const std::string& slug, const std::string& layerControl,
                                              const std::vector<DetailStep>& steps, std::size_t callCount) {
  for (std::string choice : {"0", "1"}) {
    SCOPED_TRACE(slug + " LayerChoice " + choice);
    auto result = DrawFigure(slug, {{layerControl, choice}});
    ASSERT_TRUE(result.outcome.drawn);
    EXPECT_EQ(result.calls, DetailSequence(steps, choice));
    EXPECT_EQ(result.calls.size(), callCount);
  }
}

// Changed inputs and the drawing texts they change: every other call stays as with the defaults.
struct DetailVariant {
  std::string why;
  Sets sets;
  std::map<std::size_t, std::string> texts;
  std::string choice = "0";
  std::string angle = "0";
};

inline void ExpectVariants(const std::string& slug, const std::vector<DetailStep>& steps,
                           const std::vector<DetailVariant>& variants) {
  for (const DetailVariant& v : variants) {
    SCOPED_TRACE(slug + ": " + v.why);
    auto result = DrawFigure(slug, v.sets);
    EXPECT_EQ(result.calls, DetailSequence(WithTexts(steps, v.texts), v.choice, v.angle));
  }
}

}  // namespace kobaru::test
