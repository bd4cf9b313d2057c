/*
 * Checks the calls DrawFigure sends for the fitting-mark figure: the mark's layer, two TEXT
 * commands, a LINE and a CIRCLE. The expected sizes follow the scale in Text5 and the field Text6.
 * The texts in Text3 and Text4 go into the commands unchanged, including empty text and spaces.
 */
#include <gtest/gtest.h>

#include "support/figure_calls.h"

namespace kobaru::test {
namespace {

std::vector<LinkCall> FittingMarkCalls(const std::string& choice, const std::string& symbol, const std::string& number,
                                       const std::string& diameter, const std::string& circle) {
  // The circle is the one call sent through CmdWait; the three before it go through plain Cmd.
  return {Activate(),    SnapsOff(),  BasePoint(),   LayerFor(choice, LayerKey::LayerKeyPlanMark),
          Cmd(symbol),   Cmd(number), Cmd(diameter), CmdWait(circle),
          SnapsRestore()};
}

TEST(FittingMark, DefaultsOnEitherLayerChoice) {
  for (std::string choice : {"0", "1"}) {
    SCOPED_TRACE("LayerChoice " + choice);
    auto result = DrawFigure("fitting-mark", {{"Text9", choice}});
    ASSERT_TRUE(result.outcome.drawn);
    EXPECT_EQ(result.calls, FittingMarkCalls(choice, "TEXT J M @0,100 125 0 AW\r", "TEXT J M @0,-200 125 0 1\r",
                                             "LINE @-200,100 @400,0  ", "CIRCLE @-200,0 200 "));
  }
}

TEST(FittingMark, ScalesDiametersAndTexts) {
  struct Case {
    Sets sets;
    std::vector<std::string> texts;  // symbol, number, diameter, circle
  };
  // The circle radius is Text5 × Text6: the defaults give 50 × 4 = 200, then 100 × 5 = 500 and 30
  // × 4 = 120. The symbol sits half a radius up, the number one radius down, and the text height
  // is 2.5 × Text5.
  const Case cases[] = {
      {{{"Text5", "100"}, {"Text6", "5"}},
       {"TEXT J M @0,250 250 0 AW\r", "TEXT J M @0,-500 250 0 1\r", "LINE @-500,250 @1000,0  ", "CIRCLE @-500,0 500 "}},
      {{{"Text5", "30"}},
       {"TEXT J M @0,60 75 0 AW\r", "TEXT J M @0,-120 75 0 1\r", "LINE @-120,60 @240,0  ", "CIRCLE @-120,0 120 "}},
      // The text height follows the scale only.
      {{{"Text6", "5"}},
       {"TEXT J M @0,125 125 0 AW\r", "TEXT J M @0,-250 125 0 1\r", "LINE @-250,125 @500,0  ", "CIRCLE @-250,0 250 "}},
      {{{"Text3", ""}, {"Text4", ""}},
       {"TEXT J M @0,100 125 0 \r", "TEXT J M @0,-200 125 0 \r", "LINE @-200,100 @400,0  ", "CIRCLE @-200,0 200 "}},
      {{{"Text3", "S D"}, {"Text4", " 12 "}},
       {"TEXT J M @0,100 125 0 S D\r", "TEXT J M @0,-200 125 0  12 \r", "LINE @-200,100 @400,0  ",
        "CIRCLE @-200,0 200 "}},
  };
  for (const Case& c : cases) {
    auto result = DrawFigure("fitting-mark", c.sets);
    ASSERT_TRUE(result.outcome.drawn);
    EXPECT_EQ(result.calls, FittingMarkCalls("0", c.texts[0], c.texts[1], c.texts[2], c.texts[3]));
  }
}

}  // namespace
}  // namespace kobaru::test
