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

TEST(DrawingDialog, ADimensionTheFieldMarksTooLargeIsRefusedNotPlaced) {
  // 4e92 composes, but a figure that size has lost its shape (its 1 mm details collapse): the
  // dialog refuses what its warning marks, naming the field; 1e12 is still drawn.
  struct Case {
    std::string width;
    bool drawn;
  };
  for (const Case& c : {Case{"4e92", false}, Case{"-1E13", false}, Case{"1e12", true}}) {
    SCOPED_TRACE(c.width);
    RecordingLink link;
    DrawingDialog dialog(*FindDialog("frmW2_10"), link);
    dialog.fields().Set("Text1", c.width);
    link.clear();
    const DrawOutcome outcome = dialog.Draw();
    EXPECT_EQ(outcome.drawn, c.drawn);
    if (c.drawn) continue;
    ASSERT_TRUE(outcome.refusal);
    EXPECT_EQ(outcome.refusal->reason, RefusalReason::NotFinite);
    EXPECT_EQ(std::string(outcome.refusal->what()),
              "「Ｗ：有効幅」(Text1) の「" + c.width + "」は大きすぎて作図できません。");
    EXPECT_EQ(link.calls(), std::vector<LinkCall>{Call(LinkOp::ActivateCad)});
  }
}

TEST(DrawingDialog, KeptTextsSetTheControlsAndSelectTheOptionsThatWriteThem) {
  RecordingLink link;
  DrawingDialog dialog(*FindDialog("frmW6_10"), link);
  FieldTexts kept;
  kept.Set("Text1", "900");
  kept.Set("Text4", "1");  // 吊り元: 右側
  kept.Set("Text5", "7");  // written by no option: the LAYER group starts again
  kept.Set("Text9", "x");  // not a control of this dialog
  dialog.ClickOption(1, 1);
  dialog.ApplyTexts(kept);
  EXPECT_EQ(dialog.fields().Get("Text1"), "900");
  EXPECT_EQ(dialog.fields().Get("Text2"), "180");
  EXPECT_EQ(dialog.SelectedOption(0), 1u);
  EXPECT_EQ(dialog.SelectedOption(1), 0u);
  EXPECT_EQ(dialog.fields().Get("Text5"), "0");
  EXPECT_FALSE(dialog.fields().Has("Text9"));

  // The symbols dialog's base point writes two state fields at once.
  DrawingDialog symbols(*FindDialog("frmK1"), link);
  FieldTexts left;
  left.Set("Text7", "1");
  left.Set("Text8", "0");
  left.Set("Text5", "100");
  symbols.ApplyTexts(left);
  EXPECT_EQ(symbols.SelectedOption(2), 1u);
  EXPECT_EQ(symbols.SelectedOption(0), 1u);
}

}  // namespace
}  // namespace kobaru
