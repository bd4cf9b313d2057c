// The layer panel's changes on the sheet: each an undo step (or part of the step in progress),
// marking the drawing changed so that it is saved (and kept for recovery) with the layers' states.
#include "gui/drawing_sheet.h"

namespace kobaru::gui {
namespace {

std::string StepLabel(cad::LayerChange change, const std::string& layer) {
  switch (change) {
    case cad::LayerChange::Show: return "画層「" + layer + "」の表示";
    case cad::LayerChange::Hide: return "画層「" + layer + "」の非表示";
    case cad::LayerChange::Lock: return "画層「" + layer + "」のロック";
    case cad::LayerChange::Unlock: return "画層「" + layer + "」のロック解除";
    case cad::LayerChange::MakeCurrent: return "現在の画層「" + layer + "」";
  }
  return "画層";
}

}  // namespace

bool DrawingSheet::ChangeLayerState(std::size_t index, cad::LayerChange change) {
  if (index >= drawing_.layers().size()) return false;
  // A DRAW whose window has not said its end yet is over: the change is a step of its own. A DRAW
  // waiting for its base point goes on: the change joins its step.
  session_.CloseLeftOpenDraw();
  const std::string label = StepLabel(change, drawing_.layers()[index].name);
  bool changed = false;
  bool done = false;
  if (history_.open()) {
    // A command or DRAW in progress: its step takes the change in with its own.
    done = changed = cad::ChangeLayer(drawing_, index, change);
  } else {
    history_.Begin();
    done = cad::ChangeLayer(drawing_, index, change);
    changed = history_.End(label);
  }
  if (changed) Changed();
  emit drawingChanged();
  return done;
}

}  // namespace kobaru::gui
