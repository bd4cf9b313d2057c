#include "figures/symbols/symbol_figures.h"

namespace kobaru {

// The grid line's name, 3 paper millimetres high, centred one radius from the picked point in the
// chosen direction (BX, BY), then the circle around it whose edge passes through the picked point.
// The name travels only inside the script, which its carriage return ends.
void DrawGridMarker(DrawFrame& f) {
  const double S = f.Number("Text5");
  const double R = f.Number("Text6");
  const double BX = f.Strict("Text7");
  const double BY = f.Strict("Text8");
  const std::string& name = f.Text("Text1");

  f.UseLayer(LayerKey::LayerGridDimension);
  f.Script(MiddleText(BX * S * R, BY * S * R, 3 * S, name));
  f.Last(Compose("CIRCLE @ {} ", {R * S}));
}

}  // namespace kobaru
