// The DXF reader: what Kobaru writes, read back exactly (layers, linetypes, current layer,
// entities, texts with Japanese, carets, control characters and, in R2018, characters Shift-JIS
// lacks); files of other programs read as far as they go; broken files refused with the line.
#include <gtest/gtest.h>

#include <algorithm>

#include "export/dxf_reader.h"
#include "export/dxf_writer.h"
#include "export/figure_drawing.h"
#include "export/script_checks.h"
#include "figures/registry.h"

namespace kobaru {
namespace {

// The sample drawing; its aligned text holds characters Shift-JIS lacks where the version
// carries them (R12 refuses such a text when it is written).
cad::Drawing Sample(DxfVersion version) {
  cad::Drawing d;
  cad::LoadLayerScript(d);
  d.SetCurrentLayer(d.LayerIndex("建具／断面線"));
  d.Add(cad::Line{{-0.1, 1e-7}, {123456.789, -0.5}});
  d.Add(cad::Arc{{10, 20}, 30.25, 350, 10});
  d.Add(cad::Circle{{-5, 5}, 0.125});
  for (const auto& [align, value] : std::vector<std::pair<cad::TextAlign, std::string>>{
           {cad::TextAlign::Left, "通芯 X1"},
           {cad::TextAlign::Middle, "^ caret ^J and \x01 bell"},
           {cad::TextAlign::Aligned, version == DxfVersion::R12 ? "整列 aligned" : "€ and 😀 lack Shift-JIS"},
           {cad::TextAlign::BottomLeft, "ｶﾅ"}}) {
    cad::Text text;
    text.point = {100, 200};
    text.second = align == cad::TextAlign::Aligned ? cad::Point{400, 200} : text.point;
    text.height = 125;
    text.rotation = align == cad::TextAlign::Left ? 0 : 90;
    text.align = align;
    text.value = value;
    d.Add(std::move(text));
  }
  d.SetCurrentLayer(d.LayerIndex("0"));
  return d;
}

class DxfReaderTest : public ::testing::TestWithParam<DxfVersion> {};

TEST_P(DxfReaderTest, ReadsBackWhatItWroteAndWritesTheSameFile) {
  const cad::Drawing drawing = Sample(GetParam());
  const std::string text = DxfText(drawing, GetParam());
  const DxfReadResult read = ReadDxf(text);
  ASSERT_TRUE(read.drawing.has_value()) << read.error;
  EXPECT_EQ(read.version, GetParam());
  EXPECT_TRUE(read.skipped.empty());
  EXPECT_EQ(DxfText(*read.drawing, GetParam()), text);
  // The layers the file holds: those in use, layer 0 and the current one, in the drawing's order.
  std::vector<const cad::Layer*> written;
  for (std::size_t i = 0; i < drawing.layers().size(); ++i) {
    bool used = i == 0 || i == drawing.currentLayer();
    for (const cad::Entity& entity : drawing.entities()) used = used || entity.layer == i;
    if (used) written.push_back(&drawing.layers()[i]);
  }
  ASSERT_EQ(read.drawing->layers().size(), written.size());
  for (std::size_t i = 0; i < written.size(); ++i) {
    EXPECT_EQ(read.drawing->layers()[i].name, written[i]->name);
    EXPECT_EQ(read.drawing->layers()[i].color, written[i]->color);
  }
  EXPECT_EQ(read.drawing->CurrentLayerName(), "0");
  ASSERT_EQ(read.drawing->entities().size(), drawing.entities().size());
  for (std::size_t i = 0; i < drawing.entities().size(); ++i) {
    const cad::Entity& got = read.drawing->entities()[i];
    const cad::Entity& want = drawing.entities()[i];
    EXPECT_EQ(read.drawing->LayerOf(got).name, drawing.LayerOf(want).name);
    EXPECT_EQ(got.shape, want.shape) << i;
  }
}

TEST_P(DxfReaderTest, CrLfLineEndsReadTheSame) {
  std::string text = DxfText(Sample(GetParam()), GetParam());
  std::string crlf;
  for (char c : text) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  const DxfReadResult read = ReadDxf(crlf);
  ASSERT_TRUE(read.drawing.has_value()) << read.error;
  EXPECT_EQ(DxfText(*read.drawing, GetParam()), text);
}

INSTANTIATE_TEST_SUITE_P(Versions, DxfReaderTest, ::testing::Values(DxfVersion::R2018, DxfVersion::R12),
                         [](const auto& info) { return info.param == DxfVersion::R12 ? "R12" : "R2018"; });

TEST(DxfReader, RefusesBrokenFilesNamingTheLine) {
  const std::string good = DxfText(Sample(DxfVersion::R2018), DxfVersion::R2018);
  struct Case {
    std::string text;
    std::string says;
  };
  const std::string cut = good.substr(0, good.find("ENTITIES") + 60);
  std::string badCode = good;
  badCode.replace(badCode.find("  9\n$ACADVER"), 3, "  x");
  const std::vector<Case> cases = {
      {"", "DXF ファイルではありません"},
      {"hello\nworld\n", "1 行目: グループコード「hello」が数値ではありません"},
      {cut, "ファイルが途中で切れています"},
      {good.substr(0, good.rfind("  0\nEOF")), "終わりの EOF がありません"},
      {badCode, "グループコード「x」が数値ではありません"},
      {"  0\nSECTION\n  2\nHEADER\n  0\nENDSEC\n  0\nEOF\n", "ENTITIES セクションがありません"},
  };
  for (const Case& c : cases) {
    const DxfReadResult read = ReadDxf(c.text);
    EXPECT_FALSE(read.drawing.has_value());
    EXPECT_NE(read.error.find(c.says), std::string::npos) << read.error;
  }
}

TEST(DxfReader, ListsWhatItLeavesOut) {
  const std::string text =
      "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  0\nENDSEC\n"
      "  0\nSECTION\n  2\nENTITIES\n"
      "  0\nLINE\n  8\nWALL\n 10\n0\n 20\n0\n 11\n1000\n 21\n0\n"
      "  0\nINSERT\n  8\n0\n  2\nDOOR\n  0\nLWPOLYLINE\n  8\n0\n  0\nINSERT\n  8\n0\n"
      "  0\nENDSEC\n  0\nEOF\n";
  const DxfReadResult read = ReadDxf(text);
  ASSERT_TRUE(read.drawing.has_value()) << read.error;
  ASSERT_EQ(read.drawing->entities().size(), 1u);
  EXPECT_EQ(read.drawing->LayerOf(read.drawing->entities()[0]).name, "WALL");
  ASSERT_EQ(read.skipped.size(), 3u);
  EXPECT_NE(read.skipped[0].find("AC1015"), std::string::npos);
  EXPECT_EQ(read.skipped[1], "INSERT 2 個（定義のないブロックの挿入）");
  EXPECT_EQ(read.skipped[2], "LWPOLYLINE 1 個（表示のみ。図面シートでは編集できない図形）");
  // A release Kobaru does not write: what it shows only cannot be kept over the file.
  EXPECT_FALSE(read.keptWhole);
  EXPECT_NE(read.notKeptWhy.find("版 AC1015 の DXF です。"), std::string::npos);
}

// An INSERT whose arithmetic carries a coordinate past the largest number leaves out what it
// would place there, saying so, instead of handing on a number no file can hold: loose entities
// one by one, a figure (an unscaled block based at 0,0) whole.
TEST(DxfReader, WhatAnInsertCarriesPastTheLargestNumberIsLeftOut) {
  const std::string text =
      "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1032\n  0\nENDSEC\n"
      "  0\nSECTION\n  2\nBLOCKS\n"
      "  0\nBLOCK\n  2\nFAR\n 10\n1\n 20\n0\n"
      "  0\nLINE\n  8\nL\n 10\n1e308\n 20\n0\n 11\n1\n 21\n0\n"
      "  0\nCIRCLE\n  8\nC\n 10\n1\n 20\n0\n 40\n1\n  0\nENDBLK\n"
      "  0\nBLOCK\n  2\nFIGURE\n 10\n0\n 20\n0\n"
      "  0\nLINE\n  8\nL\n 10\n1.7e308\n 20\n1.7e308\n 11\n0\n 21\n0\n  0\nENDBLK\n"
      "  0\nENDSEC\n"
      "  0\nSECTION\n  2\nENTITIES\n"
      "  0\nINSERT\n  8\n0\n  2\nFAR\n 10\n0\n 20\n0\n 41\n10\n 42\n10\n"
      "  0\nINSERT\n  8\n0\n  2\nFIGURE\n 10\n0\n 20\n0\n 50\n45\n"
      "  0\nINSERT\n  8\n0\n  2\nFIGURE\n 10\n0\n 20\n0\n"
      "  0\nENDSEC\n  0\nEOF\n";
  const DxfReadResult read = ReadDxf(text);
  ASSERT_TRUE(read.drawing.has_value()) << read.error;
  ASSERT_EQ(read.drawing->entities().size(), 2u);
  EXPECT_TRUE(test::SameShape(read.drawing->entities()[0].shape, cad::Circle{{0, 0}, 10}, 1e-9));
  EXPECT_TRUE(test::SameShape(read.drawing->entities()[1].shape, cad::Line{{1.7e308, 1.7e308}, {0, 0}}, 0));
  ASSERT_EQ(read.drawing->placements().size(), 1u);
  EXPECT_EQ(read.skipped, (std::vector<std::string>{"INSERT 1 個（挿入すると座標が扱える数の範囲を超える図形）",
                                                    "LINE 1 個（挿入すると座標が扱える数の範囲を超える図形）"}));
}

// Blocks of other programs: an INSERT scaled alike along x and y, turned, of a block based away
// from the origin and holding another block, is put down as loose entities; what cannot be put
// down is listed.
TEST(DxfReader, PutsDownBlocksWithinBlocksScaledAndTurned) {
  const std::string text =
      "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1032\n  0\nENDSEC\n"
      "  0\nSECTION\n  2\nBLOCKS\n"
      "  0\nBLOCK\n  8\n0\n  2\nINNER\n 70\n0\n 10\n0\n 20\n0\n"
      "  0\nCIRCLE\n  8\nC\n 10\n5\n 20\n0\n 40\n1\n  0\nENDBLK\n"
      "  0\nBLOCK\n  2\nOUTER\n 10\n10\n 20\n0\n"
      "  0\nLINE\n  8\nL\n 10\n10\n 20\n0\n 11\n20\n 21\n0\n"
      "  0\nINSERT\n  8\n0\n  2\nINNER\n 10\n20\n 20\n0\n  0\nHATCH\n  8\n0\n  0\nENDBLK\n"
      "  0\nBLOCK\n  2\nSELF\n 10\n0\n 20\n0\n"
      "  0\nLINE\n  8\nL\n 10\n0\n 20\n0\n 11\n1\n 21\n0\n  0\nINSERT\n  2\nself\n  0\nENDBLK\n"
      "  0\nENDSEC\n"
      "  0\nSECTION\n  2\nENTITIES\n"
      "  0\nINSERT\n  8\n0\n  2\nOUTER\n 10\n100\n 20\n100\n 41\n2\n 42\n2\n 50\n90\n"
      "  0\nINSERT\n  2\nSELF\n  0\nINSERT\n  2\nMISSING\n  0\nINSERT\n  2\nINNER\n 41\n1\n 42\n3\n"
      "  0\nENDSEC\n  0\nEOF\n";
  const DxfReadResult read = ReadDxf(text);
  ASSERT_TRUE(read.drawing.has_value()) << read.error;
  const std::vector<std::pair<std::string, cad::Shape>> expected = {
      {"L", cad::Line{{100, 100}, {100, 120}}}, {"C", cad::Circle{{100, 130}, 2}}, {"L", cad::Line{{0, 0}, {1, 0}}}};
  ASSERT_EQ(read.drawing->entities().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(read.drawing->LayerOf(read.drawing->entities()[i]).name, expected[i].first);
    EXPECT_TRUE(test::SameShape(read.drawing->entities()[i].shape, expected[i].second, 1e-9)) << i;
  }
  EXPECT_TRUE(read.drawing->placements().empty());
  EXPECT_EQ(read.skipped,
            (std::vector<std::string>{
                "HATCH 1 個（表示のみ。図面シートでは編集できない図形）", "INSERT 1 個（定義のないブロックの挿入）",
                "INSERT 1 個（縦横の尺度が違うか、配列の挿入）", "INSERT 1 個（自分自身を含むブロックの挿入）"}));
}

// A figure's block cut short or garbled: refused, naming the line and the block.
TEST(DxfReader, RefusesABrokenBlockNamingTheLine) {
  const auto figure = FindFigure("fix-window-plan");
  const cad::Drawing drawn =
      cad::DrawFigureOnNewDrawing(*figure->dialog, figure->index, DefaultFieldTexts(*figure->dialog)).drawing;
  const std::string good = DxfText(drawn, DxfVersion::R2018, true);
  const std::size_t begin = good.rfind("  0\nBLOCK\n");  // the figure's, after the spaces' blocks
  const std::size_t nameAt = good.find("AcDbBlockBegin\n  2\n", begin) + 19;
  const std::string name = good.substr(nameAt, good.find('\n', nameAt) - nameAt);
  ASSERT_EQ(name.rfind(drawn.placements().at(0).block + "_", 0), 0u);
  const std::size_t end = good.find("  0\nENDBLK\n", begin);
  // The line of a value at a position: the lines before it, and one.
  const auto lineAt = [&](std::size_t at) {
    return std::to_string(std::count(good.begin(), good.begin() + static_cast<long>(at), '\n') + 1) + " 行目";
  };
  const std::string blockLine = lineAt(begin + 4);
  std::string noEnd = good;
  noEnd.erase(end, good.find("  0\nENDSEC\n", end) - end);
  std::string badNumber = good;
  const std::size_t x = good.find("AcDbLine\n 10\n", begin) + 13;  // the first line's start
  badNumber.replace(x, good.find('\n', x) - x, "abc");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {good.substr(0, end),
       "ファイルが途中で切れています（" + blockLine + "からのブロック「" + name + "」が ENDBLK で終わらないまま）。"},
      {noEnd, lineAt(end + 4) + ": " + blockLine + "からのブロック「" + name +
                  "」が ENDBLK で終わらないまま、セクションが終わっています。"},
      {good.substr(0, end) + good.substr(begin), lineAt(end + 4) + ": " + blockLine + "からのブロック「" + name +
                                                     "」が ENDBLK で終わらないまま、次のブロックが始まっています。"},
      {badNumber, lineAt(x) + ": 数値「abc」を読めません。"},
  };
  for (const auto& [text, says] : cases) {
    const DxfReadResult read = ReadDxf(text);
    EXPECT_FALSE(read.drawing.has_value());
    EXPECT_EQ(read.error, says);
  }
}

}  // namespace
}  // namespace kobaru
