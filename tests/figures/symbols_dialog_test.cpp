#include <gtest/gtest.h>

#include "support/figure_calls.h"

namespace kobaru::test {
namespace {

// A raw text holding a control character could end the TEXT string early and run what follows
// as commands of its own; the DRAW is refused before anything but ActivateCad is sent.
TEST(SymbolsDialog, ControlCharacterInARawTextRefusesTheDraw) {
  struct Case {
    std::string slug, control, text;
  };
  const Case cases[] = {
      {"grid-marker", "Text1", "X01\rERASE ALL  "},
      {"grid-marker", "Text1", "X\x1b"},
      {"level-symbol", "Text2", "1FL\n"},
      {"fitting-mark", "Text3", "A\tW"},
      {"fitting-mark", "Text4", std::string("1\0", 2)},
      {"fitting-mark", "Text4", "1\x7f"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slug + " " + c.control);
    auto result = DrawFigure(c.slug, {{c.control, c.text}});
    EXPECT_EQ(result.calls, std::vector<LinkCall>{Activate()});
    ASSERT_TRUE(result.outcome.refusal);
    EXPECT_EQ(result.outcome.refusal->reason, RefusalReason::ControlCharacter);
    EXPECT_EQ(result.outcome.refusal->control, c.control);
  }
}

// Each symbol reads only its own fields: what the others hold, even text that would be refused,
// changes nothing in it.
TEST(SymbolsDialog, EachFigureIgnoresTheFieldsItDoesNotRead) {
  const std::pair<std::string, Sets> cases[] = {
      {"grid-marker", {{"Text2", "\r"}, {"Text3", "\r"}, {"Text4", "\r"}}},
      {"level-symbol",
       {{"Text1", "\r"}, {"Text3", "\r"}, {"Text4", "\r"}, {"Text6", "5"}, {"Text7", "abc"}, {"Text8", ""}}},
      {"fitting-mark", {{"Text1", "\r"}, {"Text2", "\r"}, {"Text7", "abc"}, {"Text8", "1"}}},
  };
  for (const auto& [slug, sets] : cases) {
    SCOPED_TRACE(slug);
    auto changed = DrawFigure(slug, sets);
    ASSERT_TRUE(changed.outcome.drawn);
    EXPECT_EQ(changed.calls, DrawFigure(slug).calls);
  }
}

TEST(SymbolsDialog, OptionsWriteTheirStateAndSendNothing) {
  RecordingLink link;
  DrawingDialog dialog(*FindDialog("frmK1"), link);
  const FieldTexts& fields = dialog.fields();
  EXPECT_EQ(fields.Get("Text5"), "50");
  EXPECT_EQ(fields.Get("Text6"), "4");
  dialog.ClickOption(0, 3);  // "1/30"
  dialog.ClickOption(1, 0);  // "10mm"
  dialog.ClickOption(2, 2);  // base point at the right
  dialog.ClickOption(3, 1);  // "指定画層"
  EXPECT_EQ(fields.Get("Text5"), "30");
  EXPECT_EQ(fields.Get("Text6"), "5");
  EXPECT_EQ(fields.Get("Text7"), "-1");
  EXPECT_EQ(fields.Get("Text8"), "0");
  EXPECT_EQ(fields.Get("Text9"), "1");
  EXPECT_EQ(link.calls(), std::vector<LinkCall>{Call(LinkOp::FindCad)});
}

}  // namespace
}  // namespace kobaru::test
