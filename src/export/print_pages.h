#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "cad/drawing.h"

namespace kobaru {

// The ISO A sheets a drawing is printed on.
enum class PrintPaper { A4, A3, A2, A1 };
std::string_view PrintPaperName(PrintPaper paper);  // "A4" …

// A sheet's size in millimetres, the long side across when `landscape`.
struct PaperMm {
  double width = 0;
  double height = 0;
};
PaperMm PaperSizeOf(PrintPaper paper, bool landscape);

// The scales a drawing prints at (the denominators): those of the figures and symbols and those
// architects plot plans at, 1/1 to 1/500.
const std::vector<int>& PrintScales();

// A rectangle in world coordinates (drawing millimetres), y upwards.
struct WorldRect {
  double left = 0;
  double bottom = 0;
  double right = 0;
  double top = 0;
  double width() const { return right - left; }
  double height() const { return top - bottom; }
  bool operator==(const WorldRect&) const = default;
};

// One printed page: the sheet, its orientation, the scale, the world point that lies at the
// sheet's lower-left corner, and how much of each edge is left blank. One millimetre of paper is
// `scale` millimetres of the world, so the page shows the world rectangle Window(). A page of a
// picked window prints that window only (`only`), as a plot of a window does.
struct PrintPage {
  PrintPaper paper = PrintPaper::A3;
  bool landscape = true;
  int scale = 100;
  cad::Point origin;
  double marginMm = 10;
  std::optional<WorldRect> only;

  PaperMm paperMm() const { return PaperSizeOf(paper, landscape); }
  // The world rectangle the whole sheet shows, and the part of it that is printed: inside the
  // margins and, for a window, inside the window.
  WorldRect Window() const;
  WorldRect Printed() const;
  bool operator==(const PrintPage&) const = default;
};

// The blank edge of a page of a drawing's extents or a window, and of a frame's page (the frame's
// border lies 10 mm inside the sheet's edge, so a narrower blank edge shows it whole).
inline constexpr double kPageMarginMm = 10;
inline constexpr double kFramePageMarginMm = 5;
// How far a frame's border lies inside the edge of its sheet, in paper millimetres: the border
// the fitting schedule's frames draw.
inline constexpr double kFrameBorderInsetMm = 10;

// A frame found in a drawing: a rectangle of four lines that is the border of an A sheet
// (kFrameBorderInsetMm inside its edges) at one of the print scales.
struct DrawingFrame {
  PrintPaper paper = PrintPaper::A3;
  bool landscape = true;
  int scale = 100;
  WorldRect border;
  bool operator==(const DrawingFrame&) const = default;
};

// The frames of a drawing in reading order (rows from the top, each from the left), on any
// layer; a frame inside a larger one is part of it, not a frame of its own.
std::vector<DrawingFrame> FindFrames(const cad::Drawing& drawing);

// Whether every entity of the drawing lies on the sheet of one of the frames (the drawing is a
// set of sheets, as a fitting schedule is).
bool AllOnFrames(const cad::Drawing& drawing, const std::vector<DrawingFrame>& frames);

// What to print: the drawing's extents or a window of it, centred on one sheet of a paper,
// orientation and scale; or each frame on a page of its own, at its own paper and scale.
enum class PrintRange { Extents, Window, Frames };
struct PrintRequest {
  PrintRange range = PrintRange::Extents;
  PrintPaper paper = PrintPaper::A3;
  bool landscape = true;
  int scale = 100;
  WorldRect window;  // for PrintRange::Window (its corners in any order)
};

// The pages of a request: one for extents or a window (none for a drawing without entities or
// an empty window), one for each frame.
std::vector<PrintPage> PlanPages(const cad::Drawing& drawing, const PrintRequest& request);

// Whether what a page of extents or a window shows fits inside its margins at its scale.
bool RangeFits(const cad::Drawing& drawing, const PrintRequest& request);

}  // namespace kobaru
