#include "export/svg_writer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "cad/command_line.h"
#include "core/layers.h"
#include "export/ezdxf_audit.h"

namespace kobaru {
namespace {

using cad::Drawing;

Drawing SampleDrawing() {
  Drawing drawing;
  cad::CommandLine line(drawing);
  line.Type("-LINETYPE L DASHDOT   -LAYER M A&B C 1  L DASHDOT  M T C 3  S 0  ");
  line.SelectLayer("A&B");
  line.Type("LINE 0,0 100,50  ARC 10,0 E 0,10 R 10 ARC 10,0 E 0,10 R -10 CIRCLE 5,5 2 ");
  line.SelectLayer("T");
  line.Type("TEXT J M 50,20 10 0 a<b & c\rTEXT J ML 0,0 10 90 \u901a\u82af\r");
  return drawing;
}

// The lines of the picture, for whole-line comparisons.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    auto end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

TEST(SvgWriter, OneGroupPerLayerWithShapesFlippedToThePicture) {
  const std::vector<std::string> lines = Lines(SvgText(SampleDrawing()));
  // Extents x -5…100 (the turned text reaches left of 0), y 0…50: size 105, margin 5.25,
  // strokes a 600th of the size.
  const std::vector<std::string> expected = {
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
      "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"-10.25 -55.25 115.5 60.5\" width=\"800\" height=\"419\">",
      "<rect x=\"-10.25\" y=\"-55.25\" width=\"115.5\" height=\"60.5\" fill=\"#000000\"/>",
      "<g id=\"layer1\" data-layer=\"A&amp;B\" stroke=\"#FF0000\" fill=\"none\" stroke-width=\"0.175\" "
      "stroke-linecap=\"round\" stroke-dasharray=\"12.7 6.35 0.0175 6.35\">",
      "<title>A&amp;B</title>",
      "<line x1=\"0\" y1=\"0\" x2=\"100\" y2=\"-50\"/>",
      // Counter-clockwise in the drawing: sweep flag 0 in the picture; the major arc has the
      // large-arc flag.
      "<path d=\"M10,0 A10,10 0 0 0 0,-10\"/>",
      "<path d=\"M10,0 A10,10 0 1 0 0,-10\"/>",
      "<circle cx=\"5\" cy=\"-5\" r=\"2\"/>",
      "</g>",
  };
  ASSERT_GE(lines.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(expected.size())), expected);
}

// At a paper scale each layer's lines are as wide as on paper: the schedule's frames 0.5 mm, its
// dimensions 0.13 mm, a fitting's cut lines 0.35 mm, a layer of no table 0.25 mm (0.18 mm
// dashed); at 1/50 that is 50 times as many drawing units, and the dots of a dashed layer a
// tenth of its width.
TEST(SvgWriter, AtAPaperScaleEachLayerTakesItsPaperWidth) {
  Drawing drawing;
  drawing.AddLinetype({"DOT", "Dot", {0, -6.35}});
  for (const std::string& name :
       {std::string("建具表（枠）"), std::string("建具表（寸法）"),
        CadLayerName(LayerText(LayerKey::LayerFittingSection)), std::string("OTHER"), std::string("DOTTED")}) {
    const std::size_t layer = drawing.LayerIndex(name);
    if (name == "DOTTED") drawing.layer(layer).linetype = "DOT";
    drawing.Add({layer, cad::Line{{0, 0}, {1000, 0}}});
  }
  struct Case {
    double scale;
    std::vector<std::string> widths;  // of each layer's group, in layer order
  };
  const std::vector<Case> cases = {
      {50,
       {"stroke-width=\"25\" stroke-linecap=\"round\">", "stroke-width=\"6.5\" stroke-linecap=\"round\">",
        "stroke-width=\"17.5\" stroke-linecap=\"round\">", "stroke-width=\"12.5\" stroke-linecap=\"round\">",
        "stroke-width=\"9\" stroke-linecap=\"round\" stroke-dasharray=\"0.9 6.35\">"}},
      {100,
       {"stroke-width=\"50\" stroke-linecap=\"round\">", "stroke-width=\"13\" stroke-linecap=\"round\">",
        "stroke-width=\"35\" stroke-linecap=\"round\">", "stroke-width=\"25\" stroke-linecap=\"round\">",
        "stroke-width=\"18\" stroke-linecap=\"round\" stroke-dasharray=\"1.8 6.35\">"}},
      // No paper scale: every layer a 600th of the drawing's size.
      {0,
       {"stroke-width=\"1.666667\" stroke-linecap=\"round\">", "stroke-width=\"1.666667\" stroke-linecap=\"round\">",
        "stroke-width=\"1.666667\" stroke-linecap=\"round\">", "stroke-width=\"1.666667\" stroke-linecap=\"round\">",
        "stroke-width=\"1.666667\" stroke-linecap=\"round\" stroke-dasharray=\"0.166667 6.35\">"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> widths;
    for (const std::string& text : Lines(SvgText(drawing, c.scale))) {
      if (text.rfind("<g id=\"layer", 0) == 0) widths.push_back(text.substr(text.find("stroke-width")));
    }
    EXPECT_EQ(widths, c.widths) << c.scale;
  }
}

TEST(SvgWriter, TextsByTheirJustification) {
  const std::string svg = SvgText(SampleDrawing());
  // M: centred, the baseline half a height below the middle point.
  EXPECT_NE(svg.find("<text x=\"50\" y=\"-15\" font-size=\"12.5\" text-anchor=\"middle\">a&lt;b &amp; c</text>"),
            std::string::npos)
      << svg;
  // ML turned by 90 degrees: the baseline half a height to the right of the point, turned back
  // in the picture's clockwise angles.
  EXPECT_NE(svg.find("<text x=\"5\" y=\"0\" font-size=\"12.5\" transform=\"rotate(-90 5 0)\">\u901a\u82af</text>"),
            std::string::npos)
      << svg;
  EXPECT_NE(svg.find("<g id=\"layer2\" data-layer=\"T\" stroke=\"#00FF00\""), std::string::npos);
  EXPECT_NE(svg.find("<g fill=\"#00FF00\" stroke=\"none\""), std::string::npos);
}

// Every character XML 1.0 forbids (C0 controls, DEL, U+FFFE, U+FFFF, an encoded surrogate,
// broken UTF-8) becomes U+FFFD in texts and layer names; the picture stays well-formed.
TEST(SvgWriter, IsWellFormedXmlWhateverTheTexts) {
  auto python = test::PythonWithEzdxf();
  if (!python) GTEST_SKIP() << "python3 is not installed";
  Drawing drawing = SampleDrawing();
  const std::string forbidden = "a\x01\x7F\uFFFE\uFFFF\xED\xA0\x80\xFF<&\"z";
  drawing.Add({drawing.LayerIndex("L" + forbidden), cad::Text{{0, 0}, {0, 0}, 1, 0, cad::TextAlign::Left, forbidden}});
  const std::string svg = SvgText(drawing);
  const std::string clean = "a\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD&lt;&amp;&quot;z";
  EXPECT_NE(svg.find(">" + clean + "</text>"), std::string::npos) << svg;
  EXPECT_NE(svg.find("data-layer=\"L" + clean + "\""), std::string::npos);
  EXPECT_EQ(svg.find("\uFFFF"), std::string::npos);
  const std::string path = test::TemporaryPath("sample.svg");
  std::ofstream(path) << svg;
  const std::string command = *python + " -c \"import sys, xml.etree.ElementTree as E; E.parse(sys.argv[1])\" " + path;
  EXPECT_EQ(std::system(command.c_str()), 0);
  std::remove(path.c_str());
}

}  // namespace
}  // namespace kobaru
