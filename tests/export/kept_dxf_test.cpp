// A plan from another CAD (tests/export/fixtures/foreign_plan.dxf, made by ezdxf with an entity
// of every kind a plan holds): opened, everything shown that can be; saved over itself, nothing
// lost: every object comes back with its handle, layer and values, and what the sheet drew or
// erased meanwhile is written or left out around them.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "cad/drawing_history.h"
#include "export/dxf_objects.h"
#include "export/dxf_read.h"
#include "export/dxf_reader.h"
#include "export/dxf_reader_mtext.h"
#include "export/dxf_reader_shapes.h"
#include "export/dxf_writer.h"
#include "export/ezdxf_audit.h"

namespace kobaru {
namespace {

using test::ForeignPlan;
using test::Objects;
using test::ObjectsOf;
using test::ReadText;

// The type of the file's piece an entity came from ("LWPOLYLINE").
std::string SourceType(const cad::Drawing& drawing, const cad::Entity& entity) {
  const cad::KeptPiece& piece = drawing.kept()->pieces.at(entity.source - 1);
  std::istringstream lines(drawing.kept()->text.substr(piece.begin, 200));
  std::string code, type;
  std::getline(lines, code);
  std::getline(lines, type);
  return type;
}

TEST(KeptDxf, AForeignPlanOpenedAndSavedIsTheSameFile) {
  const std::string original = ForeignPlan();
  ASSERT_FALSE(original.empty());
  const DxfReadResult read = ReadDxf(original);
  ASSERT_TRUE(read.drawing) << read.error;
  EXPECT_TRUE(read.keptWhole);
  EXPECT_EQ(read.notKeptWhy, "");
  ASSERT_TRUE(read.drawing->kept());
  // The sheet's Save writes DxfText in the file's version, with figures as blocks or loose.
  EXPECT_EQ(DxfText(*read.drawing, read.version, false), original);
  EXPECT_EQ(DxfText(*read.drawing, read.version, true), original);
}

TEST(KeptDxf, EveryKindThatHasAShapeIsShown) {
  const DxfReadResult read = ReadDxf(ForeignPlan());
  ASSERT_TRUE(read.drawing) << read.error;
  std::map<std::string, std::size_t> shown;
  for (const cad::Entity& entity : read.drawing->entities()) {
    ASSERT_NE(entity.source, 0u);
    ++shown[SourceType(*read.drawing, entity)];
  }
  // Each kind by the lines, arcs, circles and texts it shows: polylines by segment, an ellipse
  // and a spline by chords, the dimension by its block's lines, arrows and text, the INSERT by
  // the door block's line and arc and its two attributes.
  for (const char* kind : {"LINE", "CIRCLE", "ARC", "LWPOLYLINE", "POLYLINE", "TEXT", "MTEXT", "HATCH", "DIMENSION",
                           "ELLIPSE", "SPLINE", "POINT", "SOLID", "3DFACE", "INSERT", "LEADER"})
    EXPECT_GT(shown[kind], 0u) << kind;
  EXPECT_EQ(shown["LINE"], 2u);
  EXPECT_EQ(shown["LWPOLYLINE"], 3u + 4u);
  EXPECT_EQ(shown["POLYLINE"], 2u + 2u);
  EXPECT_EQ(shown["INSERT"], 4u);
  EXPECT_EQ(shown["SOLID"], 4u);
  EXPECT_EQ(shown["XLINE"], 0u);
  EXPECT_EQ(shown["RAY"], 0u);
  // Filled: the wide polyline segment, the solid hatch and the dimension's two arrowheads (wide
  // polylines of the blocks it inserts).
  ASSERT_EQ(read.drawing->fills().size(), 4u);
  EXPECT_EQ(read.drawing->LayerOf({read.drawing->fills()[1].layer, cad::Line{}}).name, "ハッチ");
  // The multiline text by its lines, codes removed, wrapped at its width of 2000.
  std::vector<std::string> mtext;
  for (const cad::Entity& entity : read.drawing->entities()) {
    if (SourceType(*read.drawing, entity) == "MTEXT") mtext.push_back(std::get<cad::Text>(entity.shape).value);
  }
  // (Full-width characters 250 wide at the height of 200, others 140.)
  EXPECT_EQ(mtext, (std::vector<std::string>{"寝室", "収納 W=900 1/2", "床:", "フローリング張り", "12mm"}));
  // Counted where they stand, the dimension's block's arrowheads, text and points too.
  EXPECT_EQ(read.skipped, (std::vector<std::string>{
                              "3DFACE 1 個（表示のみ。図面シートでは編集できない図形）",
                              "DIMENSION 1 個（表示のみ。図面シートでは編集できない図形）",
                              "ELLIPSE 1 個（表示のみ。図面シートでは編集できない図形）",
                              "HATCH 2 個（表示のみ。図面シートでは編集できない図形）",
                              "LEADER 1 個（表示のみ。図面シートでは編集できない図形）",
                              "LWPOLYLINE 4 個（表示のみ。図面シートでは編集できない図形）",
                              "MTEXT 2 個（表示のみ。図面シートでは編集できない図形）",
                              "POINT 4 個（表示のみ。図面シートでは編集できない図形）",
                              "POLYLINE 2 個（表示のみ。図面シートでは編集できない図形）",
                              "RAY 1 個（この図面シートでは扱えない図形）",
                              "SOLID 1 個（表示のみ。図面シートでは編集できない図形）",
                              "SPLINE 1 個（表示のみ。図面シートでは編集できない図形）",
                              "XLINE 1 個（この図面シートでは扱えない図形）",
                          }));
}

// Work on the opened plan: a line and an ellipse erased, a wall layer's colour changed, a line
// and a text drawn on a new layer. Every other object of the file comes back as it was.
TEST(KeptDxf, AnEditedPlanKeepsEveryObjectLeftAlone) {
  const std::string original = ForeignPlan();
  DxfReadResult read = ReadDxf(original);
  ASSERT_TRUE(read.drawing) << read.error;
  cad::Drawing& drawing = *read.drawing;
  std::vector<std::size_t> erased;
  for (std::size_t i = 0; i < drawing.entities().size(); ++i) {
    const std::string type = SourceType(drawing, drawing.entities()[i]);
    if (type == "ELLIPSE" || (type == "LINE" && drawing.LayerOf(drawing.entities()[i]).name == "壁" &&
                              std::get<cad::Line>(drawing.entities()[i].shape).end.y == 4000))
      erased.push_back(i);
  }
  ASSERT_GT(erased.size(), 2u);
  cad::DrawingHistory history(drawing);
  ASSERT_TRUE(history.Erase(erased, "削除"));
  drawing.layer(drawing.LayerIndex("壁")).color = 6;
  drawing.SetCurrentLayer(drawing.LayerIndex("追加"));
  drawing.Add(cad::Line{{0, 0}, {-1000, -1000}});
  cad::Text text;
  text.point = text.second = {-1000, -1200};
  text.height = 100;
  text.value = "追記";
  drawing.Add(text);

  const std::string saved = DxfText(drawing, DxfVersion::R2018);
  const Objects before = ObjectsOf(original, "ENTITIES"), after = ObjectsOf(saved, "ENTITIES");
  // The erased line (handle of the second LINE) and the ellipse are gone; all else is as it was.
  std::set<std::string> gone;
  for (const auto& [handle, pairs] : before) {
    if (pairs.front().second == "ELLIPSE" ||
        (pairs.front().second == "LINE" && handle != before.begin()->first &&
         std::find(pairs.begin(), pairs.end(), std::pair<int, std::string>{62, "4"}) != pairs.end()))
      gone.insert(handle);
  }
  ASSERT_EQ(gone.size(), 2u);
  Objects kept = before;
  for (const std::string& handle : gone) kept.erase(handle);
  Objects old = after, added;
  for (const auto& [handle, pairs] : after) {
    if (before.count(handle) == 0) added[handle] = pairs, old.erase(handle);
  }
  EXPECT_EQ(old, kept);
  // The new line and text, with handles from the file's next free one, owned by model space.
  const auto header = test::ReadDxfTags(original);
  std::string seed, modelSpace;
  for (std::size_t i = 0; i + 1 < header.size(); ++i) {
    if (header[i].value == "$HANDSEED") seed = header[i + 1].value;
  }
  for (const auto& [handle, pairs] : ObjectsOf(original, "TABLES")) {
    if (std::find(pairs.begin(), pairs.end(), std::pair<int, std::string>{2, "*Model_Space"}) != pairs.end())
      modelSpace = handle;
  }
  const unsigned long long next = std::stoull(seed, nullptr, 16);
  const auto hex = [](unsigned long long value) {
    std::ostringstream out;
    out << std::uppercase << std::hex << value;
    return out.str();
  };
  // Handles: the new layer's record, the text style Kobaru's texts stand in, the line, the text.
  EXPECT_EQ(added, (Objects{{hex(next + 2),
                             {{0, "LINE"},
                              {5, hex(next + 2)},
                              {330, modelSpace},
                              {100, "AcDbEntity"},
                              {8, "追加"},
                              {100, "AcDbLine"},
                              {10, "0.0"},
                              {20, "0.0"},
                              {30, "0.0"},
                              {11, "-1000"},
                              {21, "-1000"},
                              {31, "0.0"}}},
                            {hex(next + 3),
                             {{0, "TEXT"},
                              {5, hex(next + 3)},
                              {330, modelSpace},
                              {100, "AcDbEntity"},
                              {8, "追加"},
                              {100, "AcDbText"},
                              {10, "-1000"},
                              {20, "-1200"},
                              {30, "0.0"},
                              {40, "100"},
                              {1, "追記"},
                              {7, "KOBARU"},
                              {100, "AcDbText"}}}}));
  // The tables: the new layer and the style added, the wall layer's colour changed, all else kept.
  const Objects tablesBefore = ObjectsOf(original, "TABLES"), tablesAfter = ObjectsOf(saved, "TABLES");
  for (const auto& [handle, pairs] : tablesBefore) {
    const bool wall = std::find(pairs.begin(), pairs.end(), std::pair<int, std::string>{2, "壁"}) != pairs.end();
    const bool counted = pairs.front().second == "TABLE";
    if (!wall && !counted) {
      EXPECT_EQ(tablesAfter.at(handle), pairs) << handle;
    }
  }
  EXPECT_EQ(tablesAfter.size(), tablesBefore.size() + 2);
  EXPECT_EQ(tablesAfter.count(hex(next)), 1u);
  EXPECT_EQ(tablesAfter.count(hex(next + 1)), 1u);
  EXPECT_EQ(ObjectsOf(saved, "OBJECTS"), ObjectsOf(original, "OBJECTS"));
  EXPECT_EQ(ObjectsOf(saved, "BLOCKS"), ObjectsOf(original, "BLOCKS"));

  // Opened again, it is the drawing that was saved, and saves as the same file.
  const DxfReadResult again = ReadDxf(saved);
  ASSERT_TRUE(again.drawing) << again.error;
  EXPECT_TRUE(again.keptWhole);
  ASSERT_EQ(again.drawing->entities().size(), drawing.entities().size());
  ASSERT_NE(again.drawing->FindLayer("壁"), nullptr);
  EXPECT_EQ(again.drawing->FindLayer("壁")->color, 6);
  EXPECT_EQ(DxfText(*again.drawing, DxfVersion::R2018), saved);

  // ezdxf, when it is there, finds the saved file sound.
  if (const auto python = test::PythonWithEzdxf()) {
    const std::string path = test::TemporaryPath("edited-plan.dxf");
    std::ofstream(path, std::ios::binary) << saved;
    const std::string audit = test::EzdxfAudit(*python, {path});
    EXPECT_EQ(audit.rfind("OK ", 0), 0u) << audit;
    std::remove(path.c_str());
  }
}

// ezdxf compares the plan before and after a save, entity by entity: type, handle, layer and
// every attribute it reads (run when python3-ezdxf is there).
TEST(KeptDxf, EzdxfFindsEveryEntityTheSameAfterASave) {
  const auto python = test::PythonWithEzdxf();
  if (!python) GTEST_SKIP() << "python3-ezdxf is not installed";
  const DxfReadResult read = ReadDxf(ForeignPlan());
  ASSERT_TRUE(read.drawing) << read.error;
  const std::string path = test::TemporaryPath("saved-plan.dxf"), out = test::TemporaryPath("compare.out");
  std::ofstream(path, std::ios::binary) << DxfText(*read.drawing, read.version);
  const std::string command = *python + " " + KOBARU_TESTS_DIR + "/export/fixtures/compare_entities.py " +
                              KOBARU_TESTS_DIR + "/export/fixtures/foreign_plan.dxf " + path + " > " + out + " 2>&1";
  const int status = std::system(command.c_str());
  const std::string report = ReadText(out);
  EXPECT_EQ(status, 0) << report;
  EXPECT_EQ(report, "same: 22 entities, 0 differ\n");
  std::remove(path.c_str());
  std::remove(out.c_str());
}

// A file of a release Kobaru does not write cannot be written back whole: the reader says why.
TEST(KeptDxf, AnotherReleaseIsNotKeptWhole) {
  std::string text = ForeignPlan();
  const std::size_t at = text.find("AC1032");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, 6, "AC1027");
  const DxfReadResult read = ReadDxf(text);
  ASSERT_TRUE(read.drawing) << read.error;
  EXPECT_FALSE(read.keptWhole);
  EXPECT_EQ(read.notKeptWhy,
            "版 AC1027 の DXF です。保存は R2018（AC1032）か R12（AC1009）で書くため、Kobaru が表示だけするものや"
            "読み込まないものを元のまま残して上書きすることはできません。");
  // Saved under another name, it is Kobaru's own file of what the sheet shows.
  const DxfReadResult saved = ReadDxf(DxfText(*read.drawing, DxfVersion::R2018));
  ASSERT_TRUE(saved.drawing) << saved.error;
  EXPECT_TRUE(saved.keptWhole);
  EXPECT_FALSE(saved.drawing->kept());
  EXPECT_EQ(saved.drawing->entities().size(), read.drawing->entities().size());
}

// A binary DXF is read as the same plan, but a save writes text: it is not kept whole.
TEST(KeptDxf, ABinaryPlanIsReadButNotKeptWhole) {
  const std::string binary = ReadText(std::string(KOBARU_TESTS_DIR) + "/export/fixtures/foreign_plan_binary.dxf");
  ASSERT_EQ(binary.substr(0, 18), "AutoCAD Binary DXF");
  const DxfReadResult read = ReadDxf(binary), text = ReadDxf(ForeignPlan());
  ASSERT_TRUE(read.drawing) << read.error;
  ASSERT_TRUE(text.drawing) << text.error;
  EXPECT_FALSE(read.keptWhole);
  EXPECT_EQ(read.notKeptWhy,
            "バイナリ DXF です。保存はテキストの DXF で書くため、元のファイルに上書きすることはできません。");
  EXPECT_FALSE(read.drawing->kept());
  EXPECT_EQ(read.drawing->entities(), text.drawing->entities());
  EXPECT_EQ(read.skipped, text.skipped);
  // Cut short anywhere, it is refused naming the byte.
  const DxfReadResult cut = ReadDxf(binary.substr(0, binary.size() / 2));
  EXPECT_FALSE(cut.drawing);
  EXPECT_NE(cut.error.find("バイト目"), std::string::npos) << cut.error;
}

// R12 files are kept alike: a polyline with its vertices written back, a line drawn added.
TEST(KeptDxf, AnR12PlanIsKeptWhole) {
  const std::string original =
      "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n  9\n$CLAYER\n  8\n0\n  0\nENDSEC\n"
      "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n 70\n1\n  0\nLAYER\n  2\n0\n 70\n0\n 62\n7\n  6\nCONTINUOUS\n"
      "  0\nENDTAB\n  0\nENDSEC\n"
      "  0\nSECTION\n  2\nENTITIES\n  0\nPOLYLINE\n  8\n0\n 66\n1\n 70\n1\n  0\nVERTEX\n  8\n0\n 10\n0\n 20\n0\n "
      "42\n1\n"
      "  0\nVERTEX\n  8\n0\n 10\n10\n 20\n0\n  0\nSEQEND\n  8\n0\n  0\nLINE\n  8\n0\n 62\n1\n 10\n0\n 20\n0\n 11\n5\n "
      "21\n5\n"
      "  0\nENDSEC\n  0\nEOF\n";
  DxfReadResult read = ReadDxf(original);
  ASSERT_TRUE(read.drawing) << read.error;
  EXPECT_TRUE(read.keptWhole);
  EXPECT_EQ(read.version, DxfVersion::R12);
  // The closed polyline: a half circle from its bulge, and the line back.
  ASSERT_EQ(read.drawing->entities().size(), 3u);
  EXPECT_EQ(read.drawing->entities()[0].shape, cad::Shape(cad::Arc{{5, 0}, 5, 180, 0}));
  EXPECT_EQ(read.drawing->entities()[1].shape, cad::Shape(cad::Line{{10, 0}, {0, 0}}));
  EXPECT_EQ(DxfText(*read.drawing, DxfVersion::R12), original);
  read.drawing->Add(cad::Line{{1, 2}, {3, 4}});
  std::string expected = original;
  expected.insert(expected.rfind("  0\nENDSEC\n"),
                  "  0\nLINE\n  8\n0\n 10\n1\n 20\n2\n 30\n0.0\n 11\n3\n 21\n4\n 31\n0.0\n");
  EXPECT_EQ(DxfText(*read.drawing, DxfVersion::R12), expected);
}

TEST(KeptDxf, MultilineTextCodesGiveItsPlainText) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"{\\fArial|b1|i0;Bold} plain", "Bold plain"},
      {"first\\Psecond", "first\nsecond"},
      {"\\A1;\\H2.5x;\\C1;\\W0.8;\\Q10;\\T1.1;big", "big"},
      {"1\\S1^2; inch and \\S3/4;", "11/2 inch and 3/4"},
      {"100%%d %%p0.5 %%c20", "100° ±0.5 ⌀20"},
      {"\\U+5BA4\\U+540D", "室名"},
      {"\\\\ \\{braces\\} a\\~b", "\\ {braces} a b"},
      {"\\LUnder\\l \\Oover\\o \\Kstrike\\k", "Under over strike"},
      {"\\pxqc;centred", "centred"},
  };
  for (const auto& [value, plain] : cases) EXPECT_EQ(dxf_read::MtextPlainText(value), plain) << value;
}

// What is no code of its kind stays as written: a "\U+" without four hexadecimal digits, an
// unknown code, a backslash at the end, a "%%" without a sign's letter; a setting without its
// semicolon runs to the end.
TEST(KeptDxf, MultilineTextKeepsWhatIsNoCode) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"\\U+12G4x", "+12G4x"},          {"\\U+12", "\\U+12"}, {"\\Xy", "\\Xy"}, {"end\\", "end\\"},
      {"%%x and 50%%", "%%x and 50%%"}, {"%%D%%P%%C", "°±⌀"}, {"a\\Hbig", "a"},
  };
  for (const auto& [value, plain] : cases) EXPECT_EQ(dxf_read::MtextPlainText(value), plain) << value;
}

TEST(KeptDxf, MultilineTextWrapsAtItsWidth) {
  using Lines = std::vector<std::string>;
  // Latin letters are seven tenths of the height wide, full-width characters 1.25 heights.
  EXPECT_EQ(dxf_read::WrappedLines("abc def ghi", 1, 5), (Lines{"abc def", "ghi"}));
  EXPECT_EQ(dxf_read::WrappedLines("寝室収納", 1, 3), (Lines{"寝室", "収納"}));
  EXPECT_EQ(dxf_read::WrappedLines("abcdefgh", 1, 2), (Lines{"ab", "cd", "ef", "gh"}));
  EXPECT_EQ(dxf_read::WrappedLines("one\ntwo three", 1, 0), (Lines{"one", "two three"}));
}

TEST(KeptDxf, CurvesAsTheirPoints) {
  // A cubic of four control points, clamped: from the first to the last, (½, ¾) halfway.
  const std::vector<cad::Point> cubic =
      dxf_read::SplinePoints(3, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {}, {0, 0, 0, 0, 1, 1, 1, 1}, {});
  ASSERT_EQ(cubic.size(), 49u);
  EXPECT_EQ(cubic.front(), (cad::Point{0, 0}));
  EXPECT_EQ(cubic[24], (cad::Point{0.5, 0.75}));
  EXPECT_EQ(cubic.back(), (cad::Point{1, 0}));
  // Without control points, through the fit points.
  const std::vector<cad::Point> fitted = dxf_read::SplinePoints(3, {}, {}, {}, {{0, 0}, {1, 1}, {2, 0}});
  ASSERT_EQ(fitted.size(), 17u);
  EXPECT_EQ(fitted[8], (cad::Point{1, 1}));
  EXPECT_EQ(fitted.back(), (cad::Point{2, 0}));
  // A quarter of an ellipse twice as wide as high, and a whole one for equal parameters.
  const std::vector<cad::Point> quarter = dxf_read::EllipsePoints({0, 0}, {2, 0}, 0.5, 0, std::acos(-1.0) / 2);
  EXPECT_EQ(quarter.front(), (cad::Point{2, 0}));
  EXPECT_NEAR(quarter.back().x, 0, 1e-12);
  EXPECT_NEAR(quarter.back().y, 1, 1e-12);
  EXPECT_EQ(dxf_read::EllipsePoints({0, 0}, {2, 0}, 0.5, 1, 1).size(), 73u);
}

TEST(KeptDxf, PolylineSegmentsByBulgeAndWidth) {
  dxf_read::Display display;
  // A half circle each way, then a straight segment 2 wide at its start and 4 at its end.
  dxf_read::AddPolyline(display, {{{0, 0}, 1}, {{10, 0}, -1}, {{20, 0}, 0, 2, 4}, {{30, 0}}}, false);
  EXPECT_EQ(display.shapes, (std::vector<cad::Shape>{cad::Arc{{5, 0}, 5, 180, 0}, cad::Arc{{15, 0}, 5, 0, 180},
                                                     cad::Line{{20, 0}, {30, 0}}}));
  EXPECT_EQ(display.fill, (std::vector<std::vector<cad::Point>>{{{20, 1}, {30, 2}, {30, -2}, {20, -1}}}));
}

// A damaged file: a layer table that never ends, two entities sections. What a save adds goes
// once, to the first entities section, with a handle of its own that the header's next handle
// counts; the layer the file has no table for gets no record. Saved, read and saved again, the
// file is the same.
TEST(KeptDxf, ADamagedFileTakesWhatASaveAddsOnce) {
  const std::string head = "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1032\n  9\n$HANDSEED\n  5\n";
  const std::string rest =
      "\n  0\nENDSEC\n"
      "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  5\n2\n 70\n1\n  0\nENDSEC\n"
      "  0\nSECTION\n  2\nENTITIES\n  0\nPOINT\n  5\n10\n  8\n0\n 10\n1\n 20\n2\n";
  const std::string added =
      "  0\nLINE\n  5\n20\n330\n0\n100\nAcDbEntity\n  8\n追加\n100\nAcDbLine\n"
      " 10\n0.0\n 20\n0.0\n 30\n0.0\n 11\n5\n 21\n5\n 31\n0.0\n";
  const std::string tail =
      "  0\nENDSEC\n"
      "  0\nSECTION\n  2\nENTITIES\n  0\nPOINT\n  5\n11\n  8\n0\n 10\n3\n 20\n4\n  0\nENDSEC\n  0\nEOF\n";
  const std::string original = head + "20" + rest + tail;
  DxfReadResult read = ReadDxf(original);
  ASSERT_TRUE(read.drawing) << read.error;
  ASSERT_TRUE(read.keptWhole);
  EXPECT_EQ(DxfText(*read.drawing, DxfVersion::R2018), original);
  read.drawing->SetCurrentLayer(read.drawing->LayerIndex("追加"));
  read.drawing->Add(cad::Line{{0, 0}, {5, 5}});
  const std::string saved = DxfText(*read.drawing, DxfVersion::R2018);
  EXPECT_EQ(saved, head + "21" + rest + added + tail);
  DxfReadResult again = ReadDxf(saved);
  ASSERT_TRUE(again.drawing) << again.error;
  EXPECT_EQ(DxfText(*again.drawing, DxfVersion::R2018), saved);
}

// A vertex or sequence end with no polyline or attributes before it is a piece of its own: the
// header before it is not taken for its polyline, and a save keeps all of the file.
TEST(KeptDxf, AStrayVertexIsKeptAsAPieceOfItsOwn) {
  for (const std::string stray : {"VERTEX", "SEQEND"}) {
    const std::string original =
        "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1032\n  9\n$HANDSEED\n  5\n20\n  9\n$CLAYER\n  8\n0\n"
        "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n  0\n" +
        stray +
        "\n  8\n0\n 10\n1\n 20\n2\n"
        "  0\nLINE\n  5\n10\n  8\n0\n 10\n0\n 20\n0\n 11\n1\n 21\n1\n  0\nENDSEC\n  0\nEOF\n";
    DxfReadResult read = ReadDxf(original);
    ASSERT_TRUE(read.drawing) << read.error;
    ASSERT_TRUE(read.keptWhole) << stray;
    ASSERT_EQ(read.drawing->entities().size(), 1u) << stray;
    EXPECT_EQ(DxfText(*read.drawing, DxfVersion::R2018), original) << stray;
    EXPECT_EQ(DxfText(*read.drawing, DxfVersion::R2018, true), original) << stray;
  }
}

// Line ends of CR CR LF (a file turned to CR LF twice) are line ends: the values read the same, and
// a save writes them with line feeds, once and for all.
TEST(KeptDxf, DoubledCarriageReturnsEndALine) {
  const std::string plain =
      "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1032\n  9\n$HANDSEED\n  5\n20\n  0\nENDSEC\n"
      "  0\nSECTION\n  2\nENTITIES\n  0\nPOINT\n  5\n10\n  8\n0\n 10\n1\n 20\n2\n  0\nENDSEC\n  0\nEOF\n";
  std::string doubled;
  for (const char c : plain) doubled += c == '\n' ? std::string("\r\r\n") : std::string(1, c);
  DxfReadResult read = ReadDxf(doubled);
  ASSERT_TRUE(read.drawing) << read.error;
  EXPECT_TRUE(read.keptWhole);
  EXPECT_EQ(DxfText(*read.drawing, DxfVersion::R2018), plain);
}

}  // namespace
}  // namespace kobaru
