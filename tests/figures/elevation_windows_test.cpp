#include <gtest/gtest.h>

#include "figure_sequence.h"

namespace kobaru::test {
namespace {

struct WindowCase {
  std::string name;
  std::string slug;
  std::string layerControl;
  Sets sets;
  std::vector<std::string> outlineTexts;  // the opening's four sides, frame, casing, body
  LayerKey lastKey;
  std::string lastText;
};

const std::vector<WindowCase>& WindowCases() {
  static const std::vector<WindowCase> cases = {
      {"shutter defaults: the sliding window's texts, then the rails and the box",
       "shutter-window-elevation",
       "Text3",
       {},
       {"LINE @0,0 @0,1800   ", "LINE @0,0 @1800,0   ", "LINE @0,0 @0,-1800   ", "LINE @0,0 @-1800,0   ",
        "LINE @-15,0 @0,1815   @0,0 @1830,0   @0,0 @0,-1815   @0,0 @-1830,0   ",
        "LINE @-25,-25 @0,1865   @0,0 @1880,0   @0,0 @0,-1865   @0,0 @-1880,0   ",
        "LINE @80,65 @0,1720   @0,0 @840,0   @0,40 @0,-1800   @0,40 @-840,0   @880,0 @0,1720   @0,0 @840,0   "
        "@0,0 @0,-1720   @0,0 @-840,0   ",
        "LINE @-960,-65 @-60,0 @0,2165 @2000,0 @0,-2165 @-60,0   @-1940,1865 @2000,0  "},
       LayerKey::LayerSwingArrow,
       "LINE @-1100,-890 @-100,-50   @0,0 @400,0   @0,0 @-100,-50  "},
      {"shutter, odd width and odd height",
       "shutter-window-elevation",
       "Text3",
       {{"Text1", "1801"}, {"Text2", "1201"}},
       {"LINE @0,0 @0,1201   ", "LINE @0,0 @1801,0   ", "LINE @0,0 @0,-1201   ", "LINE @0,0 @-1801,0   ",
        "LINE @-15,0 @0,1216   @0,0 @1831,0   @0,0 @0,-1216   @0,0 @-1831,0   ",
        "LINE @-25,-25 @0,1266   @0,0 @1881,0   @0,0 @0,-1266   @0,0 @-1881,0   ",
        "LINE @80,65 @0,1121   @0,0 @840.5,0   @0,40 @0,-1201   @0,40 @-840.5,0   @880.5,0 @0,1121   "
        "@0,0 @840.5,0   @0,0 @0,-1121   @0,0 @-840.5,0   ",
        "LINE @-960.5,-65 @-60,0 @0,1566 @2001,0 @0,-1566 @-60,0   @-1941,1266 @2001,0  "},
       LayerKey::LayerSwingArrow,
       "LINE @-1100.5,-590.5 @-100,-50   @0,0 @400,0   @0,0 @-100,-50  "},
      {"sliding defaults",
       "sliding-window-elevation",
       "Text3",
       {},
       {"LINE @0,0 @0,1800   ", "LINE @0,0 @1800,0   ", "LINE @0,0 @0,-1800   ", "LINE @0,0 @-1800,0   ",
        "LINE @-15,0 @0,1815   @0,0 @1830,0   @0,0 @0,-1815   @0,0 @-1830,0   ",
        "LINE @-25,-25 @0,1865   @0,0 @1880,0   @0,0 @0,-1865   @0,0 @-1880,0   ",
        "LINE @80,65 @0,1720   @0,0 @840,0   @0,40 @0,-1800   @0,40 @-840,0   @880,0 @0,1720   @0,0 @840,0   "
        "@0,0 @0,-1720   @0,0 @-840,0   "},
       LayerKey::LayerSwingArrow,
       "LINE @-120,910 @-100,-50   @0,0 @400,0   @0,0 @-100,-50  "},
      {"sliding, odd width and odd height",
       "sliding-window-elevation",
       "Text3",
       {{"Text1", "1801"}, {"Text2", "1201"}},
       {"LINE @0,0 @0,1201   ", "LINE @0,0 @1801,0   ", "LINE @0,0 @0,-1201   ", "LINE @0,0 @-1801,0   ",
        "LINE @-15,0 @0,1216   @0,0 @1831,0   @0,0 @0,-1216   @0,0 @-1831,0   ",
        "LINE @-25,-25 @0,1266   @0,0 @1881,0   @0,0 @0,-1266   @0,0 @-1881,0   ",
        "LINE @80,65 @0,1121   @0,0 @840.5,0   @0,40 @0,-1201   @0,40 @-840.5,0   @880.5,0 @0,1121   "
        "@0,0 @840.5,0   @0,0 @0,-1121   @0,0 @-840.5,0   "},
       LayerKey::LayerSwingArrow,
       "LINE @-120,610.5 @-100,-50   @0,0 @400,0   @0,0 @-100,-50  "},
      {"sliding, empty width and height read as 0",
       "sliding-window-elevation",
       "Text3",
       {{"Text1", ""}, {"Text2", "mm"}},
       {"LINE @0,0 @0,0   ", "LINE @0,0 @0,0   ", "LINE @0,0 @0,0   ", "LINE @0,0 @0,0   ",
        "LINE @-15,0 @0,15   @0,0 @30,0   @0,0 @0,-15   @0,0 @-30,0   ",
        "LINE @-25,-25 @0,65   @0,0 @80,0   @0,0 @0,-65   @0,0 @-80,0   ",
        "LINE @80,65 @0,-80   @0,0 @-60,0   @0,40 @0,0   @0,40 @60,0   @-20,0 @0,-80   @0,0 @-60,0   "
        "@0,0 @0,80   @0,0 @60,0   "},
       LayerKey::LayerSwingArrow,
       "LINE @-120,10 @-100,-50   @0,0 @400,0   @0,0 @-100,-50  "},
      {"FIX defaults",
       "fix-window-elevation",
       "Text3",
       {},
       {"LINE @0,0 @0,900   ", "LINE @0,0 @1800,0   ", "LINE @0,0 @0,-900   ", "LINE @0,0 @-1800,0   ",
        "LINE @-15,0 @0,915   @0,0 @1830,0   @0,0 @0,-915   @0,0 @-1830,0   ",
        "LINE @-25,-25 @0,965   @0,0 @1880,0   @0,0 @0,-965   @0,0 @-1880,0   ",
        "LINE @50,40 @0,870   @0,0 @1770,0   @0,0 @0,-870   @0,0 @-1770,0  "},
       LayerKey::LayerNoteText,
       "TEXT J BL @60,0 125 0 FIX\r"},
      {"FIX, the label does not follow the size",
       "fix-window-elevation",
       "Text3",
       {{"Text1", "600.5"}, {"Text2", "２４０"}},
       {"LINE @0,0 @0,240   ", "LINE @0,0 @600.5,0   ", "LINE @0,0 @0,-240   ", "LINE @0,0 @-600.5,0   ",
        "LINE @-15,0 @0,255   @0,0 @630.5,0   @0,0 @0,-255   @0,0 @-630.5,0   ",
        "LINE @-25,-25 @0,305   @0,0 @680.5,0   @0,0 @0,-305   @0,0 @-680.5,0   ",
        "LINE @50,40 @0,210   @0,0 @570.5,0   @0,0 @0,-210   @0,0 @-570.5,0  "},
       LayerKey::LayerNoteText,
       "TEXT J BL @60,0 125 0 FIX\r"},
      {"casement defaults, left hinge",
       "casement-window-elevation",
       "Text4",
       {},
       {"LINE @0,0 @0,900   ", "LINE @0,0 @800,0   ", "LINE @0,0 @0,-900   ", "LINE @0,0 @-800,0   ",
        "LINE @-15,0 @0,915   @0,0 @830,0   @0,0 @0,-915   @0,0 @-830,0   ",
        "LINE @-25,-25 @0,965   @0,0 @880,0   @0,0 @0,-965   @0,0 @-880,0   ",
        "LINE @80,65 @0,820   @0,0 @720,0   @0,0 @0,-820   @0,0 @-720,0   "},
       LayerKey::LayerSwingChain,
       "LINE @-40,410 @800,450   @0,-900 @-800,450  "},
      {"casement, right hinge changes only the swing lines",
       "casement-window-elevation",
       "Text4",
       {{"Text3", "1"}},
       {"LINE @0,0 @0,900   ", "LINE @0,0 @800,0   ", "LINE @0,0 @0,-900   ", "LINE @0,0 @-800,0   ",
        "LINE @-15,0 @0,915   @0,0 @830,0   @0,0 @0,-915   @0,0 @-830,0   ",
        "LINE @-25,-25 @0,965   @0,0 @880,0   @0,0 @0,-965   @0,0 @-880,0   ",
        "LINE @80,65 @0,820   @0,0 @720,0   @0,0 @0,-820   @0,0 @-720,0   "},
       LayerKey::LayerSwingChain,
       "LINE @760,410 @-800,450   @0,-900 @800,450  "},
      {"casement, right hinge with odd sizes",
       "casement-window-elevation",
       "Text4",
       {{"Text1", "801"}, {"Text2", "901"}, {"Text3", "1"}},
       {"LINE @0,0 @0,901   ", "LINE @0,0 @801,0   ", "LINE @0,0 @0,-901   ", "LINE @0,0 @-801,0   ",
        "LINE @-15,0 @0,916   @0,0 @831,0   @0,0 @0,-916   @0,0 @-831,0   ",
        "LINE @-25,-25 @0,966   @0,0 @881,0   @0,0 @0,-966   @0,0 @-881,0   ",
        "LINE @80,65 @0,821   @0,0 @721,0   @0,0 @0,-821   @0,0 @-721,0   "},
       LayerKey::LayerSwingChain,
       "LINE @761,410.5 @-801,450.5   @0,-901 @801,450.5  "},
      {"pivot defaults",
       "pivot-window-elevation",
       "Text3",
       {},
       {"LINE @0,0 @0,1200   ", "LINE @0,0 @1200,0   ", "LINE @0,0 @0,-1200   ", "LINE @0,0 @-1200,0   ",
        "LINE @-15,0 @0,1215   @0,0 @1230,0   @0,0 @0,-1215   @0,0 @-1230,0   ",
        "LINE @-25,-25 @0,1265   @0,0 @1280,0   @0,0 @0,-1265   @0,0 @-1280,0   ",
        "LINE @80,65 @0,1120   @0,0 @1120,0   @0,0 @0,-1120   @0,0 @-1120,0   "},
       LayerKey::LayerSwingChain,
       "LINE @-40,560 @600,600   @0,0 @600,-600 @0,0 @-600,-600   @0,0 @-600,600  "},
      {"pivot, odd sizes give halves",
       "pivot-window-elevation",
       "Text3",
       {{"Text1", "1201"}, {"Text2", "1201"}},
       {"LINE @0,0 @0,1201   ", "LINE @0,0 @1201,0   ", "LINE @0,0 @0,-1201   ", "LINE @0,0 @-1201,0   ",
        "LINE @-15,0 @0,1216   @0,0 @1231,0   @0,0 @0,-1216   @0,0 @-1231,0   ",
        "LINE @-25,-25 @0,1266   @0,0 @1281,0   @0,0 @0,-1266   @0,0 @-1281,0   ",
        "LINE @80,65 @0,1121   @0,0 @1121,0   @0,0 @0,-1121   @0,0 @-1121,0   "},
       LayerKey::LayerSwingChain,
       "LINE @-40,560.5 @600.5,600.5   @0,0 @600.5,-600.5 @0,0 @-600.5,-600.5   @0,0 @-600.5,600.5  "},
      {"double casement defaults",
       "double-casement-window-elevation",
       "Text3",
       {},
       {"LINE @0,0 @0,1200   ", "LINE @0,0 @1200,0   ", "LINE @0,0 @0,-1200   ", "LINE @0,0 @-1200,0   ",
        "LINE @-15,0 @0,1215   @0,0 @1230,0   @0,0 @0,-1215   @0,0 @-1230,0   ",
        "LINE @-25,-25 @0,1265   @0,0 @1280,0   @0,0 @0,-1265   @0,0 @-1280,0   ",
        "LINE @80,65 @0,1120   @0,0 @520,0   @0,0 @0,-1120   @0,0 @-520,0   @560,1160 @0,-1200   "
        "@40,40 @0,1120   @0,0 @520,0   @0,0 @0,-1120   @0,0 @-520,0   "},
       LayerKey::LayerSwingChain,
       "LINE @-40,-40 @-600,600   @0,0 @600,600   @0,0 @600,-600   @0,0 @-600,-600  "},
      {"double casement, odd width; under 160 the glasses cross the meeting line",
       "double-casement-window-elevation",
       "Text3",
       {{"Text1", "151"}},
       {"LINE @0,0 @0,1200   ", "LINE @0,0 @151,0   ", "LINE @0,0 @0,-1200   ", "LINE @0,0 @-151,0   ",
        "LINE @-15,0 @0,1215   @0,0 @181,0   @0,0 @0,-1215   @0,0 @-181,0   ",
        "LINE @-25,-25 @0,1265   @0,0 @231,0   @0,0 @0,-1265   @0,0 @-231,0   ",
        "LINE @80,65 @0,1120   @0,0 @-4.5,0   @0,0 @0,-1120   @0,0 @4.5,0   @35.5,1160 @0,-1200   "
        "@40,40 @0,1120   @0,0 @-4.5,0   @0,0 @0,-1120   @0,0 @4.5,0   "},
       LayerKey::LayerSwingChain,
       "LINE @-40,-40 @-75.5,600   @0,0 @75.5,600   @0,0 @75.5,-600   @0,0 @-75.5,-600  "},
  };
  return cases;
}

// Every window elevation is: six surround texts and the figure's body text, each after a
// selection of the outline layer; one more layer step; the last text by SendCommandWait.
TEST(WindowElevations, WholeSequenceOnEitherLayerChoice) {
  std::vector<SequenceCase> cases;
  for (const WindowCase& c : WindowCases()) {
    std::vector<Step> steps;
    for (const std::string& text : c.outlineTexts) {
      steps.push_back(L(LayerKey::LayerFittingOutline));
      steps.push_back(S(text));
    }
    steps.push_back(L(c.lastKey));
    steps.push_back(W(c.lastText));
    cases.push_back({c.name, c.slug, c.layerControl, c.sets, steps});
  }
  ExpectWholeSequences(cases);
}

TEST(WindowElevations, SurroundIsTheSameTextsInEveryWindow) {
  // The same width and height give the same six surround texts and the same layer steps.
  std::vector<LinkCall> first;
  for (const char* slug : {"sliding-window-elevation", "fix-window-elevation", "casement-window-elevation",
                           "pivot-window-elevation", "double-casement-window-elevation"}) {
    SCOPED_TRACE(slug);
    auto result = DrawFigure(slug, {{"Text1", "1000"}, {"Text2", "700"}});
    ASSERT_EQ(result.calls.size(), 20u);
    std::vector<LinkCall> surround(result.calls.begin() + 3, result.calls.begin() + 16);
    if (first.empty()) first = surround;
    EXPECT_EQ(surround, first);
  }
}

TEST(WindowElevations, LayerChoiceOtherThanZeroOrOneSelectsNoLayer) {
  auto result = DrawFigure("pivot-window-elevation", {{"Text3", "2"}});
  for (const LinkCall& call : result.calls) EXPECT_NE(call.op, LinkOp::SelectLayer);
  EXPECT_EQ(result.calls.size(), 12u);
}

TEST(WindowElevations, HingeFieldThatIsNotANumberIsRefused) {
  // The hinge side enters arithmetic, so it is read strictly; only the options write it, but the
  // command line can set any text.
  auto result = DrawFigure("casement-window-elevation", {{"Text3", "right"}});
  EXPECT_EQ(result.calls, std::vector<LinkCall>{Activate()});
  ASSERT_TRUE(result.outcome.refusal);
  EXPECT_EQ(result.outcome.refusal->control, "Text3");
  EXPECT_EQ(result.outcome.refusal->reason, RefusalReason::NotANumber);
}

TEST(WindowElevations, SizeBeyondDoubleRangeIsRefusedAfterActivateOnly) {
  for (const char* slug : {"sliding-window-elevation", "double-casement-window-elevation"}) {
    auto result = DrawFigure(slug, {{"Text1", "1E309"}});
    EXPECT_EQ(result.calls, std::vector<LinkCall>{Activate()}) << slug;
    ASSERT_TRUE(result.outcome.refusal);
    EXPECT_EQ(result.outcome.refusal->control, "Text1");
    EXPECT_EQ(result.outcome.refusal->reason, RefusalReason::NotFinite);
  }
}

}  // namespace
}  // namespace kobaru::test
