#include "dialogs/common_controls.h"
#include "figures/elevation/elevation_controls.h"
#include "figures/elevation/window_surround.h"

namespace kobaru {
namespace {

// The shutter's guide rails outside the casing at each side, and its box above the casing.
constexpr double kRail = 60;
constexpr double kBox = 300;

// A sliding window with a shutter seen from the front, the shutter rolled up: the sliding
// window's surround and sashes, the guide rails (kRail wide) outside the casing from its foot up
// to the box, the shutter box (kBox high) over the casing's top across the rails, and the double
// sliding arrow at mid-height.
void DrawShutterWindowElevation(DrawFrame& f) {
  const double W = f.Strict("Text1");
  const double H = f.Strict("Text2");

  WindowSurround(f, W, H);
  SlidingSashes(f, W, H);
  RelativePen pen(SlidingSashesEnd(W));
  const double left = -40 - kRail, right = W + 40 + kRail, top = H + 40 + kBox;
  f.UseLayer(LayerKey::LayerFittingOutline);
  f.Send(pen.Line({{{-40, -25}, {left, -25}, {left, top}, {right, top}, {right, -25}, {W + 40, -25}},
                   {{left, H + 40}, {right, H + 40}}}));
  const Pt tail{W / 2 - 200, H / 2}, head{W / 2 + 200, H / 2};
  f.UseLayer(LayerKey::LayerSwingArrow);
  f.Last(pen.Line({{{W / 2 - 100, H / 2 + 50}, tail}, {tail, head}, {head, {W / 2 + 100, H / 2 - 50}}}));
}

}  // namespace

const DialogSpec& ShutterWindowElevationDialog() {
  static const DialogSpec dialog{
      .form = "frmW16_50_2",
      .caption = "展開図用\u3000＜シャッター付引き違い窓＞\u3000姿図",
      .menu = {.name = "mnuSugata16", .caption = "シャッター付窓 姿図", .group = MenuGroup::Elevation, .position = 130},
      .fields = {ElevationWidthField("1800"), WindowHeightField("1800")},
      .groups = {ElevationLayerGroup("Text3", "Option1")},
      .figures = {{.slug = "shutter-window-elevation",
                   .generate = DrawShutterWindowElevation,
                   .reads = {"Text1", "Text2"},
                   .sketch = ElevationSketch()}},
      .buttons = StandardButtons(),
      .client = kElevationClient,
  };
  return dialog;
}

}  // namespace kobaru
