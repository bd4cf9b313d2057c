// The labels of every figure's live sketch stand apart: at the dialog's default texts and with
// each marked field very small, very large and all of them small together, no label's ground
// covers another's, and each stays within the sketch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/extents.h"
#include "core/number_read.h"
#include "core/number_text.h"
#include "dialogs/sketch_marks.h"
#include "export/figure_drawing.h"
#include "figures/registry.h"

namespace kobaru {
namespace {

// A label's size as the views measure it, a little generous: 7.5-point bold characters at
// 96 dpi, with the ground's padding.
SketchLabelSize LabelSizeOf(const std::string& label) {
  double width = 4;
  for (std::size_t i = 0; i < label.size(); ++i) {
    if ((static_cast<unsigned char>(label[i]) & 0xC0) != 0x80) width += 6.5;
  }
  return {width, 13};
}

struct Case {
  std::string name;
  FieldTexts texts;
};

// The default texts, each marked field at a tenth of a millimetre and at fifty times its
// default, and all marked fields at one millimetre.
std::vector<Case> CasesOf(const FigureRef& figure) {
  const FieldTexts defaults = DefaultFieldTexts(*figure.dialog);
  std::vector<Case> cases{{"defaults", defaults}};
  FieldTexts allSmall = defaults;
  for (const DimensionMark& mark : figure.figure().sketch.marks) {
    const double value = ParseNumber(defaults.Get(mark.control));
    for (const double changed : {0.1, value * 50}) {
      FieldTexts texts = defaults;
      texts.Set(mark.control, NumberText(changed));
      cases.push_back({mark.control + "=" + NumberText(changed), texts});
    }
    allSmall.Set(mark.control, "1");
  }
  cases.push_back({"all marked fields 1", allSmall});
  return cases;
}

TEST(SketchLabels, NoLabelCoversAnotherInAnyFiguresSketch) {
  int sketches = 0;
  for (const FigureRef& figure : AllFigures()) {
    const SketchSpec& sketch = figure.figure().sketch;
    if (sketch.marks.empty()) continue;
    const SketchRect area{0, 0, sketch.at.width / 15.0, sketch.at.height / 15.0};
    for (const Case& c : CasesOf(figure)) {
      const SketchInput input = SketchInputOf(*figure.dialog, figure.index, c.texts);
      const cad::FigureDrawing drawn =
          cad::DrawFigureOnNewDrawing(*figure.dialog, figure.index, input.texts, {}, false);
      if (!drawn.outcome.drawn) continue;  // the sketch shows the refusal instead
      const std::vector<SketchMark> marks = SketchMarksOf(*figure.dialog, figure.index, c.texts, input);
      std::vector<SketchLabelSize> labels;
      for (const SketchMark& mark : marks) labels.push_back(LabelSizeOf(mark.label));
      const cad::Extents extents = cad::DrawingExtents(drawn.drawing);
      std::optional<SketchWorldBox> box;
      if (!extents.empty) box = SketchWorldBox{extents.min.x, extents.min.y, extents.max.x, extents.max.y};
      const SketchLayout layout = LayOutSketch(marks, box, area, 1, labels);
      ASSERT_EQ(layout.marks.size(), marks.size());
      ++sketches;
      for (std::size_t i = 0; i < marks.size(); ++i) {
        const SketchRect& label = layout.marks[i].label;
        SCOPED_TRACE(figure.figure().slug + " " + c.name + " " + marks[i].label);
        EXPECT_GE(label.left, area.left - 1e-9);
        EXPECT_GE(label.top, area.top - 1e-9);
        EXPECT_LE(label.right, area.right + 1e-9);
        EXPECT_LE(label.bottom, area.bottom + 1e-9);
        for (std::size_t j = i + 1; j < marks.size(); ++j) {
          EXPECT_FALSE(label.Overlaps(layout.marks[j].label)) << "covers " << marks[j].label;
        }
      }
    }
  }
  EXPECT_GT(sketches, 20);
}

// The stair's sketch, its riser R under the handrail's HH on the left and its recess K before the
// tread T below, at its defaults and at other risers and handrail heights: R's label, too long for
// its short line, stands clear of every other label and of its own line's ends.
TEST(SketchLabels, TheStairsRiserLabelStandsClear) {
  const auto figure = FindFigure("stair-section");
  ASSERT_TRUE(figure);
  for (const auto& [riser, handrail] : {std::pair{"180", "900"}, {"120", "1100"}, {"230", "600"}, {"200", "850"}}) {
    FieldTexts texts = DefaultFieldTexts(*figure->dialog);
    texts.Set("Text1", riser);
    texts.Set("Text7", handrail);
    const SketchInput input = SketchInputOf(*figure->dialog, figure->index, texts);
    const cad::FigureDrawing drawn =
        cad::DrawFigureOnNewDrawing(*figure->dialog, figure->index, input.texts, {}, false);
    ASSERT_TRUE(drawn.outcome.drawn);
    const std::vector<SketchMark> marks = SketchMarksOf(*figure->dialog, figure->index, texts, input);
    ASSERT_EQ(marks.size(), 4u);
    EXPECT_EQ(marks[0].label, std::string("R=") + riser);
    EXPECT_EQ(marks[1].label, std::string("HH=") + handrail);
    std::vector<SketchLabelSize> labels;
    for (const SketchMark& mark : marks) labels.push_back(LabelSizeOf(mark.label));
    const cad::Extents extents = cad::DrawingExtents(drawn.drawing);
    const SketchRect area{0, 0, 1980 / 15.0, 1530 / 15.0};
    const SketchLayout layout = LayOutSketch(
        marks, SketchWorldBox{extents.min.x, extents.min.y, extents.max.x, extents.max.y}, area, 1, labels);
    const SketchRect& r = layout.marks[0].label;
    for (std::size_t j = 1; j < marks.size(); ++j) {
      EXPECT_FALSE(r.Overlaps(layout.marks[j].label)) << riser << " " << marks[j].label;
    }
    const SketchMarkPlace& line = layout.marks[0];
    for (const auto& [x, y] : {std::pair{line.lowX, line.lowY}, std::pair{line.highX, line.highY}}) {
      EXPECT_FALSE(r.Overlaps({x - 2, y - 2, x + 2, y + 2})) << riser << " covers its end at " << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace kobaru
