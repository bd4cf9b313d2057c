// Reading the exchange file: Jw_cad's header as it writes it, the entities and state lines
// either side writes, and what makes a text no exchange file.
#include <gtest/gtest.h>

#include "cad/shape_match.h"
#include "jw_files.h"
#include "jwcad/exchange_file.h"
#include "jwcad/exchange_writer.h"

namespace kobaru::jw {
namespace {

struct HeaderCase {
  const char* fixture;
  int group;
  int layer;
  double scale;
  std::optional<cad::Point> hp1;
};

TEST(ExchangeFile, ReadsTheHeaderJwCadWrites) {
  const HeaderCase cases[] = {
      {"group1-100-hp1.txt", 1, 4, 100, cad::Point{1000, 1000}},
      {"group2-50.txt", 2, 0, 50, std::nullopt},
      {"groupA-200-down.txt", 10, 15, 200, cad::Point{0, -350.5}},
  };
  for (const HeaderCase& c : cases) {
    SCOPED_TRACE(c.fixture);
    const ExchangeFile file = test::ReadAnswer(test::ExchangeFixture(c.fixture));
    EXPECT_TRUE(file.pending);
    ASSERT_TRUE(file.scales.has_value());
    EXPECT_EQ(file.group, c.group);
    EXPECT_EQ(file.layer, c.layer);
    EXPECT_EQ(file.ScaleOf(*file.group), c.scale);
    EXPECT_EQ(file.points.count(1) == 1, c.hp1.has_value());
    if (c.hp1) {
      EXPECT_EQ(file.points.at(1), *c.hp1);
    }
    EXPECT_TRUE(file.entities.empty());
    EXPECT_TRUE(file.skippedLines.empty());
  }
}

// Entities after their state lines: pens, text sizes in paper millimetres turned into real size
// by the group's scale, base points, arcs from their tilt, and the layer state lines of #gn that
// change nothing.
TEST(ExchangeFile, ReadsEntitiesWithTheStateBeforeThem) {
  const std::string text =
      "hq\nhs 1 100 50 1 1 1 1 1 1 1 1 1 1 1 1 1\nlg2\nly3\n#\n"
      "lc8\nlt5\n0 0 1000 -500.25\n"
      "ci 10 20 300\n"
      "ci 10 20 300 80 170 1 20\n"
      "cn0 2.5 2.5 0 4\ncc4\nch 5 6 0 100 \"窓 \"A\"\n"
      "cn2\nch 7 8 -1 0 \"X\n"
      "lg1\nly0\nlc1\n1 2 3 4\n"
      "lg2 11\nlyn建具\npt 1 1\n";
  auto read = ReadExchangeText(text);
  ASSERT_TRUE(std::holds_alternative<ExchangeFile>(read));
  const ExchangeFile& file = std::get<ExchangeFile>(read);
  const std::vector<cad::Shape> expected = {
      cad::Line{{0, 0}, {1000, -500.25}},
      cad::Circle{{10, 20}, 300},
      cad::Arc{{10, 20}, 300, 100, 190},
      cad::Text{{5, 6}, {5, 6}, 125, 90, cad::TextAlign::MiddleCenter, "窓 \"A\""},
      cad::Text{{7, 8}, {7, 8}, 125, 180, cad::TextAlign::MiddleCenter, "X"},
      cad::Line{{1, 2}, {3, 4}},
  };
  std::vector<cad::Shape> shapes;
  for (const ExchangeEntity& entity : file.entities) shapes.push_back(entity.shape);
  EXPECT_TRUE(cad::test::SameShapes(shapes, expected));
  ASSERT_EQ(file.entities.size(), 6u);
  EXPECT_EQ(file.entities[0].pen, (JwPen{8, 5}));
  EXPECT_EQ(file.entities[3].pen.color, 4);  // a text's colour is its size's pen
  EXPECT_EQ(file.entities[4].pen.color, 1);  // text kind 2: pen 1
  EXPECT_EQ(file.entities[5].group, 1);
  EXPECT_EQ(file.entities[5].pen, (JwPen{1, 5}));
  EXPECT_EQ(file.group, 2);
  EXPECT_EQ(file.layerNames.at({1, 0}), "建具");
  EXPECT_EQ(file.skippedLines, std::vector<int>{22});
}

// Header items, fonts, line widths and layer-group names are passed over; entities the reader
// does not draw, and lines it cannot tell, are noted by their numbers.
TEST(ExchangeFile, NotesTheEntitiesItDoesNotDraw) {
  const std::string text =
      "hq\nhk 1\nhcw 1 2 3 4 5 6 7 8 9 10\nfile=x.jww\nlw2\ncn\"ＭＳ ゴシック\nlgn 名前\n"
      "pt 1 2\nlc\ncx 1\n1 2 3\nlgZ\nhzs 1\n#note\n  bs 1\nly\n";
  auto read = ReadExchangeText(text);
  ASSERT_TRUE(std::holds_alternative<ExchangeFile>(read));
  const ExchangeFile& file = std::get<ExchangeFile>(read);
  EXPECT_TRUE(file.entities.empty());
  EXPECT_EQ(file.skippedLines, (std::vector<int>{8, 9, 10, 11, 12, 15, 16}));
}

struct ProblemCase {
  const char* text;
  int line;
  const char* english;
};

TEST(ExchangeFile, NamesTheLineThatIsNoExchangeItem) {
  const ProblemCase cases[] = {
      {"hq\nhs 1 100\n", 2, "hs: the scales of the 16 layer groups are not 16 numbers"},
      {"hq\nhs 1 100 50 0 1 1 1 1 1 1 1 1 1 1 1 1\n", 2, "hs: the scale of layer group 3 is not above 0"},
      {"hq\r\n#\r\nhp2 5\r\n", 3, "hp2: not a point (hpN X Y, N from 1 to 99)"},
      {"ci 1 2 -3\n", 1, "ci: not X Y R or X Y R START END FLATNESS TILT with R above 0"},
      {"cc9\n", 1, "cc9: the text base point is not 0 to 8"},
      {"cn0 2 0 0 1\n", 1, "cn0: not WIDTH HEIGHT SPACING PEN with a height above 0 and a pen of 0 to 9999"},
      {"cn0 2 3 0 3333333333\n", 1, "cn0: not WIDTH HEIGHT SPACING PEN with a height above 0 and a pen of 0 to 9999"},
      {"hcc 1 2 3 4 5 6 7 8 9 1e300\n", 1, "hcc: the pen of text kind 10 is not 0 to 9999"},
      {"ch 1 2 3 \"A\n", 1, "ch: not X Y DX DY \"TEXT"},
      {"lcX\n", 1, "lcX: not a pen number"},
      {"hch 2 2.5 3 4 5 0 7 8 9 10\n", 1, "hch: the height of text kind 6 is not above 0"},
      {"hs 1e300 1e300 1e300 1e300 1e300 1e300 1e300 1e300 1e300 1e300 1e300 1e300 1e300 1e300 1e300 1e300\n"
       "cn0 1e10 1e10 0 1\nch 0 0 1 0 \"A\n",
       3, "ch: the text's height at its layer group's scale is out of range"},
  };
  for (const ProblemCase& c : cases) {
    SCOPED_TRACE(c.text);
    auto read = ReadExchangeText(c.text);
    ASSERT_TRUE(std::holds_alternative<ExchangeProblem>(read));
    EXPECT_EQ(std::get<ExchangeProblem>(read).line, c.line);
    EXPECT_EQ(std::get<ExchangeProblem>(read).english, c.english);
  }
}

// A refusal always reaches Jw_cad as one line of code page 932.
TEST(ExchangeFile, ARefusalIsOneLineJwCadCanShow) {
  EXPECT_EQ(RefusalBytes("幅\n𠮷\x1b A"), std::string("he\x95\x9D U+20BB7  A\r\n"));
}

}  // namespace
}  // namespace kobaru::jw
