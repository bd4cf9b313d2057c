#pragma once
// Test support: one DRAW of a registered figure on the embedded CAD, and the variants of its
// options.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cad/embedded_cad_link.h"
#include "core/number_read.h"
#include "dialogs/drawing_dialog.h"
#include "export/figure_drawing.h"
#include "figures/registry.h"

namespace kobaru::cad::test {

using Sets = std::vector<std::pair<std::string, std::string>>;

// A DRAW on a drawing that first ran the program's layer script.
struct FigureRun {
  std::unique_ptr<Drawing> drawing = std::make_unique<Drawing>();
  std::unique_ptr<EmbeddedCadLink> link;
  DrawOutcome outcome;
  FieldTexts fields;
};

inline FigureRun RunFigure(const FigureRef& figure, const Sets& sets, Point at) {
  FigureRun run;
  run.fields = DefaultFieldTexts(*figure.dialog);
  for (const auto& [control, text] : sets) run.fields.Set(control, text);
  LoadLayerScript(*run.drawing);
  run.drawing->ClearNotes();
  run.link = std::make_unique<EmbeddedCadLink>(*run.drawing, FixedPoint(at));
  run.outcome = RunDraw(*figure.dialog, figure.index, run.fields, *run.link);
  return run;
}

// The settings a user can reach with the options: the defaults, then each option of each group
// clicked on its own.
inline std::vector<Sets> OptionVariants(const DialogSpec& dialog) {
  std::vector<Sets> variants = {{}};
  for (const OptionGroupSpec& group : dialog.groups) {
    for (std::size_t o = 0; o < group.options.size(); ++o) {
      if (o == group.start) continue;
      Sets sets;
      for (std::size_t i = 0; i < group.stateControls.size() && i < group.options[o].writes.size(); ++i) {
        sets.emplace_back(group.stateControls[i], group.options[o].writes[i]);
      }
      variants.push_back(sets);
    }
  }
  return variants;
}

// The control of a field by the symbol the figure's geometry uses for it ("W", "D" …).
inline std::string ControlOf(const DialogSpec& dialog, const std::string& symbol) {
  for (const FieldSpec& field : dialog.fields) {
    if (field.symbol == symbol) return field.control;
  }
  return "";
}

inline std::string Describe(const Sets& sets) {
  std::string out;
  for (const auto& [control, text] : sets) out += control + "=" + text + " ";
  return out.empty() ? "defaults" : out;
}

}  // namespace kobaru::cad::test
