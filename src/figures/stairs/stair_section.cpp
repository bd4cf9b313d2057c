#include "figures/stairs/stair_section.h"

#include <cmath>

#include "core/number_text.h"

namespace kobaru {
namespace {

// The number of steps as a whole count: N rounded to the nearest whole number, an exact half
// going to the even neighbour (2.5 gives 2, 3.5 gives 4). A count outside -32768 … 32767 cannot
// be held, so the DRAW is refused, naming the field, before anything is sent.
int StepCount(const DrawFrame& frame, std::string_view control, double N) {
  // x - trunc(x) is exact, so an exact half is told apart from any value near it; halving and
  // doubling back are exact too, which makes 2*round(x/2) the even neighbour of a half.
  double count = std::round(N);
  if (std::fabs(N - std::trunc(N)) == 0.5) count = 2 * std::round(N / 2);
  if (!(count >= -32768 && count <= 32767)) {
    frame.Refuse(RefusalReason::CountOutOfRange, control, NumberText(count));
  }
  return static_cast<int>(count);
}

}  // namespace

// Each step is a riser set back K against the direction of travel Dir and a tread T + K long, so
// that the nosings lie T apart; a first LINE with only its start point moves the last point K
// along the direction of travel. The handrail runs HH above the nosings, from the last step back
// to the first, and uses N itself, not the whole count.
void DrawStairSection(DrawFrame& f) {
  const double R = f.Number("Text1");
  const double T = f.Number("Text2");
  const double N = f.Number("Text3");
  const double K = f.Number("Text4");
  const double HH = f.Number("Text7");
  const double Dir = f.Number("Text10");
  const int C = StepCount(f, "Text3", N);

  f.UseLayer(LayerKey::LayerInteriorFinish);
  f.Send(Compose("LINE @{},0  ", {Dir * K}));
  const std::string riser = Compose("@{},{}  ", {Dir * (-K), R});
  const std::string tread = Compose("@{},0  ", {Dir * (T + K)});
  for (int step = 1; step <= C; ++step) {
    f.Send("LINE @0,0 ");
    f.Send(riser);
    f.Send("LINE @0,0 ");
    f.Send(tread);
  }
  f.UseLayer(LayerKey::LayerMetalwork);
  f.Last(Compose("LINE @{},{} @{},{}  ", {Dir * (-1 * (T + K)), HH, Dir * (-1 * (T * (N - 1))), -1 * (R * (N - 1))}));
}

}  // namespace kobaru
