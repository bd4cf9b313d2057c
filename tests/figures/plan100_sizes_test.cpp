// The window and door symbols at 1/100 drawn at odd sizes, turned, and from loosely typed
// fields: every drawing text after the snaps are switched off, rotation included.
#include <gtest/gtest.h>

#include "support/figure_calls.h"

namespace kobaru::test {
namespace {

std::vector<std::string> DrawingTexts(const std::vector<LinkCall>& calls) {
  std::vector<std::string> texts;
  for (const LinkCall& call : calls) {
    if ((call.op == LinkOp::SendCommand || call.op == LinkOp::SendCommandWait) && call.args[0].rfind("-OSNAP", 0) != 0)
      texts.push_back(call.args[0]);
  }
  return texts;
}

struct Case {
  std::string slug;
  Sets sets;
  std::vector<std::string> texts;
};

TEST(Plan100Sizes, OddSizesHalvesAnglesAndLenientReads) {
  const Case cases[] = {
      {"sliding-window-plan",
       {{"Text1", "1801"}, {"Text2", "185"}},
       {"UCS Z 0 ", "LINE @0,0 @0,-185   ", "@1801,185 @0,-185  ", "LINE @-1801,185 @1801,0   @0,-185 @-1801,0  ",
        "LINE @0,112.5 @950.5,0   @-100,-40 @950.5,0  ", "LINE @-900.5,235 @0,-430  _UCS W "}},
      // A unit after the width is ignored by the lenient read.
      {"sliding-window-plan",
       {{"Text1", "2400mm"}, {"Text3", "-90"}},
       {"UCS Z -90 ", "LINE @0,0 @0,-180   ", "@2400,180 @0,-180  ", "LINE @-2400,180 @2400,0   @0,-180 @-2400,0  ",
        "LINE @0,110 @1250,0   @-100,-40 @1250,0  ", "LINE @-1200,230 @0,-420  _UCS W "}},
      {"casement-window-plan",
       {{"Text1", "1201"}, {"Text2", "185"}, {"Text4", "1"}},
       {"UCS Z 0 ", "LINE @0,0 @0,-185  ", "LINE @1201,185 @0,-185  ", "LINE @-1201,185 @1201,0   @0,-185 @-1201,0  ",
        "LINE @0,92.5 @1201,0  ", "LINE @-600.5,215 @0,-430  ",
        "LINE @600.5,307.5 @0,1201  ARC @0,0 E @-1201,-1201 R 1201 _UCS W "}},
      {"pivot-window-plan",
       {{"Text1", "1201"}, {"Text2", "185"}},
       {"UCS Z 0 ", "LINE @0,0 @0,-185  ", "LINE @1201,185 @0,-185  ", "LINE @-1201,185 @1201,0   @0,-185 @-1201,0  ",
        "LINE @0,92.5 @1201,0  ",
        "LINE @-600.5,-693 @0,1386  ARC @0,0 E @-600.5,-600.5 R 600.5  ARC @600.5,-785.5 E @600.5,600.5 R 600.5 _UCS "
        "W "}},
      {"pivot-window-plan",
       {{"Text1", "901"}, {"Text3", "30"}, {"Text4", "1"}},
       {"UCS Z 30 ", "LINE @0,0 @0,-180  ", "LINE @901,180 @0,-180  ", "LINE @-901,180 @901,0   @0,-180 @-901,0  ",
        "LINE @0,90 @901,0  ",
        "LINE @-450.5,-540.5 @0,1081  ARC @450.5,-450.5 E @-450.5,450.5 R 450.5  ARC @-450.5,-630.5 E @450.5,-450.5 "
        "R 450.5 _UCS W "}},
      {"double-casement-window-plan",
       {{"Text1", "1201"}},
       {"UCS Z 0 ", "LINE @0,0 @0,-180  ", "LINE @1201,180 @0,-180  ", "LINE @-1201,180 @1201,0   @0,-180 @-1201,0  ",
        "LINE @0,90 @1201,0  ", "LINE @-600.5,210 @0,-420  ",
        "LINE @-600.5,300 @0,600.5  LINE @1201,0 @0,-600.5  ARC @-600.5,0 E @-600.5,600.5 R 600.5 "
        "ARC @1201,0 E @-600.5,-600.5 R 600.5 _UCS W "}},
      // An empty width reads as 0 here, where nothing reads it strictly; the figure is still sent.
      {"double-casement-window-plan",
       {{"Text1", ""}},
       {"UCS Z 0 ", "LINE @0,0 @0,-180  ", "LINE @0,180 @0,-180  ", "LINE @0,180 @0,0   @0,-180 @0,0  ",
        "LINE @0,90 @0,0  ", "LINE @0,210 @0,-420  ",
        "LINE @0,300 @0,0  LINE @0,0 @0,0  ARC @0,0 E @0,0 R 0 ARC @0,0 E @0,0 R 0 _UCS W "}},
      // D = 200: the leaf's foot lies 10 inside the wall face (the centre line ends at 60 - 2D).
      {"swing-door-plan",
       {{"Text2", "200"}, {"Text3", "45"}},
       {"UCS Z 45 ", "LINE @0,0 @0,-200  ", "LINE @800,200 @0,-200  ", "LINE @-400,320 @0,-460  ",
        "LINE @-400,330 @0,800  ARC @800,-800 E @-800,800 R 800 _UCS W "}},
      // D = 150, right hinge: the foot lies 15 outside the face; the arc starts at the leaf's tip.
      {"swing-door-plan",
       {{"Text1", "805"}, {"Text2", "150"}, {"Text4", "1"}},
       {"UCS Z 0 ", "LINE @0,0 @0,-150  ", "LINE @805,150 @0,-150  ", "LINE @-402.5,270 @0,-360  ",
        "LINE @402.5,255 @0,805  ARC @0,0 E @-805,-805 R 805 _UCS W "}},
      {"double-swing-door-plan",
       {{"Text1", "1205"}, {"Text3", "90"}},
       {"UCS Z 90 ", "LINE @0,0 @0,-180  ", "LINE @1205,180 @0,-180  ", "LINE @-602.5,300 @0,-420  ",
        "LINE @-602.5,300 @0,602.5  LINE @1205,0 @0,-602.5  ARC @-602.5,0 E @-602.5,602.5 R 602.5 "
        "ARC @1205,0 E @-602.5,-602.5 R 602.5 _UCS W "}},
      // The width with a unit, which the single swing door refuses, is drawn as 800 here.
      {"double-swing-door-plan",
       {{"Text1", "800mm"}},
       {"UCS Z 0 ", "LINE @0,0 @0,-180  ", "LINE @800,180 @0,-180  ", "LINE @-400,300 @0,-420  ",
        "LINE @-400,300 @0,400  LINE @800,0 @0,-400  ARC @-400,0 E @-400,400 R 400 ARC @800,0 E @-400,-400 R 400 "
        "_UCS W "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slug + " " + c.sets.front().first + "=" + c.sets.front().second);
    auto result = DrawFigure(c.slug, c.sets);
    ASSERT_TRUE(result.outcome.drawn);
    EXPECT_EQ(DrawingTexts(result.calls), c.texts);
  }
}

}  // namespace
}  // namespace kobaru::test
