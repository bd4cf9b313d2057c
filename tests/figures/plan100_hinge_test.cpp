// The hinged symbols at 1/100 (casement window, pivot window, single swing door): the "吊り元"
// options, the strict reads of the hinge side and the width, and the DRAWs they refuse.
#include <gtest/gtest.h>

#include "core/number_read.h"
#include "support/figure_calls.h"

namespace kobaru::test {
namespace {

struct Hinged {
  std::string slug;
  std::string form;
  std::string leftTooltip;
  std::string rightTooltip;
  std::string leftLast;   // the last drawing text, hinged on the left
  std::string rightLast;  // and on the right
};

const std::vector<Hinged>& HingedFigures() {
  static const std::vector<Hinged> figures = {
      {"casement-window-plan", "frmW3_10", "左側を吊り元にする。", "右側を吊り元にする。",
       "LINE @-400,300 @0,800  ARC @800,-800 E @-800,800 R 800 _UCS W ",
       "LINE @400,300 @0,800  ARC @0,0 E @-800,-800 R 800 _UCS W "},
      {"pivot-window-plan", "frmW4_10", "吊り元を左側にする。", "吊り元を右側にする。",
       "LINE @-600,-690 @0,1380  ARC @0,0 E @-600,-600 R 600  ARC @600,-780 E @600,600 R 600 _UCS W ",
       "LINE @-600,-690 @0,1380  ARC @600,-600 E @-600,600 R 600  ARC @-600,-780 E @600,-600 R 600 _UCS W "},
      {"swing-door-plan", "frmW6_10", "左側を吊り元にする。", "右側を吊り元にする。",
       "LINE @-400,300 @0,800  ARC @800,-800 E @-800,800 R 800 _UCS W ",
       "LINE @400,300 @0,800  ARC @0,0 E @-800,-800 R 800 _UCS W "},
  };
  return figures;
}

// The text of the figure's last drawing call (the one before the snap restore).
std::string LastDrawingText(const std::vector<LinkCall>& calls) {
  return calls.size() >= 2 ? calls[calls.size() - 2].args.at(0) : std::string();
}

TEST(Plan100Hinge, OptionGroupWritesTheHingeSideThatTheNextDrawUses) {
  for (const Hinged& h : HingedFigures()) {
    SCOPED_TRACE(h.form);
    const DialogSpec* descriptor = FindDialog(h.form);
    ASSERT_NE(descriptor, nullptr);
    ASSERT_EQ(descriptor->groups.size(), 2u);
    const OptionGroupSpec& group = descriptor->groups[0];
    EXPECT_EQ(group.caption, "吊り元");
    EXPECT_EQ(group.tooltip, "吊り元を選択");
    EXPECT_EQ(group.stateControls, std::vector<std::string>{"Text4"});
    ASSERT_EQ(group.options.size(), 2u);
    EXPECT_EQ(group.options[0].caption, "左側");
    EXPECT_EQ(group.options[0].tooltip, h.leftTooltip);
    EXPECT_EQ(group.options[1].caption, "右側");
    EXPECT_EQ(group.options[1].tooltip, h.rightTooltip);
    EXPECT_EQ(descriptor->groups[1].stateControls, std::vector<std::string>{"Text5"});
    EXPECT_EQ(LayerChoiceControl(*descriptor), "Text5");

    RecordingLink link;
    DrawingDialog dialog(*descriptor, link);
    EXPECT_EQ(dialog.fields().Get("Text4"), "0");
    dialog.ClickOption(0, 1);
    EXPECT_EQ(dialog.fields().Get("Text4"), "1");
    ASSERT_TRUE(dialog.Draw().drawn);
    EXPECT_EQ(LastDrawingText(link.calls()), h.rightLast);
    dialog.ClickOption(0, 0);
    EXPECT_EQ(dialog.fields().Get("Text4"), "0");
    link.clear();
    ASSERT_TRUE(dialog.Draw().drawn);
    EXPECT_EQ(LastDrawingText(link.calls()), h.leftLast);
  }
}

TEST(Plan100Hinge, HingeSideReadsAsAWholeNumberWithBlanksAndFullWidthDigits) {
  for (const Hinged& h : HingedFigures()) {
    for (std::string side : {" 1 ", "１"}) {
      SCOPED_TRACE(h.slug + " hinge \"" + side + "\"");
      auto result = DrawFigure(h.slug, {{"Text4", side}});
      ASSERT_TRUE(result.outcome.drawn);
      EXPECT_EQ(LastDrawingText(result.calls), h.rightLast);
    }
  }
}

TEST(Plan100Hinge, WidthOrHingeThatIsNotWhollyANumberRefusesAfterActivateOnly) {
  struct Case {
    Sets sets;
    std::string control;
    std::string label;
    RefusalReason reason;
  };
  const Case cases[] = {
      {{{"Text1", "800mm"}}, "Text1", "Ｗ：有効幅", RefusalReason::NotANumber},
      {{{"Text1", ""}}, "Text1", "Ｗ：有効幅", RefusalReason::NotANumber},
      {{{"Text4", "abc"}}, "Text4", "吊り元", RefusalReason::NotANumber},
      {{{"Text4", ""}}, "Text4", "吊り元", RefusalReason::NotANumber},
      // Both bad: the hinge side is read first.
      {{{"Text4", "右"}, {"Text1", "800mm"}}, "Text4", "吊り元", RefusalReason::NotANumber},
      // Each text is a number, but the hinge offset they make is not finite: the field with the
      // value too large is named.
      {{{"Text4", "1E308"}}, "Text4", "吊り元", RefusalReason::NotFinite},
  };
  for (const Hinged& h : HingedFigures()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(h.slug + " " + c.sets.front().first + "=\"" + c.sets.front().second + "\"");
      auto result = DrawFigure(h.slug, c.sets);
      EXPECT_EQ(result.calls, std::vector<LinkCall>{Activate()});
      EXPECT_FALSE(result.outcome.drawn);
      ASSERT_TRUE(result.outcome.refusal);
      EXPECT_EQ(result.outcome.refusal->reason, c.reason);
      EXPECT_EQ(result.outcome.refusal->control, c.control);
      EXPECT_EQ(result.outcome.refusal->label, c.label);
    }
  }
}

TEST(Plan100Hinge, GroupedWidthIsOneToTheDrawingButWholeToTheHingeOffset) {
  // "1,200" reads as 1 leniently. Strictly it is 1200 where the locale groups digits with a
  // comma, and not a number where it does not.
  const bool commaGroups = SystemNumericSeparators().grouping == ",";
  auto result = DrawFigure("casement-window-plan", {{"Text1", "1,200"}, {"Text4", "1"}});
  if (!commaGroups) {
    EXPECT_EQ(result.calls, std::vector<LinkCall>{Activate()});
    ASSERT_TRUE(result.outcome.refusal);
    EXPECT_EQ(result.outcome.refusal->control, "Text1");
    return;
  }
  ASSERT_TRUE(result.outcome.drawn);
  EXPECT_EQ(result.calls.at(7).args.at(0), "LINE @1,180 @0,-180  ");
  EXPECT_EQ(LastDrawingText(result.calls), "LINE @1199.5,300 @0,1  ARC @-1199,1199 E @-1,-2399 R 1 _UCS W ");
}

TEST(Plan100Hinge, FiguresWithoutHingeReadTheWidthLeniently) {
  for (std::string slug : {"sliding-window-plan", "double-casement-window-plan", "double-swing-door-plan"}) {
    for (std::string width : {"800mm", "", "1,200"}) {
      SCOPED_TRACE(slug + " width \"" + width + "\"");
      EXPECT_TRUE(DrawFigure(slug, {{"Text1", width}}).outcome.drawn);
    }
  }
}

}  // namespace
}  // namespace kobaru::test
