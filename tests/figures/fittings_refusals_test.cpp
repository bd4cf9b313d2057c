// What the sliding, folding and shutter fittings refuse: a dimension that is not wholly a
// number, a choice that none of the options writes, a size too large to draw. A refused DRAW
// sends nothing but ActivateCad and names the field.
#include <gtest/gtest.h>

#include "support/figure_calls.h"

namespace kobaru::test {
namespace {

struct RefusalCase {
  std::string slug;
  Sets sets;
  std::string control;  // empty: no single field is to blame
  std::string label;
  RefusalReason reason;
};

TEST(FittingRefusals, EachBadInputIsRefusedNamingItsFieldAndNothingIsSent) {
  const RefusalCase cases[] = {
      {"sliding-door-pair-plan", {{"Text1", "1690mm"}}, "Text1", "Ｗ：有効幅", RefusalReason::NotANumber},
      {"sliding-door-pair-plan", {{"Text2", ""}}, "Text2", "Ｄ：壁厚", RefusalReason::NotANumber},
      {"single-sliding-door-plan", {{"Text1", "abc"}}, "Text1", "Ｗ：有効幅", RefusalReason::NotANumber},
      {"single-sliding-door-plan", {{"Text4", "0"}}, "Text4", "引込み", RefusalReason::NotAnOption},
      {"single-sliding-door-plan", {{"Text4", "左"}, {"Text1", "abc"}}, "Text4", "引込み", RefusalReason::NotANumber},
      {"pocket-sliding-door-plan", {{"Text2", "18O"}}, "Text2", "Ｄ：壁厚", RefusalReason::NotANumber},
      {"pocket-sliding-door-plan",
       {{"Text1", "1E308"}},
       "Text1",
       "Ｗ：有効幅",
       RefusalReason::NotFinite},  // 2W overflows
      {"folding-door-plan", {{"Text5", "3"}}, "Text5", "枚数", RefusalReason::NotAnOption},
      {"folding-door-plan", {{"Text5", ""}}, "Text5", "枚数", RefusalReason::NotANumber},
      {"folding-door-plan", {{"Text4", "2"}}, "Text4", "吊り元", RefusalReason::NotAnOption},
      {"folding-door-plan", {{"Text1", "800 mm"}}, "Text1", "Ｗ：有効幅", RefusalReason::NotANumber},
      {"shutter-window-plan", {{"Text1", "1E400"}}, "Text1", "Ｗ：有効幅", RefusalReason::NotFinite},
      {"folding-door-elevation", {{"Text4", "3"}}, "Text4", "枚数", RefusalReason::NotAnOption},
      {"folding-door-elevation", {{"Text3", "2"}}, "Text3", "吊り元", RefusalReason::NotAnOption},
      {"folding-door-elevation", {{"Text1", "800 mm"}}, "Text1", "Ｗ：有効幅", RefusalReason::NotANumber},
      {"shutter-window-elevation", {{"Text2", "x"}}, "Text2", "Ｈ：窓高", RefusalReason::NotANumber},
      {"sliding-door-pair-elevation", {{"Text2", "2000mm"}}, "Text2", "Ｈ：有効高", RefusalReason::NotANumber},
      {"double-hung-window-elevation", {{"Text1", ""}}, "Text1", "Ｗ：有効幅", RefusalReason::NotANumber},
      {"double-hung-window-elevation", {{"Text2", "x"}}, "Text2", "Ｈ：窓高", RefusalReason::NotANumber},
      {"projecting-window-elevation", {{"Text3", "3"}}, "Text3", "吊り元", RefusalReason::NotAnOption},
      {"projecting-window-elevation", {{"Text1", "640/2"}}, "Text1", "Ｗ：有効幅", RefusalReason::NotANumber},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.slug + " " + c.sets.front().first + "=\"" + c.sets.front().second + "\"");
    auto result = DrawFigure(c.slug, c.sets);
    EXPECT_FALSE(result.outcome.drawn);
    ASSERT_TRUE(result.outcome.refusal.has_value());
    EXPECT_EQ(result.outcome.refusal->reason, c.reason);
    EXPECT_EQ(result.outcome.refusal->control, c.control);
    EXPECT_EQ(result.outcome.refusal->label, c.label);
    EXPECT_EQ(result.calls, std::vector<LinkCall>{Activate()});
  }
}

TEST(FittingRefusals, AChoiceOutsideTheOptionsNamesTheFieldAndTheValuesItMayHold) {
  auto leaves = DrawFigure("folding-door-plan", {{"Text5", "3"}});
  ASSERT_TRUE(leaves.outcome.refusal.has_value());
  EXPECT_STREQ(leaves.outcome.refusal->what(),
               "「枚数」(Text5) の「3」は選べる値ではありません。2、4 のいずれかにしてください。");
  auto side = DrawFigure("pocket-sliding-door-plan", {{"Text4", "2"}});
  ASSERT_TRUE(side.outcome.refusal.has_value());
  EXPECT_STREQ(side.outcome.refusal->what(),
               "「引込み」(Text4) の「2」は選べる値ではありません。1、-1 のいずれかにしてください。");
  // The choices read as numbers: blanks around them and full-width digits are the same choice.
  EXPECT_TRUE(DrawFigure("folding-door-plan", {{"Text5", " ４ "}}).outcome.drawn);
  EXPECT_TRUE(DrawFigure("projecting-window-elevation", {{"Text3", "1.0"}}).outcome.drawn);
}

}  // namespace
}  // namespace kobaru::test
