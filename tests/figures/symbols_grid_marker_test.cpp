/*
 * Checks the calls that DrawFigure, or a pressed frmK1 dialog, sends for the grid-marker figure.
 * These set the grid dimension layer, write the marker text as a script and run it, then send a
 * circle through CmdWait. Option clicks in three groups set the scale, the diameter field and the
 * base point, and the tests trace how each one sizes or moves the text and the circle. A base
 * point field that does not parse is refused with only the activation sent.
 */
#include <gtest/gtest.h>

#include "support/figure_calls.h"

namespace kobaru::test {
namespace {

std::vector<LinkCall> GridMarkerCalls(const std::string& choice, const std::string& script, const std::string& circle) {
  // Unlike the fitting mark, the text goes through WriteScript and RunScript rather than Cmd.
  return {Activate(),          SnapsOff(),  BasePoint(),     LayerFor(choice, LayerKey::LayerGridDimension),
          WriteScript(script), RunScript(), CmdWait(circle), SnapsRestore()};
}

TEST(GridMarker, DefaultsOnEitherLayerChoice) {
  for (std::string choice : {"0", "1"}) {
    SCOPED_TRACE("LayerChoice " + choice);
    auto result = DrawFigure("grid-marker", {{"Text9", choice}});
    ASSERT_TRUE(result.outcome.drawn);
    EXPECT_EQ(result.calls, GridMarkerCalls(choice, "TEXT J M @0,-200 150 0 X01\r", "CIRCLE @ 200 "));
  }
}

TEST(GridMarker, ScaleDiameterAndBasePointOptions) {
  struct Case {
    std::size_t scale, diameter, base;  // option indexes of the three groups
    std::string script, circle;
  };
  // Radius is scale × diameter field and text height is 3 × scale: "10mm" at 1/100 gives 100 × 5 =
  // 500 and 300, and 1/30 gives 30 × 4 = 120 and 90. The text sits one radius from the point, in
  // the direction the base option picks.
  const Case cases[] = {
      {2, 1, 1, "TEXT J M @200,0 150 0 X01\r", "CIRCLE @ 200 "},    // left
      {2, 1, 2, "TEXT J M @-200,0 150 0 X01\r", "CIRCLE @ 200 "},   // right
      {2, 1, 3, "TEXT J M @0,200 150 0 X01\r", "CIRCLE @ 200 "},    // bottom
      {1, 0, 0, "TEXT J M @0,-500 300 0 X01\r", "CIRCLE @ 500 "},   // "10mm" at 1/100
      {3, 1, 1, "TEXT J M @120,0 90 0 X01\r", "CIRCLE @ 120 "},     // 1/30
      {0, 0, 3, "TEXT J M @0,1000 600 0 X01\r", "CIRCLE @ 1000 "},  // 1/200
      {5, 0, 2, "TEXT J M @-50,0 30 0 X01\r", "CIRCLE @ 50 "},      // 1/10
  };
  for (const Case& c : cases) {
    RecordingLink link;
    DrawingDialog dialog(*FindDialog("frmK1"), link);
    dialog.ClickOption(0, c.scale);
    dialog.ClickOption(1, c.diameter);
    dialog.ClickOption(2, c.base);
    // Clearing after the clicks leaves only the press's calls to compare.
    link.clear();
    DrawOutcome outcome;
    dialog.Press("Command3", &outcome);
    ASSERT_TRUE(outcome.drawn);
    EXPECT_EQ(link.calls(), GridMarkerCalls("0", c.script, c.circle));
  }
}

TEST(GridMarker, NameGoesIntoTheScriptAsTyped) {
  // The name goes verbatim between the TEXT prefix and the \r, whether empty, spaced or non-ASCII.
  for (std::string name : {"", "X 01", "  Y1 ", "通り①"}) {
    auto result = DrawFigure("grid-marker", {{"Text1", name}});
    ASSERT_TRUE(result.outcome.drawn);
    EXPECT_EQ(result.calls, GridMarkerCalls("0", "TEXT J M @0,-200 150 0 " + name + "\r", "CIRCLE @ 200 "));
  }
}

TEST(GridMarker, BasePointThatIsNotANumberIsRefused) {
  // Here an empty text or a unit suffix is refused as well, not read as 0 or stripped.
  for (auto [control, text] : Sets{{"Text7", "abc"}, {"Text8", ""}, {"Text8", "-1mm"}}) {
    auto result = DrawFigure("grid-marker", {{control, text}});
    EXPECT_EQ(result.calls, std::vector<LinkCall>{Activate()});
    ASSERT_TRUE(result.outcome.refusal);
    EXPECT_EQ(result.outcome.refusal->reason, RefusalReason::NotANumber);
    EXPECT_EQ(result.outcome.refusal->control, control);
  }
}

}  // namespace
}  // namespace kobaru::test
