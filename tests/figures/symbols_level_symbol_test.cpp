/*
 * Checks what the level-symbol figure sends over its link: DrawFigure runs the figure with the
 * given field texts, and each test compares the recorded calls with the fixed sequence
 * LevelSymbolCalls builds around one expected script.
 */
#include <gtest/gtest.h>

#include "support/figure_calls.h"

namespace kobaru::test {
namespace {

// Only the layer call follows the layer choice, and the closing CmdWait turns the listed object
// snaps on again after SnapsOff.
std::vector<LinkCall> LevelSymbolCalls(const std::string& choice, const std::string& script) {
  return {Activate(),
          SnapsOff(),
          BasePoint(),
          LayerFor(choice, LayerKey::LayerLevelMark),
          WriteScript(script),
          RunScript(),
          CmdWait("-OSNAP END,MID,INT,CEN,NOD,INS,PER ")};
}

TEST(LevelSymbol, DefaultsOnEitherLayerChoice) {
  // Both layer choices give the same script and differ only in the LayerFor call, which is why the
  // choice is passed on.
  for (std::string choice : {"0", "1"}) {
    SCOPED_TRACE("LayerChoice " + choice);
    auto result = DrawFigure("level-symbol", {{"Text9", choice}});
    ASSERT_TRUE(result.outcome.drawn);
    EXPECT_EQ(result.calls, LevelSymbolCalls(choice,
                                             "LINE @0,0 @-75,129.9038105   @0,0 @150,0   @0,0 @-75,-129.9038105  "
                                             "TEXT J ML @75,129.9038105 125 0  1FL\r"));
  }
}

TEST(LevelSymbol, ScalesAndLevelTexts) {
  struct Case {
    Sets sets;
    std::string script;
  };
  // Every length follows Text5 linearly: 100 gives a 300 base and a 250 text height, 30 gives 90
  // and 75, and 10 gives 30 and 25.
  const Case cases[] = {
      {{{"Text5", "100"}},
       "LINE @0,0 @-150,259.807621   @0,0 @300,0   @0,0 @-150,-259.807621  TEXT J ML @150,259.807621 250 0  1FL\r"},
      // The height is the eight-decimal constant times 30, rounded to 15 digits.
      {{{"Text5", "30"}},
       "LINE @0,0 @-45,77.9422863   @0,0 @90,0   @0,0 @-45,-77.9422863  TEXT J ML @45,77.9422863 75 0  1FL\r"},
      {{{"Text5", "10"}, {"Text2", "GL +1 500"}},
       "LINE @0,0 @-15,25.9807621   @0,0 @30,0   @0,0 @-15,-25.9807621  TEXT J ML @15,25.9807621 25 0  GL +1 500\r"},
      // An empty level text still ends the TEXT input: the string is the single space.
      {{{"Text2", ""}},
       "LINE @0,0 @-75,129.9038105   @0,0 @150,0   @0,0 @-75,-129.9038105  TEXT J ML @75,129.9038105 125 0  \r"},
  };
  for (const Case& c : cases) {
    auto result = DrawFigure("level-symbol", c.sets);
    ASSERT_TRUE(result.outcome.drawn);
    // None of these cases sets Text9, so the layer call expected is the one for choice "0".
    EXPECT_EQ(result.calls, LevelSymbolCalls("0", c.script));
  }
}

}  // namespace
}  // namespace kobaru::test
