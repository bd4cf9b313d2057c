#include "dialogs/common_controls.h"
#include "figures/elevation/elevation_controls.h"
#include "figures/elevation/window_surround.h"

namespace kobaru {
namespace {

// A fixed window seen from the front: the surround, the glass pane (10 inside the opening's left
// edge, 20 inside the right, 15 inside top and bottom) and the label "FIX" on the pane's bottom
// edge. The TEXT string ends at its carriage return.
void DrawFixWindowElevation(DrawFrame& f) {
  const double W = f.Number("Text1");
  const double H = f.Number("Text2");

  WindowSurround(f, W, H);
  f.Send(Compose("LINE @50,40 @0,{}   @0,0 @{},0   @0,0 @0,{}   @0,0 @{},0  ", {H - 30, W - 30, -H + 30, -W + 30}));
  f.UseLayer(LayerKey::LayerNoteText);
  f.Last("TEXT J BL @60,0 125 0 FIX\r");
}

}  // namespace

const DialogSpec& FixWindowElevationDialog() {
  static const DialogSpec dialog{
      .form = "frmW2_50_2",
      .caption = "展開図用\u3000＜FIX窓＞\u3000姿図",
      .menu = {.name = "mnuSugata2", .caption = "FIX窓 姿図", .group = MenuGroup::Elevation, .position = 20},
      .fields = {ElevationWidthField("1800"), WindowHeightField("900")},
      .groups = {ElevationLayerGroup("Text3", "Option1")},
      .figures = {{.slug = "fix-window-elevation",
                   .generate = DrawFixWindowElevation,
                   .reads = {"Text1", "Text2"},
                   .sketch = ElevationSketch()}},
      .buttons = StandardButtons(),
      .client = kElevationClient,
  };
  return dialog;
}

}  // namespace kobaru
