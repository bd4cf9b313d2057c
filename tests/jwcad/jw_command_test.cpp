// `kobaru jw` and `kobaru jw-read`: every figure sent through an exchange file at the scales of
// two layer groups and read back equal to its DXF; the answer's form; refusals as `he` lines.
#include <gtest/gtest.h>

#include <set>

#include "cad/cad_geometry.h"
#include "cad/shape_match.h"
#include "core/number_text.h"
#include "export/dxf_read.h"
#include "figures/registry.h"
#include "jw_files.h"
#include "jwcad/exchange_writer.h"

namespace kobaru {
namespace {

using test::RunJw;

// Justifications compared as the base points Jw_cad has; a second point is no part of them.
std::vector<cad::Shape> AsJwCadHasThem(std::vector<cad::Shape> shapes) {
  for (cad::Shape& shape : shapes) {
    if (auto* text = std::get_if<cad::Text>(&shape)) {
      text->align = jw::AlignOfBasePoint(jw::BasePointOf(text->align));
      text->second = {};
    }
  }
  return shapes;
}

std::vector<cad::Shape> DxfShapes(const std::string& dxf) {
  std::vector<cad::Shape> shapes;
  for (const auto& drawn : test::ReadDxf(dxf, false).entities) shapes.push_back(drawn.shape);
  return AsJwCadHasThem(shapes);
}

struct ScaleCase {
  const char* fixture;
  std::optional<cad::Point> hp1;
};

// Each figure at 1/100 (group 1, turned towards hp1) and at 1/50 (group 2, upright): the answer
// read back by jw-read is the figure's own DXF, entity for entity, texts at their real size.
TEST(JwCommand, EveryFigureReadsBackAsItsDxf) {
  const ScaleCase cases[] = {{"group1-100-hp1.txt", cad::Point{1000, 1000}}, {"group2-50.txt", std::nullopt}};
  test::ScratchFolder folder("jw-dxf");
  for (const FigureRef& figure : AllFigures()) {
    for (const ScaleCase& c : cases) {
      const std::string slug = figure.figure().slug;
      SCOPED_TRACE(slug + " " + c.fixture);
      const test::JwRun run = RunJw(c.fixture, {slug});
      ASSERT_EQ(run.status, 0) << run.err;
      const std::string answer = folder.File(slug + ".txt");
      { std::ofstream(platform::PathFromUtf8(answer), std::ios::binary) << run.bytes; }
      const test::CliRun read = test::Kobaru({"jw-read", answer, "--format", "dxf"});
      ASSERT_EQ(read.status, 0) << read.err;

      std::vector<std::string> draw = {"draw", slug, "--format", "dxf"};
      const std::string angle = AngleControl(*figure.dialog);
      if (c.hp1 && !angle.empty()) {
        draw.push_back("--set");
        draw.push_back(angle + "=" + NumberText(cad::DirectionDegrees({}, *c.hp1)));
      }
      const test::CliRun drawn = test::Kobaru(draw);
      ASSERT_EQ(drawn.status, 0) << drawn.err;
      EXPECT_TRUE(cad::test::SameShapes(DxfShapes(read.out), DxfShapes(drawn.out)));
    }
  }
}

bool HasLine(const std::string& text, const std::string& line) {
  return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

// The answer's whole form for one small figure: comments, pens, CRLF, no pending mark; the text
// sizes in paper millimetres for the group's scale.
TEST(JwCommand, AnswersWithTheFiguresEntitiesAndTheirState) {
  const test::JwRun run = RunJw("group2-50.txt", {"level-symbol", "--set", "Text2=窓ー１"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string text = platform::FromCodePage932(run.bytes);
  EXPECT_EQ(text.find("hq"), std::string::npos);
  std::string lf = run.bytes;
  std::size_t crlf = 0;
  for (std::size_t i = 0; i < lf.size(); ++i) {
    if (lf[i] == '\n') {
      ASSERT_GT(i, 0u);
      EXPECT_EQ(lf[i - 1], '\r') << "line end without CR at byte " << i;
      ++crlf;
    }
  }
  EXPECT_GT(crlf, 3u);
  // The text in code page 932 bytes, after its quote.
  EXPECT_NE(run.bytes.find(std::string(" \x91\x8B\x81\x5B\x82\x50\r\n")), std::string::npos);
  std::string unix;
  for (char c : text)
    if (c != '\r') unix += c;
  EXPECT_EQ(unix.substr(0, unix.find('\n') + 1), "#Kobaru level-symbol 建築記号 レベル記号\n");
  EXPECT_TRUE(HasLine(unix, "#hs 100 100 50 100 100 100 100 100 100 100 100 100 100 100 100 100"));
  EXPECT_TRUE(HasLine(unix, "#lg2"));
  EXPECT_EQ(unix.find("\nly"), std::string::npos);     // everything on the current layer
  EXPECT_EQ(unix.find("\nlg2\n"), std::string::npos);  // the group is not chosen again

  const jw::ExchangeFile answer = test::ReadAnswer(run.bytes);
  const test::CliRun drawn = test::Kobaru({"draw", "level-symbol", "--set", "Text2=窓ー１", "--format", "dxf"});
  const auto expected = DxfShapes(drawn.out);
  std::size_t texts = 0;
  for (const auto& entity : answer.entities) {
    if (const auto* t = std::get_if<cad::Text>(&entity.shape)) {
      ++texts;
      EXPECT_TRUE(HasLine(unix, "cn0 " + NumberText(t->height / 50) + " " + NumberText(t->height / 50) + " 0 " +
                                    std::to_string(entity.pen.color)));
    }
  }
  EXPECT_GT(texts, 0u);
  EXPECT_EQ(answer.entities.size(), expected.size());
}

// With --jw-layers (and the figure on its own layers, 指定画層) each of Kobaru's layers goes on a layer of the current
// group named after it, and the current layer is chosen again at the end.
TEST(JwCommand, SpreadsTheFigureOverNamedLayersWhenAsked) {
  const test::JwRun run = RunJw("group1-100-hp1.txt", {"--jw-layers", "swing-door-plan", "--set", "Text5=1"});
  ASSERT_EQ(run.status, 0) << run.err;
  const jw::ExchangeFile answer = test::ReadAnswer(run.bytes);
  std::set<int> layers;
  for (const auto& entity : answer.entities) layers.insert(entity.layer);
  EXPECT_GT(layers.size(), 1u);
  for (int layer : layers) EXPECT_EQ(answer.layerNames.count({1, layer}), 1u) << layer;
  std::string text = platform::FromCodePage932(run.bytes);
  EXPECT_EQ(text.substr(text.size() - 5), "ly4\r\n");
}

struct RefusalCase {
  const char* name;
  const char* fixture;
  std::vector<std::string> words;
  int status;
  const char* he;  // the whole answer's line, UTF-8
};

// Every refusal reaches Jw_cad as the file's one `he` line, and the pending mark is gone.
TEST(JwCommand, RefusalsAnswerWithOneErrorLine) {
  const RefusalCase cases[] = {
      {"a dimension that is no number",
       "group1-100-hp1.txt",
       {"swing-door-plan", "/Text1:12a"},
       3,
       "he1/100 片開き扉: 「Ｗ：有効幅」(Text1) "
       "の「12a」は数値として読めません。数値を入力してください。何も作図していません"},
      {"a text Shift-JIS lacks",
       "group2-50.txt",
       {"level-symbol", "--set", "Text2=𠮷"},
       3,
       "he建築記号 レベル記号: 「ﾚﾍﾞﾙを記入」(Text2) の文字 U+20BB7 は Jw_cad "
       "の文字コード（シフトJIS）で書けません。何も作図していません"},
      {"an unknown figure",
       "group2-50.txt",
       {"no-such-figure"},
       2,
       "he図形「no-such-figure」はありません（kobaru figures で一覧）"},
      {"an unknown control", "group2-50.txt", {"fix-window-plan", "/Text99:1"}, 2, nullptr},
      {"the direction on the base point",
       "hp1-origin.txt",
       {"swing-door-plan"},
       3,
       "hehp1: 向きの点が基準点と同じです。基準点と別の点を指示してください"},
      {"no scales",
       "no-scales.txt",
       {"fix-window-plan"},
       3,
       "heJWC_TEMP.TXT に縮尺の行（hs）がありません。外部変形の BAT から実行してください"},
      {"a point that is no point",
       "bad-point.txt",
       {"fix-window-plan"},
       3,
       "heJWC_TEMP.TXT 3 行目: hp1: 指示点の形（hpN X Y、N は 1～99）ではありません"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    const test::JwRun run = RunJw(c.fixture, c.words);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_FALSE(run.err.empty());
    const std::string text = platform::FromCodePage932(run.bytes);
    ASSERT_EQ(text.rfind("he", 0), 0u) << text;
    EXPECT_EQ(text.find('\n'), text.size() - 1);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    if (c.he != nullptr) {
      EXPECT_EQ(text, std::string(c.he) + "\r\n");
    }
  }
}

// A file without the pending mark is no exchange file Jw_cad waits for: refused, left untouched.
TEST(JwCommand, LeavesAFileThatIsNoExchangeFileAsItWas) {
  const test::JwRun run = RunJw("not-exchange.txt", {"fix-window-plan"});
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.bytes, test::ExchangeFixture("not-exchange.txt"));
  EXPECT_NE(run.err.find("no exchange file"), std::string::npos) << run.err;
}

// The figures that turn take the direction of hp1 (straight down: 270°); the others ignore it.
TEST(JwCommand, TurnsTowardsTheSecondPoint) {
  const test::JwRun down = RunJw("groupA-200-down.txt", {"swing-door-plan"});
  const test::JwRun upright = RunJw("group2-50.txt", {"swing-door-plan", "--set", "Text3=270"});
  ASSERT_EQ(down.status, 0) << down.err;
  std::vector<cad::Shape> a, b;
  for (const auto& e : test::ReadAnswer(down.bytes).entities) a.push_back(e.shape);
  for (const auto& e : test::ReadAnswer(upright.bytes).entities) b.push_back(e.shape);
  // Texts differ in real size between the groups' scales; the lines and arcs do not.
  std::erase_if(a, [](const cad::Shape& s) { return std::holds_alternative<cad::Text>(s); });
  std::erase_if(b, [](const cad::Shape& s) { return std::holds_alternative<cad::Text>(s); });
  EXPECT_TRUE(cad::test::SameShapes(a, b));
}

}  // namespace
}  // namespace kobaru
