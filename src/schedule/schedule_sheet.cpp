#include "schedule/schedule_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/number_text.h"
#include "schedule/dimension_lines.h"
#include "schedule/drawing_merge.h"

namespace kobaru::schedule {
namespace {

constexpr double kCellPaddingY = 2;  // between an elevation and its cell's top and bottom
constexpr double kNoteGap = 1.5;     // between the width's dimension line and the scale note
constexpr double kHeadroom = 4;      // the most an elevation may stand above its row's head line

// One text cell of the title block or the totals box, in paper millimetres from the box's
// lower-left corner; an empty text is filled in from the schedule.
struct LabelCell {
  Box box;
  const char* text;
  double height;
};

// The title block, 180 × 30: project, title, then date, scale and page.
enum TitleValue { kProject, kTitle, kDate, kScale, kPage, kTitleValueCount };
constexpr LabelCell kTitleLabels[] = {
    {{0, 20, 22, 30}, "工事名称", kHeadingTextHeight}, {{0, 10, 22, 20}, "図面名称", kHeadingTextHeight},
    {{0, 0, 22, 10}, "日付", kHeadingTextHeight},      {{70, 0, 92, 10}, "縮尺", kHeadingTextHeight},
    {{114, 0, 136, 10}, "頁", kHeadingTextHeight},
};
constexpr Box kTitleValues[kTitleValueCount] = {
    {22, 20, 180, 30}, {22, 10, 180, 20}, {22, 0, 70, 10}, {92, 0, 114, 10}, {136, 0, 180, 10}};
constexpr double kTitleValueHeights[kTitleValueCount] = {3.5, 4.5, kTextHeight, kTextHeight, kTextHeight};

// The totals box, 64 × 16: this frame's quantity and the whole schedule's.
constexpr LabelCell kTotalsLabels[] = {{{0, 8, 44, 16}, "本図の数量計", kTextHeight},
                                       {{0, 0, 44, 8}, "全体の数量計", kTextHeight}};
constexpr Box kTotalsValues[] = {{44, 8, 64, 16}, {44, 0, 64, 8}};

Box Offset(const Box& box, const Box& in) {
  return {in.left + box.left, in.bottom + box.bottom, in.left + box.right, in.bottom + box.top};
}

// Draws on one frame, in paper millimetres from the frame's lower-left corner.
class FramePen {
 public:
  FramePen(cad::Drawing& drawing, const ScheduleLayers& layers, double scale, cad::Point origin)
      : drawing_(drawing), layers_(layers), scale_(scale), origin_(origin) {}

  cad::Point World(double x, double y) const { return {origin_.x + x * scale_, origin_.y + y * scale_}; }
  double scale() const { return scale_; }
  cad::Drawing& drawing() { return drawing_; }
  const ScheduleLayers& layers() const { return layers_; }

  void Line(std::size_t layer, double x0, double y0, double x1, double y1) {
    drawing_.Add(cad::Entity{layer, cad::Line{World(x0, y0), World(x1, y1)}});
  }
  void Rectangle(std::size_t layer, const Box& box) {
    Line(layer, box.left, box.bottom, box.left, box.top);
    Line(layer, box.left, box.top, box.right, box.top);
    Line(layer, box.right, box.top, box.right, box.bottom);
    Line(layer, box.right, box.bottom, box.left, box.bottom);
  }
  void Text(const cad::Point& world, double height, cad::TextAlign align, std::string value) {
    if (value.empty()) return;
    cad::Text text;
    text.point = text.second = world;
    text.height = height * scale_;
    text.align = align;
    text.value = std::move(value);
    drawing_.Add(cad::Entity{layers_.texts, std::move(text)});
  }
  // Lines of text centred in a box, one under the other.
  void Centred(const Box& box, const std::vector<std::string>& lines, double height) {
    const double first = box.centreY() + static_cast<double>(lines.size() - 1) / 2 * kLinePitch;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      Text(World(box.centreX(), first - static_cast<double>(i) * kLinePitch), height, cad::TextAlign::MiddleCenter,
           lines[i]);
    }
  }
  void Centred(const Box& box, const std::string& text, double height) {
    Centred(box, std::vector<std::string>{text}, height);
  }
  void LeftAligned(const Box& box, const std::string& text, double height) {
    Text(World(box.left + 3, box.centreY()), height, cad::TextAlign::MiddleLeft, text);
  }

 private:
  cad::Drawing& drawing_;
  const ScheduleLayers& layers_;
  double scale_;
  cad::Point origin_;
};

// The rules of a box of labelled cells: the outline and each cell's outline.
void DrawLabelBox(FramePen& pen, const Box& in, const LabelCell* labels, std::size_t labelCount, const Box* values,
                  std::size_t valueCount) {
  pen.Rectangle(pen.layers().frame, in);
  for (std::size_t i = 0; i < labelCount; ++i) {
    const Box box = Offset(labels[i].box, in);
    // Each cell's left and top rules; the outline closes the rest.
    pen.Line(pen.layers().frame, box.left, box.bottom, box.left, box.top);
    pen.Line(pen.layers().frame, box.left, box.top, box.right, box.top);
    pen.Centred(box, labels[i].text, labels[i].height);
  }
  for (std::size_t i = 0; i < valueCount; ++i) {
    const Box box = Offset(values[i], in);
    pen.Line(pen.layers().frame, box.left, box.bottom, box.left, box.top);
    pen.Line(pen.layers().frame, box.left, box.top, box.right, box.top);
  }
}

void DrawTitleBlock(FramePen& pen, const SheetLayout& layout, const ScheduleOptions& options, std::size_t frame,
                    std::size_t frames) {
  DrawLabelBox(pen, layout.titleBlock, kTitleLabels, std::size(kTitleLabels), kTitleValues, std::size(kTitleValues));
  const std::string values[kTitleValueCount] = {options.project, options.title, options.date,
                                                "1/" + std::to_string(options.scale),
                                                std::to_string(frame + 1) + "/" + std::to_string(frames)};
  for (std::size_t i = 0; i < kTitleValueCount; ++i) {
    const Box box = Offset(kTitleValues[i], layout.titleBlock);
    if (i == kProject || i == kTitle) {
      pen.LeftAligned(box, values[i], kTitleValueHeights[i]);
    } else {
      pen.Centred(box, values[i], kTitleValueHeights[i]);
    }
  }
}

void DrawTotals(FramePen& pen, const SheetLayout& layout, std::int64_t frameTotal, std::int64_t total) {
  DrawLabelBox(pen, layout.totalsBox, kTotalsLabels, std::size(kTotalsLabels), kTotalsValues, std::size(kTotalsValues));
  pen.Centred(Offset(kTotalsValues[0], layout.totalsBox), std::to_string(frameTotal), kTextHeight);
  pen.Centred(Offset(kTotalsValues[1], layout.totalsBox), std::to_string(total), kTextHeight);
}

// A tier's table: its rules and its heading column.
void DrawTable(FramePen& pen, const SheetLayout& layout, std::size_t tier) {
  const Box table = layout.Table(tier);
  const std::size_t layer = pen.layers().table;
  pen.Rectangle(layer, table);
  for (std::size_t row = 1; row < kRowCount; ++row) {
    const double y = layout.Cell(tier, 0, row).top;
    pen.Line(layer, table.left, y, table.right, y);
  }
  for (std::size_t column = 1; column <= layout.columns; ++column) {
    const double x = layout.Cell(tier, column, 0).left;
    pen.Line(layer, x, table.bottom, x, table.top);
  }
  pen.Centred(layout.Cell(tier, 0, kMarkRow), "符号", kHeadingTextHeight);
  pen.Centred(layout.Cell(tier, 0, kPictureRow), "姿図", kHeadingTextHeight);
  for (std::size_t r = 0; r < kPropertyRowCount; ++r) {
    pen.Centred(layout.Cell(tier, 0, kFirstPropertyRow + r), std::string(PropertyRows()[r].heading),
                kHeadingTextHeight);
  }
}

// The world point nearest to a point, in whole drawing units: the elevations' base points, so
// that their full-size coordinates stay exact.
cad::Point Whole(const cad::Point& p) { return {std::round(p.x), std::round(p.y)}; }

// One fitting's column: its mark, its elevation hung from the tier's head line, the dimension
// lines, the scale note when it is drawn smaller, and the property texts.
void DrawFittingColumn(FramePen& pen, DrawingMerge& merge, const SheetLayout& layout, const ScheduleOptions& options,
                       std::size_t tier, std::size_t column, double headY, const Fitting& fitting,
                       const FittingPicture& picture) {
  const double S = options.scale;
  const Box markCell = layout.Cell(tier, column, kMarkRow);
  merge.Add(picture.mark, {pen.World(markCell.centreX(), markCell.centreY()), 1});

  const Box pictureCell = layout.Cell(tier, column, kPictureRow);
  const double f = 1.0 / picture.scale;
  const double k = S / picture.scale;
  const cad::Point base =
      Whole(pen.World(pictureCell.centreX() - (picture.left + picture.right) / 2, headY - picture.head * f));
  merge.Add(picture.elevation, {base, k});

  DimensionPen dimensions(pen.drawing(), pen.layers().dimensions, S);
  const cad::Extents& e = picture.extents;
  double noteY = base.y + e.min.y * k - kNoteGap * S;
  if (fitting.width) {
    const double x0 = base.x + picture.openingLeft * k;
    const double objectY = base.y + e.min.y * k;
    const double lineY = objectY - kDimensionOffset * S;
    dimensions.Horizontal(x0, x0 + *fitting.width * k, lineY, objectY, NumberText(*fitting.width));
    noteY = lineY - kNoteGap * S;
  }
  if (fitting.height) {
    const double objectX = base.x + e.min.x * k;
    dimensions.Vertical(base.y, base.y + *fitting.height * k, objectX - kDimensionOffset * S, objectX,
                        NumberText(*fitting.height));
  }
  if (picture.scale != options.scale) {
    pen.Text({pen.World(pictureCell.centreX(), 0).x, noteY}, kTextHeight, cad::TextAlign::TopCenter,
             "※縮尺 1/" + std::to_string(picture.scale));
  }
  for (std::size_t r = 0; r < kPropertyRowCount; ++r) {
    pen.Centred(layout.Cell(tier, column, kFirstPropertyRow + r), fitting.cells[r], kTextHeight);
  }
}

}  // namespace

ScheduleLayers AddScheduleLayers(cad::Drawing& drawing) {
  auto add = [&](const char* name, int color) {
    const std::size_t index = drawing.LayerIndex(name);
    drawing.layer(index).color = color;
    return index;
  };
  ScheduleLayers layers;
  layers.frame = add(kFrameLayer, 7);
  layers.table = add(kTableLayer, 8);
  layers.texts = add(kTextLayer, 7);
  layers.dimensions = add(kDimensionLayer, 3);
  return layers;
}

std::size_t FrameCount(const SheetLayout& layout, std::size_t fittings) {
  return std::max<std::size_t>(1, (fittings + layout.perFrame() - 1) / layout.perFrame());
}

void DrawScheduleFrames(cad::Drawing& drawing, const ScheduleLayers& layers, const SheetLayout& layout,
                        const ScheduleOptions& options, const std::vector<Fitting>& fittings,
                        const std::vector<FittingPicture>& pictures, const cad::Drawing& scratch) {
  DrawingMerge merge(scratch, drawing);
  const std::size_t firstEntity = drawing.entities().size();
  const std::size_t frames = FrameCount(layout, fittings.size());
  // Room made at once for what the frames add: the pictures' entities, and about 21 more a column
  // (its property texts and dimension lines) and 82 a frame (border, title block, tables). A
  // drawing grown entity by entity moves every entity to new memory each time it doubles: for
  // ten thousand fittings, half a million entities moved, in memory faulted in anew.
  constexpr std::size_t kEntitiesPerColumn = 22, kEntitiesPerFrame = 84;
  std::size_t room = firstEntity + fittings.size() * kEntitiesPerColumn + frames * kEntitiesPerFrame;
  for (const FittingPicture& picture : pictures) room += picture.mark.size() + picture.elevation.size();
  drawing.ReserveEntities(room);
  std::int64_t total = 0;
  for (const Fitting& fitting : fittings) total += fitting.quantity;
  const double S = options.scale;
  for (std::size_t frame = 0; frame < frames; ++frame) {
    const cad::Point origin{options.origin.x + static_cast<double>(frame) * FramePitch(layout) * S, options.origin.y};
    FramePen pen(drawing, layers, S, origin);
    pen.Rectangle(layers.frame, layout.border);
    DrawTitleBlock(pen, layout, options, frame, frames);
    const std::size_t first = frame * layout.perFrame();
    const std::size_t end = std::min(fittings.size(), first + layout.perFrame());
    std::int64_t frameTotal = 0;
    for (std::size_t i = first; i < end; ++i) frameTotal += fittings[i].quantity;
    DrawTotals(pen, layout, frameTotal, total);
    for (std::size_t tier = 0; tier < layout.tiers; ++tier) {
      const std::size_t tierFirst = first + tier * layout.columns;
      const std::size_t tierEnd = std::min(end, tierFirst + layout.columns);
      if (tierFirst >= tierEnd) break;
      DrawTable(pen, layout, tier);
      // The heads line up: the tier's elevations hang from one line, placed so that together
      // they stand in the middle of the row.
      double above = 0, below = 0;
      for (std::size_t i = tierFirst; i < tierEnd; ++i) {
        above = std::max(above, pictures[i].above);
        below = std::max(below, pictures[i].below);
      }
      const Box row = layout.Cell(tier, 1, kPictureRow);
      const double headY = row.centreY() + (above + below) / 2 - above;
      for (std::size_t i = tierFirst; i < tierEnd; ++i) {
        DrawFittingColumn(pen, merge, layout, options, tier, 1 + i - tierFirst, headY, fittings[i], pictures[i]);
      }
    }
  }
  // The sheet is plotted at its scale: its entities take the linetype scale of a figure of that
  // scale, as a placement of no figure, so that every writer gives them their dashes at it.
  drawing.AddPlacement("", {}, 0, firstEntity, S);
}

PictureRoom RoomOf(const SheetLayout& layout) {
  return {.width = kColumnWidth - 2 * kCellPaddingY,
          .height = layout.rowHeights[kPictureRow] - 2 * kCellPaddingY,
          .headroom = kHeadroom};
}

}  // namespace kobaru::schedule
