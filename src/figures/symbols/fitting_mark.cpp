#include "figures/symbols/symbol_figures.h"

namespace kobaru {

// A circle of radius R*S centred on the picked point, split by a horizontal diameter, with the
// fitting symbol half a radius above the centre and the number half a radius below. Every point
// chains from the one before: the number from the symbol's point, the diameter from the number's,
// the circle's centre from the diameter's right end.
void DrawFittingMark(DrawFrame& f) {
  const double S = f.Number("Text5");
  const double R = f.Number("Text6");
  const std::string& symbol = f.Text("Text3");
  const std::string& number = f.Text("Text4");

  f.UseLayer(LayerKey::LayerKeyPlanMark);
  f.Send(MiddleText(0, R * S / 2, 2.5 * S, symbol));
  f.Send(MiddleText(0, -1 * R * S, 2.5 * S, number));
  f.Send(Compose("LINE @{},{} @{},0  ", {-1 * R * S, R * S / 2, R * S * 2}));
  f.Last(Compose("CIRCLE @{},0 {} ", {-1 * R * S, R * S}));
}

}  // namespace kobaru
