#include "figures/elevation/door_surround.h"

namespace kobaru {

void DoorStopFrameAndCasing(DrawFrame& f, double W, double H, double S) {
  f.UseLayer(LayerKey::LayerFittingDotted);
  if (S == 1) f.Send(Compose("LINE @0,0 @0,{}   @0,0 @{},0   @0,0 @0,{}   @{},0  ", {H, W, -H, -W}));
  DoorFrameAndCasing(f, W, H);
}

void DoorFrameAndCasing(DrawFrame& f, double W, double H) {
  f.UseLayer(LayerKey::LayerFittingOutline);
  f.Send(Compose("LINE @-15,0 @0,{}   @0,0 @{},0   @0,0 @0,{}   ", {H + 15, W + 30, -H - 15}));
  f.UseLayer(LayerKey::LayerFittingOutline);
  f.Send(Compose("LINE @{},0 @0,{}   @0,0 @{},0   @0,0 @0,{}   ", {-W - 55, H + 40, W + 80, -H - 40}));
}

}  // namespace kobaru
