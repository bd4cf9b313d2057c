#pragma once
#include "cad/drawing.h"

namespace kobaru::cad {

// A box around drawn entities, in world coordinates. Empty when nothing is drawn.
struct Extents {
  Point min;
  Point max;
  bool empty = true;
  void Add(const Point& p);
};

// A full-width character's width in text heights: one em, and a TrueType font's em is about a
// quarter more than the height a CAD gives its text.
inline constexpr double kFullWidthShare = 1.25;

// The extents of a text: its box estimated from the height and the number of characters
// (full-width characters an em, 1.25 heights, wide; others seven tenths), turned by its rotation.
void AddTextExtents(Extents& extents, const Text& text);
// Where a text sits against its point: the share of its width that lies before the point along
// the baseline (0 left, 0.5 centred, 1 right), and how far the baseline lies above the point
// (negative: below), as a CAD places the justifications.
double TextShareBefore(TextAlign align);
double TextBaselineRise(TextAlign align, double height);
// The estimated width of a text, which the SVG box, the DXF's first point of a justified text
// and the sheet share: full-width characters 1.25 heights wide, others seven tenths; aligned
// and fitted texts the length between their two points.
double TextWidth(const Text& text);
// The corner of a text's box where its baseline starts, and its estimated width.
Point TextBaselineStart(const Text& text, double& width);

// Widens the extents by one entity (an arc by its swept part only).
void AddEntityExtents(Extents& extents, const Entity& entity);

// The extents of every entity of the drawing (arcs by their swept part only).
Extents DrawingExtents(const Drawing& drawing);

// Whether every entity lies within `reach` of `base` along both axes (an empty drawing does; a
// coordinate that is not a number does not).
bool WithinReach(const Extents& extents, const Point& base, double reach);

}  // namespace kobaru::cad
