#include <gtest/gtest.h>

#include "dialogs/drawing_dialog.h"
#include "figures/registry.h"
#include "link/recording_link.h"

namespace kobaru {
namespace {

TEST(DrawingDialog, OpeningAttachesTheLinkAndLoadsDefaults) {
  RecordingLink link;
  {
    DrawingDialog dialog(*FindDialog("frmW2_10"), link);
    EXPECT_EQ(link.calls(), std::vector<LinkCall>{Call(LinkOp::FindCad)});
    dialog.fields().Set("Text1", "1200");
    dialog.ClickOption(0, 1);
  }
  DrawingDialog reopened(*FindDialog("frmW2_10"), link);
  EXPECT_EQ(reopened.fields().Get("Text1"), "600");
  EXPECT_EQ(reopened.fields().Get("Text4"), "0");
  EXPECT_EQ(reopened.SelectedOption(0), 0u);
}

TEST(DrawingDialog, ButtonsMakeTheirCallsAndNavigate) {
  RecordingLink link;
  DrawingDialog dialog(*FindDialog("frmW2_10"), link);
  link.clear();
  EXPECT_EQ(dialog.Press("Command1"), Navigation::Stay);
  EXPECT_EQ(dialog.Press("Command2"), Navigation::Stay);
  EXPECT_EQ(link.calls(), (std::vector<LinkCall>{Call(LinkOp::FindCad), Call(LinkOp::ActivateCad)}));
  link.clear();
  EXPECT_EQ(dialog.Press("Command4"), Navigation::ShowMain);
  EXPECT_EQ(dialog.Press("Command5"), Navigation::Quit);
  EXPECT_TRUE(link.calls().empty());  // BACK and CLOSE make no link call
}

TEST(DrawingDialog, OptionClickWritesItsTextAndTheNextDrawUsesIt) {
  RecordingLink link;
  DrawingDialog dialog(*FindDialog("frmW2_10"), link);
  dialog.ClickOption(0, 1);
  EXPECT_EQ(dialog.fields().Get("Text4"), "1");
  link.clear();
  DrawOutcome outcome;
  dialog.Press("Command3", &outcome);
  EXPECT_TRUE(outcome.drawn);
  ASSERT_EQ(link.calls().size(), 14u);
  EXPECT_EQ(link.calls()[4], Call(LinkOp::SelectLayer, std::string(LayerText(LayerKey::LayerFittingSection))));
  dialog.ClickOption(0, 0);
  EXPECT_EQ(dialog.fields().Get("Text4"), "0");
  EXPECT_TRUE(link.calls().size() == 14u);  // a click sends nothing
}

TEST(DrawingDialog, FieldsAreReadOnceBeforeAnythingIsSent) {
  // A refused read leaves only ActivateCad, whatever the other fields hold.
  RecordingLink link;
  DrawingDialog dialog(*FindDialog("frmW2_10"), link);
  dialog.fields().Set("Text3", "1e500");
  link.clear();
  DrawOutcome outcome = dialog.Draw();
  EXPECT_FALSE(outcome.drawn);
  ASSERT_TRUE(outcome.refusal);
  EXPECT_EQ(outcome.refusal->control, "Text3");
  EXPECT_EQ(std::string(outcome.refusal->what()), "「角度」(Text3) の「1e500」は大きすぎて作図できません。");
  EXPECT_EQ(link.calls(), std::vector<LinkCall>{Call(LinkOp::ActivateCad)});
}

}  // namespace
}  // namespace kobaru
