// Whole DRAW sequences of the window and door symbols at 1/100 with their default texts, on
// either layer choice and, where the figure has one, either hinge side.
#include <gtest/gtest.h>

#include <variant>

#include "support/figure_calls.h"

namespace kobaru::test {
namespace {

using Step = std::variant<LayerKey, LinkCall>;

// The frame of a turned plan symbol around the figure's steps; a layer step becomes the call
// the layer choice makes for it.
std::vector<LinkCall> Framed(const std::string& choice, const std::vector<Step>& steps) {
  std::vector<LinkCall> calls = {Activate(), SnapsOff(), Cmd("UCS Z 0 "), BasePoint()};
  for (const Step& step : steps) {
    if (const LayerKey* key = std::get_if<LayerKey>(&step)) {
      calls.push_back(LayerFor(choice, *key));
    } else {
      calls.push_back(std::get<LinkCall>(step));
    }
  }
  calls.push_back(SnapsRestore());
  return calls;
}

constexpr LayerKey kSection = LayerKey::LayerFittingSection;
constexpr LayerKey kOutline = LayerKey::LayerFittingOutline;
constexpr LayerKey kArrow = LayerKey::LayerSwingArrow;

struct Case {
  std::string slug;
  std::string layerControl;
  std::string hinge;  // the hinge side set into Text4, empty for figures without one
  std::vector<Step> steps;
  std::size_t callCount;
};

// Jambs (each after its own layer selection), face lines and glass of the casement-type windows
// in the default 180 wall, 800 and 1200 wide.
const std::vector<Step> kWindow800 = {kSection, Cmd("LINE @0,0 @0,-180  "),
                                      kSection, Cmd("LINE @800,180 @0,-180  "),
                                      kOutline, Cmd("LINE @-800,180 @800,0   @0,-180 @-800,0  "),
                                      kSection, Cmd("LINE @0,90 @800,0  ")};
const std::vector<Step> kWindow1200 = {kSection, Cmd("LINE @0,0 @0,-180  "),
                                       kSection, Cmd("LINE @1200,180 @0,-180  "),
                                       kOutline, Cmd("LINE @-1200,180 @1200,0   @0,-180 @-1200,0  "),
                                       kSection, Cmd("LINE @0,90 @1200,0  ")};

std::vector<Step> Then(std::vector<Step> first, const std::vector<Step>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"sliding-window-plan",
       "Text4",
       "",
       {kSection, Cmd("LINE @0,0 @0,-180   "), Cmd("@1800,180 @0,-180  "), kOutline,
        Cmd("LINE @-1800,180 @1800,0   @0,-180 @-1800,0  "), kSection, Cmd("LINE @0,110 @950,0   @-100,-40 @950,0  "),
        kArrow, CmdWait("LINE @-900,230 @0,-420  _UCS W ")},
       14},
      {"casement-window-plan", "Text5", "0",
       Then(kWindow800, {kArrow, CmdWait("LINE @-400,210 @0,-420  "), kOutline,
                         CmdWait("LINE @-400,300 @0,800  ARC @800,-800 E @-800,800 R 800 _UCS W ")}),
       17},
      {"casement-window-plan", "Text5", "1",
       Then(kWindow800, {kArrow, CmdWait("LINE @-400,210 @0,-420  "), kOutline,
                         CmdWait("LINE @400,300 @0,800  ARC @0,0 E @-800,-800 R 800 _UCS W ")}),
       17},
      {"pivot-window-plan", "Text5", "0",
       Then(kWindow1200,
            {kOutline,
             CmdWait("LINE @-600,-690 @0,1380  ARC @0,0 E @-600,-600 R 600  ARC @600,-780 E @600,600 R 600 _UCS W ")}),
       15},
      {"pivot-window-plan", "Text5", "1",
       Then(
           kWindow1200,
           {kOutline,
            CmdWait(
                "LINE @-600,-690 @0,1380  ARC @600,-600 E @-600,600 R 600  ARC @-600,-780 E @600,-600 R 600 _UCS W ")}),
       15},
      {"double-casement-window-plan", "Text4", "",
       Then(kWindow1200, {kArrow, CmdWait("LINE @-600,210 @0,-420  "), kOutline,
                          CmdWait("LINE @-600,300 @0,600  LINE @1200,0 @0,-600  ARC @-600,0 E @-600,600 R 600 "
                                  "ARC @1200,0 E @-600,-600 R 600 _UCS W ")}),
       17},
      {"swing-door-plan",
       "Text5",
       "0",
       {kSection, Cmd("LINE @0,0 @0,-180  "), kSection, Cmd("LINE @800,180 @0,-180  "), kArrow,
        CmdWait("LINE @-400,300 @0,-420  "), kOutline,
        CmdWait("LINE @-400,300 @0,800  ARC @800,-800 E @-800,800 R 800 _UCS W ")},
       13},
      {"swing-door-plan",
       "Text5",
       "1",
       {kSection, Cmd("LINE @0,0 @0,-180  "), kSection, Cmd("LINE @800,180 @0,-180  "), kArrow,
        CmdWait("LINE @-400,300 @0,-420  "), kOutline,
        CmdWait("LINE @400,300 @0,800  ARC @0,0 E @-800,-800 R 800 _UCS W ")},
       13},
      {"double-swing-door-plan",
       "Text4",
       "",
       {kSection, Cmd("LINE @0,0 @0,-180  "), kSection, Cmd("LINE @1200,180 @0,-180  "), kArrow,
        CmdWait("LINE @-600,300 @0,-420  "), kOutline,
        CmdWait("LINE @-600,300 @0,600  LINE @1200,0 @0,-600  ARC @-600,0 E @-600,600 R 600 "
                "ARC @1200,0 E @-600,-600 R 600 _UCS W ")},
       13},
  };
  return cases;
}

TEST(Plan100Sequences, DefaultTextsOnEitherLayerChoiceAndHingeSide) {
  for (const Case& c : Cases()) {
    for (std::string choice : {"0", "1"}) {
      SCOPED_TRACE(c.slug + " hinge " + c.hinge + " LayerChoice " + choice);
      Sets sets = {{c.layerControl, choice}};
      if (!c.hinge.empty()) sets.push_back({"Text4", c.hinge});
      auto result = DrawFigure(c.slug, sets);
      ASSERT_TRUE(result.outcome.drawn);
      EXPECT_EQ(result.calls.size(), c.callCount);
      EXPECT_EQ(result.calls, Framed(choice, c.steps));
    }
  }
}

TEST(Plan100Sequences, StartOptionsAreLeftHingeAndZeroLayer) {
  // Drawn from the dialogs' start texts alone: every layer call is the zero layer's, and the
  // hinged figures are hinged on the left.
  for (const Case& c : Cases()) {
    if (c.hinge == "1") continue;
    SCOPED_TRACE(c.slug);
    EXPECT_EQ(DrawFigure(c.slug).calls, Framed("0", c.steps));
  }
}

}  // namespace
}  // namespace kobaru::test
