#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "cad/drawing.h"
#include "schedule/drawing_takeoff.h"

namespace kobaru::schedule {

// A fitting mark symbol to place (the fitting mark figure, "fitting-mark"): its two texts, the
// point it is centred on and its drawing scale (the denominator, one of the figure's scales).
struct MarkSymbol {
  std::string symbol;
  std::string number;
  cad::Point at;
  int scale = 100;
  bool operator==(const MarkSymbol&) const = default;
};

// What "符号を振る" does to a drawing: the marks it gives the fittings that have none (the take-off's
// marks: the one mark their kind carries, else the next of their family's prefix, the largest
// first), the fitting mark symbols it places, one beside each fitting that has no symbol of its
// mark near it (centred above the fitting, clear of it by half the symbol's radius), and the
// fittings whose marks the symbol cannot show (no letters, hyphen and number, such as "X"). Or why
// nothing is done: two different fittings under one mark (Japanese).
struct MarkingPlan {
  std::vector<TagWrite> marks;
  std::vector<MarkSymbol> symbols;
  std::vector<std::string> unshown;  // the marks, each once
  std::optional<std::string> refusal;
  bool empty() const { return marks.empty() && symbols.empty(); }
};
MarkingPlan PlanMarking(const cad::Drawing& drawing, const MarkPrefixes& prefixes = {});

// Writes the marks and draws the symbols (each a placement of the fitting mark figure, with its
// attributes, as its DRAW on the sheet records it) on the drawing.
void ApplyMarking(cad::Drawing& drawing, const MarkingPlan& plan);

}  // namespace kobaru::schedule
