/*
 * Paints a dialog's preview. DrawSketch draws the chosen figure on a new drawing from the dialog's
 * texts and collects its dimension marks and angle. PaintSketch fills the area black and then
 * either shows the refusal message in grey or fits the figure and marks into the area with
 * LayOutSketch. It paints the entities in their layer colours, then green dimension marks with
 * their labels, the orange angle ray and the magenta base-point cross. World y runs up and screen
 * y runs down, so every screen point uses y minus the sine term.
 */
#include "win/sketch_painter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <type_traits>
#include <variant>

#include "cad/extents.h"
#include "core/layers.h"
#include "platform/windows/wide_text.h"
#include "win/dialog_fonts.h"

namespace kobaru::win {
namespace {

using platform::windows::Wide;

constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kGrey = RGB(160, 160, 160);
constexpr COLORREF kOrange = RGB(255, 192, 128);
constexpr COLORREF kBasePoint = RGB(255, 0, 255);
constexpr double kPi = 3.14159265358979323846;

// Unpacks 0xRRGGBB into a COLORREF, which stores its bytes in the other order: 0xFF8000 becomes
// RGB(255, 128, 0).
COLORREF FromRgb(unsigned rgb) { return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

COLORREF ColorOf(SketchColor color) {
  switch (color) {
    case SketchColor::White: return RGB(255, 255, 255);
    case SketchColor::Red: return RGB(255, 0, 0);
    case SketchColor::Grey: return kGrey;
    case SketchColor::Yellow: return RGB(255, 255, 0);
  }
  // Reached only for a value outside the four named colours.
  return RGB(255, 255, 255);
}

LayerKey KeyOf(const cad::Drawing& drawing, const cad::Entity& entity) {
  // A layer whose name is not in the layer table is painted as Layer0.
  return LayerKeyOfCadName(drawing.LayerOf(entity).name).value_or(LayerKey::Layer0);
}

// lround rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
int R(double v) { return static_cast<int>(std::lround(v)); }

// A GDI object selected for one scope and deleted after it.
class Selected {
 public:
  // The object is selected at once and the previous one kept, so the destructor can put the
  // previous one back before deleting this one. A GDI object should not be deleted while it is
  // still selected into a DC.
  Selected(HDC dc, HGDIOBJ object) : dc_(dc), object_(object), old_(SelectObject(dc, object)) {}
  ~Selected() {
    SelectObject(dc_, old_);
    DeleteObject(object_);
  }
  // Copies are forbidden, so each object is deleted exactly once.
  Selected(const Selected&) = delete;
  Selected& operator=(const Selected&) = delete;

 private:
  HDC dc_;
  HGDIOBJ object_;
  HGDIOBJ old_;
};

void Line(HDC dc, double x1, double y1, double x2, double y2) {
  MoveToEx(dc, R(x1), R(y1), nullptr);
  // LineTo leaves out its end pixel.
  LineTo(dc, R(x2), R(y2));
}

// A text at a point with its baseline turned by `degrees` (counter-clockwise on the screen).
void TurnedText(HDC dc, const std::wstring& text, int pixelHeight, double degrees, double x, double y, double share,
                double rise) {
  LOGFONTW font{};
  // A negative height asks for the character height rather than the cell height; at least one
  // pixel is asked for.
  font.lfHeight = -std::max(1, pixelHeight);
  // lfEscapement is given in tenths of a degree: 90 degrees is 900.
  font.lfEscapement = font.lfOrientation = static_cast<LONG>(std::lround(degrees * 10));
  font.lfCharSet = DEFAULT_CHARSET;
  wcscpy(font.lfFaceName, L"MS Gothic");
  Selected chosen(dc, CreateFontIndirectW(&font));
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  const double radians = degrees * kPi / 180;
  // The start point is moved back along the baseline by share of the text width and down by rise,
  // and that offset is then turned by the angle, with y flipped. For 90 degrees, share 0.5, width
  // 40 and rise 0: dx is -20, so sx is x and sy is y + 20, and the text starts 20 pixels below the
  // point and runs up through it.
  const double dx = -size.cx * share, dy = -rise;
  const double sx = x + dx * std::cos(radians) + dy * std::sin(radians);
  const double sy = y - dx * std::sin(radians) + dy * std::cos(radians);
  SetTextAlign(dc, TA_BASELINE | TA_LEFT | TA_NOUPDATECP);
  TextOutW(dc, R(sx), R(sy), text.c_str(), static_cast<int>(text.size()));
}

void PaintEntities(HDC dc, const cad::Drawing& drawing, const SketchLayout& fit,
                   const std::vector<LayerColor>& colors) {
  for (const cad::Entity& entity : drawing.entities()) {
    // The layer table's sketch colour and dashes, unless the figure gives the layer its own colour.
    const LayerKey key = KeyOf(drawing, entity);
    const LayerLook look = LayerLookOf(key);
    COLORREF color = FromRgb(look.sketchRgb);
    for (const LayerColor& own : colors) {
      // Where the figure gives the same layer more than one colour, the last one listed wins.
      if (own.layer == key) color = ColorOf(own.color);
    }
    // A new pen is made for each entity and deleted when that entity is done.
    Selected pen(dc, CreatePen(look.Dashed() ? PS_DASHDOT : PS_SOLID, 1, color));
    std::visit(
        [&](const auto& shape) {
          using S = std::decay_t<decltype(shape)>;
          if constexpr (std::is_same_v<S, cad::Line>) {
            Line(dc, fit.X(shape.start.x), fit.Y(shape.start.y), fit.X(shape.end.x), fit.Y(shape.end.y));
          } else if constexpr (std::is_same_v<S, cad::Arc> || std::is_same_v<S, cad::Circle>) {
            const double cx = fit.X(shape.center.x), cy = fit.Y(shape.center.y), r = shape.radius * fit.scale;
            if constexpr (std::is_same_v<S, cad::Arc>) {
              // Counter-clockwise on the screen, as in the world: the view only scales and flips y.
              const double a = shape.startAngle * kPi / 180, b = shape.endAngle * kPi / 180;
              SetArcDirection(dc, AD_COUNTERCLOCKWISE);
              // GDI leaves out the right and bottom edges of the bounding box, hence the +1. The
              // start and end are the points at angles a and b on the circle, and each sine is
              // subtracted because screen y runs down.
              Arc(dc, R(cx - r), R(cy - r), R(cx + r) + 1, R(cy + r) + 1, R(cx + r * std::cos(a)),
                  R(cy - r * std::sin(a)), R(cx + r * std::cos(b)), R(cy - r * std::sin(b)));
            } else {
              // The null brush leaves the circle's inside unpainted, so only its outline is drawn.
              HGDIOBJ old = SelectObject(dc, GetStockObject(NULL_BRUSH));
              Ellipse(dc, R(cx - r), R(cy - r), R(cx + r) + 1, R(cy + r) + 1);
              SelectObject(dc, old);
            }
          } else {
            const double pixels = shape.height * fit.scale;
            // A text below one pixel high, or an empty one, is skipped, as the font could not show
            // it.
            if (pixels < 1 || shape.value.empty()) return;
            SetTextColor(dc, color);
            SetBkMode(dc, TRANSPARENT);
            TurnedText(dc, Wide(shape.value), R(pixels), shape.rotation, fit.X(shape.point.x), fit.Y(shape.point.y),
                       cad::TextShareBefore(shape.align), cad::TextBaselineRise(shape.align, shape.height) * fit.scale);
          }
        },
        entity.shape);
  }
}

// The size of a mark's label lying flat, its ground's padding included.
SketchLabelSize LabelSize(HDC dc, const std::string& label, double s, UINT dpi) {
  const std::wstring text = Wide(label);
  HGDIOBJ oldFont = SelectObject(dc, DialogFont(7.5, true, dpi));
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, oldFont);
  // The width gets 4 design pixels of padding, scaled with the DPI: 6 pixels at 144 dpi.
  return {size.cx + 4 * s, static_cast<double>(size.cy)};
}

// A green dimension line with round ends and its label on a black ground where the sketch's
// layout put it, turned with the line where it runs up (see the Qt view).
void PaintMark(HDC dc, const SketchMarkPlace& place, const std::string& label, bool horizontal, bool broken, double s,
               UINT dpi) {
  const double lowX = place.lowX, lowY = place.lowY, highX = place.highX, highY = place.highY;
  {
    Selected pen(dc, CreatePen(PS_SOLID, 1, kGreen));
    Line(dc, lowX, lowY, highX, highY);
    Selected brush(dc, CreateSolidBrush(kGreen));
    // Each end gets a filled dot of radius 1.8 design pixels.
    const double dot = 1.8 * s;
    Ellipse(dc, R(lowX - dot), R(lowY - dot), R(lowX + dot) + 1, R(lowY + dot) + 1);
    Ellipse(dc, R(highX - dot), R(highY - dot), R(highX + dot) + 1, R(highY + dot) + 1);
  }
  if (broken) {
    // A break: a small zigzag across the line, a fifth of the way from its low end.
    const double bx = lowX + (highX - lowX) * 0.2, by = lowY + (highY - lowY) * 0.2;
    // (ax, ay) runs along the line and (cx, cy) across it. For a horizontal mark with s = 1, the
    // zigzag runs through (bx-4, by), (bx-2, by-4), (bx+2, by+4) and (bx+4, by).
    const double ax = horizontal ? 1 : 0, ay = horizontal ? 0 : 1, cx = horizontal ? 0 : 1, cy = horizontal ? 1 : 0;
    {
      // A black pen 3 design pixels wide first erases 8 design pixels of the line around the
      // break, so the zigzag shows against the background.
      Selected gap(dc, CreatePen(PS_SOLID, R(3 * s), RGB(0, 0, 0)));
      Line(dc, bx - ax * 4 * s, by - ay * 4 * s, bx + ax * 4 * s, by + ay * 4 * s);
    }
    Selected pen(dc, CreatePen(PS_SOLID, 1, kGreen));
    const POINT zigzag[] = {{R(bx - ax * 4 * s), R(by - ay * 4 * s)},
                            {R(bx - (ax * 2 + cx * 4) * s), R(by - (ay * 2 + cy * 4) * s)},
                            {R(bx + (ax * 2 + cx * 4) * s), R(by + (ay * 2 + cy * 4) * s)},
                            {R(bx + ax * 4 * s), R(by + ay * 4 * s)}};
    Polyline(dc, zigzag, 4);
  }
  const std::wstring text = Wide(label);
  HGDIOBJ oldFont = SelectObject(dc, DialogFont(7.5, true, dpi));
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  const SketchRect& box = place.label;
  const double centreX = (box.left + box.right) / 2, centreY = (box.top + box.bottom) / 2;
  // The label's extent across its text: the box's height for a flat label and its width for a
  // turned one.
  const double height = horizontal ? box.Height() : box.Width();
  const RECT ground{R(box.left), R(box.top), R(box.right), R(box.bottom)};
  FillRect(dc, &ground, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  SelectObject(dc, oldFont);
  SetTextColor(dc, kGreen);
  SetBkMode(dc, TRANSPARENT);
  LOGFONTW font{};
  // The turned font is copied from the dialog font, so it keeps that font's size and weight.
  GetObjectW(DialogFont(7.5, true, dpi), sizeof font, &font);
  font.lfEscapement = font.lfOrientation = horizontal ? 0 : 900;
  Selected turned(dc, CreateFontIndirectW(&font));
  SetTextAlign(dc, TA_TOP | TA_LEFT | TA_NOUPDATECP);
  if (horizontal) {
    TextOutW(dc, R(centreX - size.cx / 2.0), R(centreY - height / 2), text.c_str(), static_cast<int>(text.size()));
  } else {
    // Turned a quarter counter-clockwise: the text runs up from the bottom of its ground.
    TextOutW(dc, R(centreX - height / 2), R(centreY + size.cx / 2.0), text.c_str(), static_cast<int>(text.size()));
  }
}

}  // namespace

SketchPicture DrawSketch(const DialogSpec& dialog, std::size_t figure, const FieldTexts& fields) {
  const SketchInput input = SketchInputOf(dialog, figure, fields);
  SketchPicture picture;
  picture.angle = input.angle;
  // The figure is drawn on a new drawing for each call, so the preview never touches a drawing the
  // user works in.
  picture.result = cad::DrawFigureOnNewDrawing(dialog, figure, input.texts, {}, false);
  // The message is filled only when the figure was refused; the marks are still collected either
  // way.
  if (!picture.result.outcome.drawn && picture.result.outcome.refusal) {
    picture.message = picture.result.outcome.refusal->what();
  }
  picture.marks = SketchMarksOf(dialog, figure, fields, input);
  return picture;
}

void PaintSketch(HDC dc, const RECT& area, UINT dpi, const DialogSpec& dialog, std::size_t figure,
                 const SketchPicture& picture) {
  FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  // s is the scale from design pixels to screen pixels: 1.5 at 144 dpi.
  const double s = dpi / 96.0;
  if (!picture.result.outcome.drawn) {
    // A refused figure shows only its message, centred and wrapped, 4 design pixels inside the
    // area's edges.
    RECT inside{area.left + R(4 * s), area.top + R(4 * s), area.right - R(4 * s), area.bottom - R(4 * s)};
    HGDIOBJ old = SelectObject(dc, DialogFont(9, true, dpi));
    SetTextColor(dc, kGrey);
    SetBkMode(dc, TRANSPARENT);
    std::wstring text = Wide(picture.message);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &inside, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, old);
    return;
  }
  const cad::Drawing& drawing = picture.result.drawing;
  const std::vector<SketchMark>& marks = picture.marks;
  std::vector<SketchLabelSize> labels;
  for (const SketchMark& mark : marks) labels.push_back(LabelSize(dc, mark.label, s, dpi));
  const cad::Extents extents = cad::DrawingExtents(drawing);
  std::optional<SketchWorldBox> figureBox;
  // An empty drawing gives no box, so LayOutSketch places the marks alone.
  if (!extents.empty) figureBox = SketchWorldBox{extents.min.x, extents.min.y, extents.max.x, extents.max.y};
  const SketchRect bounds{static_cast<double>(area.left), static_cast<double>(area.top),
                          static_cast<double>(area.right), static_cast<double>(area.bottom)};
  const SketchLayout fit = LayOutSketch(marks, figureBox, bounds, s, labels);
  // at() throws where figure is not an index into the dialog's figures.
  PaintEntities(dc, drawing, fit, dialog.figures.at(figure).sketch.colors);
  for (std::size_t i = 0; i < marks.size(); ++i) {
    PaintMark(dc, fit.marks[i], marks[i].label, IsHorizontalMark(marks[i].side), marks[i].broken, s, dpi);
  }
  const double baseX = fit.X(0), baseY = fit.Y(0);
  // The ray is drawn only for a non-zero finite angle, so 0, NaN and infinities show nothing.
  if (picture.angle != 0 && std::isfinite(picture.angle)) {
    // The angle the figure is drawn at: a short ray from the base point and its degrees.
    Selected pen(dc, CreatePen(PS_SOLID, 1, kOrange));
    const double radians = picture.angle * kPi / 180;
    // The ray is 22 design pixels long; its y is subtracted because screen y runs down.
    Line(dc, baseX, baseY, baseX + std::cos(radians) * 22 * s, baseY - std::sin(radians) * 22 * s);
    HGDIOBJ old = SelectObject(dc, DialogFont(7.5, true, dpi));
    SetTextColor(dc, kOrange);
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_BASELINE | TA_LEFT | TA_NOUPDATECP);
    const std::wstring degrees = Wide(SketchValueText(picture.angle) + "°");
    TextOutW(dc, R(baseX + 6 * s), R(baseY + 12 * s), degrees.c_str(), static_cast<int>(degrees.size()));
    SelectObject(dc, old);
  }
  Selected pen(dc, CreatePen(PS_SOLID, 1, kBasePoint));
  const double half = 4 * s;
  // The +1 makes up for LineTo leaving out its end pixel; the second arm runs upward, so its end
  // moves 1 further up instead.
  Line(dc, baseX - half, baseY - half, baseX + half + 1, baseY + half + 1);
  Line(dc, baseX - half, baseY + half, baseX + half + 1, baseY - half - 1);
}

}  // namespace kobaru::win
