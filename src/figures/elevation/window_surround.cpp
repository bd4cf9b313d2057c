#include "figures/elevation/window_surround.h"

namespace kobaru {

void WindowSurround(DrawFrame& f, double W, double H) {
  f.UseLayer(LayerKey::LayerFittingOutline);
  f.Send(Compose("LINE @0,0 @0,{}   ", {H}));
  f.UseLayer(LayerKey::LayerFittingOutline);
  f.Send(Compose("LINE @0,0 @{},0   ", {W}));
  f.UseLayer(LayerKey::LayerFittingOutline);
  f.Send(Compose("LINE @0,0 @0,{}   ", {-H}));
  f.UseLayer(LayerKey::LayerFittingOutline);
  f.Send(Compose("LINE @0,0 @{},0   ", {-W}));
  f.UseLayer(LayerKey::LayerFittingOutline);
  f.Send(Compose("LINE @-15,0 @0,{}   @0,0 @{},0   @0,0 @0,{}   @0,0 @{},0   ", {H + 15, W + 30, -H - 15, -W - 30}));
  f.UseLayer(LayerKey::LayerFittingOutline);
  f.Send(Compose("LINE @-25,-25 @0,{}   @0,0 @{},0   @0,0 @0,{}   @0,0 @{},0   ", {H + 65, W + 80, -H - 65, -W - 80}));
  f.UseLayer(LayerKey::LayerFittingOutline);
}

void SingleSashGlass(DrawFrame& f, double W, double H) {
  f.Send(Compose("LINE @80,65 @0,{}   @0,0 @{},0   @0,0 @0,{}   @0,0 @{},0   ", {H - 80, W - 80, -H + 80, -W + 80}));
}

void SlidingSashes(DrawFrame& f, double W, double H) {
  f.Send(
      Compose("LINE @80,65 @0,{}   @0,0 @{},0   @0,40 @0,{}   @0,40 @{},0   "
              "@{},0 @0,{}   @0,0 @{},0   @0,0 @0,{}   @0,0 @{},0   ",
              {H - 80, W / 2 - 60, -H, -W / 2 + 60, W / 2 - 20, H - 80, W / 2 - 60, -H + 80, -W / 2 + 60}));
}

}  // namespace kobaru
