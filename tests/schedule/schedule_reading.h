#pragma once
// Test support: a schedule's drawing read back by what it shows, column by column: the fitting
// mark, the table's rules, the elevation, its dimension lines and the texts under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "cad/drawing.h"
#include "cad/extents.h"
#include "cad/shape_match.h"
#include "schedule/schedule_sheet.h"
#include "schedule/sheet_layout.h"

namespace kobaru::schedule::test {

using cad::test::Near;

// The layer of the fitting marks.
inline const std::string kMarkLayer = "キープラン記号";

// A point every shape has, to say where it lies.
inline cad::Point AnchorOf(const cad::Shape& shape) {
  if (auto* l = std::get_if<cad::Line>(&shape)) return {(l->start.x + l->end.x) / 2, (l->start.y + l->end.y) / 2};
  if (auto* c = std::get_if<cad::Circle>(&shape)) return c->center;
  if (auto* a = std::get_if<cad::Arc>(&shape)) return a->center;
  return std::get<cad::Text>(shape).point;
}

// A shape drawn at full size with its base point at 0,0, placed at `base` and scaled by k.
inline cad::Shape Placed(cad::Shape shape, const cad::Point& base, double k) {
  auto at = [&](const cad::Point& p) { return cad::Point{base.x + p.x * k, base.y + p.y * k}; };
  if (auto* l = std::get_if<cad::Line>(&shape)) {
    l->start = at(l->start);
    l->end = at(l->end);
  } else if (auto* c = std::get_if<cad::Circle>(&shape)) {
    c->center = at(c->center);
    c->radius *= k;
  } else if (auto* a = std::get_if<cad::Arc>(&shape)) {
    a->center = at(a->center);
    a->radius *= k;
  } else {
    auto& t = std::get<cad::Text>(shape);
    t.point = at(t.point);
    t.second = at(t.second);
    t.height *= k;
  }
  return shape;
}

// What the drawing shows in one fitting's column.
struct Column {
  cad::Point markCentre;
  std::vector<std::string> markTexts;  // top to bottom
  std::vector<double> rowLines;        // the table's rules across the column, top to bottom
  std::vector<const cad::Entity*> elevation;
  std::vector<const cad::Entity*> dimensions;
  std::vector<const cad::Entity*> texts;  // the schedule's texts under the mark row
  // The dimension lines: the longest horizontal and vertical ones, and the values in order.
  const cad::Line* widthLine = nullptr;
  const cad::Line* heightLine = nullptr;
  std::vector<std::string> values;
};

class ScheduleReading {
 public:
  ScheduleReading(const cad::Drawing& drawing, double scale) : drawing_(drawing), scale_(scale) {}

  const std::string& LayerOf(const cad::Entity& entity) const { return drawing_.LayerOf(entity).name; }

  std::vector<const cad::Entity*> OnLayer(const std::string& layer) const {
    std::vector<const cad::Entity*> out;
    for (const cad::Entity& entity : drawing_.entities()) {
      if (LayerOf(entity) == layer) out.push_back(&entity);
    }
    return out;
  }

  // One column per fitting mark, in the order the marks were drawn.
  std::vector<Column> Columns() const {
    std::vector<Column> columns;
    for (const cad::Entity* e : OnLayer(kMarkLayer)) {
      if (auto* c = std::get_if<cad::Circle>(&e->shape)) columns.push_back(ColumnAt(c->center, c->radius));
    }
    return columns;
  }

 private:
  Column ColumnAt(const cad::Point& centre, double radius) const {
    Column column;
    column.markCentre = centre;
    const double half = kColumnWidth / 2 * scale_;
    auto inColumn = [&](const cad::Point& p) { return p.x > centre.x - half && p.x < centre.x + half; };
    std::vector<std::pair<double, std::string>> markTexts;
    for (const cad::Entity* e : OnLayer(kMarkLayer)) {
      if (auto* t = std::get_if<cad::Text>(&e->shape);
          t && std::hypot(t->point.x - centre.x, t->point.y - centre.y) < radius) {
        markTexts.emplace_back(-t->point.y, t->value);
      }
    }
    std::sort(markTexts.begin(), markTexts.end());
    for (const auto& [y, text] : markTexts) column.markTexts.push_back(text);
    std::set<double, std::greater<>> lines;
    for (const cad::Entity* e : OnLayer(kTableLayer)) {
      const auto& l = std::get<cad::Line>(e->shape);
      if (Near(l.start.y, l.end.y) && std::min(l.start.x, l.end.x) < centre.x &&
          std::max(l.start.x, l.end.x) > centre.x && std::fabs(l.start.y - centre.y) < 600 * scale_) {
        lines.insert(l.start.y);
      }
    }
    // The rules of the mark's own table: the one just above the mark and those below it.
    std::vector<double> below;
    for (double y : lines) {
      if (y < centre.y) below.push_back(y);
    }
    const auto above = std::find_if(lines.rbegin(), lines.rend(), [&](double y) { return y > centre.y; });
    if (above != lines.rend()) column.rowLines.push_back(*above);
    for (std::size_t i = 0; i < below.size() && column.rowLines.size() < kRowCount + 1; ++i)
      column.rowLines.push_back(below[i]);
    if (column.rowLines.size() != kRowCount + 1) return column;
    const double pictureTop = column.rowLines[kPictureRow], pictureBottom = column.rowLines[kPictureRow + 1];
    for (const cad::Entity& e : drawing_.entities()) {
      const cad::Point at = AnchorOf(e.shape);
      if (!inColumn(at) || at.y > column.rowLines[kMarkRow + 1] || at.y < column.rowLines.back()) continue;
      const std::string& layer = LayerOf(e);
      const bool inPicture = at.y < pictureTop && at.y > pictureBottom;
      if (layer == kDimensionLayer) {
        column.dimensions.push_back(&e);
      } else if (layer == kTextLayer) {
        column.texts.push_back(&e);
      } else if (inPicture && layer != kTableLayer && layer != kFrameLayer) {
        column.elevation.push_back(&e);
      }
    }
    for (const cad::Entity* e : column.dimensions) {
      if (auto* l = std::get_if<cad::Line>(&e->shape)) {
        const double dx = std::fabs(l->end.x - l->start.x), dy = std::fabs(l->end.y - l->start.y);
        if (Near(dy, 0) && (!column.widthLine || dx > std::fabs(column.widthLine->end.x - column.widthLine->start.x))) {
          column.widthLine = l;
        }
        if (Near(dx, 0) &&
            (!column.heightLine || dy > std::fabs(column.heightLine->end.y - column.heightLine->start.y))) {
          column.heightLine = l;
        }
      } else {
        column.values.push_back(std::get<cad::Text>(e->shape).value);
      }
    }
    return column;
  }

  const cad::Drawing& drawing_;
  double scale_;
};

// The column's elevation is the dialog's DRAW, scaled by k and placed with its base point on the
// opening's corner: the start of the width's dimension line (less `openingLeft`, where the figure
// lies left of its base point) at the foot of the height's.
inline ::testing::AssertionResult IsTheDialogsDraw(const ScheduleReading& reading, const Column& column,
                                                   const cad::Drawing& dialog, double k) {
  if (column.widthLine == nullptr || column.heightLine == nullptr)
    return ::testing::AssertionFailure() << "no dimension lines";
  const cad::Extents extents = cad::DrawingExtents(dialog);
  const double width = std::fabs(column.widthLine->end.x - column.widthLine->start.x) / k;
  const double openingLeft = extents.min.x + extents.max.x < 0 ? -width : 0;
  const cad::Point base{std::min(column.widthLine->start.x, column.widthLine->end.x) - openingLeft * k,
                        std::min(column.heightLine->start.y, column.heightLine->end.y)};
  if (column.elevation.size() != dialog.entities().size()) {
    return ::testing::AssertionFailure() << column.elevation.size() << " entities, the dialog draws "
                                         << dialog.entities().size();
  }
  for (const cad::Entity& expected : dialog.entities()) {
    const cad::Shape placed = Placed(expected.shape, base, k);
    const bool found = std::any_of(column.elevation.begin(), column.elevation.end(), [&](const cad::Entity* e) {
      return reading.LayerOf(*e) == dialog.LayerOf(expected).name && cad::test::SameShape(e->shape, placed);
    });
    if (!found) {
      std::ostringstream shape;
      cad::PrintTo(placed, &shape);
      return ::testing::AssertionFailure() << "missing on " << dialog.LayerOf(expected).name << ": " << shape.str();
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace kobaru::schedule::test
