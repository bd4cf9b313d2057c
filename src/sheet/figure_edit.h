#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "cad/drawing.h"
#include "core/field_texts.h"
#include "dialogs/fitting_tags.h"
#include "figures/registry.h"

namespace kobaru::sheet {

// A placed figure as its dialog opens it again: the figure, its dialog's field texts as its DRAW
// read them (from the placement's attributes), and the fitting's tags. The angle field holds the
// placement's rotation when the figure was turned since it was drawn.
struct FigureToEdit {
  FigureRef figure;
  FieldTexts fields;
  FittingTags tags;
  cad::Placement placement;  // as it stands; a DRAW from the dialog takes its place
};

// The placement opened for editing, or why it cannot be (in Japanese): a figure that carries no
// field texts (a symbol, or a block another CAD made) cannot be opened in a dialog, nor one whose
// shape is no longer what its dialog draws from them (mirrored since it was drawn).
struct FigureEditReading {
  std::optional<FigureToEdit> edit;
  std::string whyNot;
};
FigureEditReading FigureForEditing(const cad::Drawing& drawing, std::size_t placement);

// Where a placement opened for editing stands in the drawing now (the drawing may have changed
// while its dialog was open): its index, or none when it is gone or was changed.
std::optional<std::size_t> FindPlacement(const cad::Drawing& drawing, const cad::Placement& placement);

}  // namespace kobaru::sheet
