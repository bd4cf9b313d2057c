#pragma once
// The drawings the benchmarks share: the large one of 100,000 lines, 20,000 arcs and 20,000 texts
// on the fourteen layers of the layer script, about 30 m × 30 m, and the same pattern a tenth as
// large (10,000, 2,000 and 2,000), against which each writer shows that its time grows linearly.

// GCC 12 at -O2 warns, wrongly, that a moved std::variant of shapes may be uninitialized when
// the entity vector grows (GCC bug 105593 and kin); the drawing's shapes are always initialised.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <cstdio>
#include <string>
#include <vector>

#include "core/layers.h"
#include "export/figure_drawing.h"

namespace kobaru::bench {

// The number of entities of the large drawing and of the small one.
constexpr int kLargeEntities = 140000;
constexpr int kSmallEntities = kLargeEntities / 10;

// A drawing of the pattern with `entities` entities (a multiple of 7: five lines to an arc and
// a text).
inline cad::Drawing PatternDrawing(int entities) {
  const int lines = entities / 7 * 5, arcs = entities / 7, texts = entities / 7;
  cad::Drawing d;
  cad::LoadLayerScript(d);
  std::vector<std::size_t> layers;
  for (LayerKey key : AllLayerKeys()) layers.push_back(d.LayerIndex(CadLayerName(LayerText(key))));
  auto layer = [&](int i) { return layers[static_cast<std::size_t>(i) % layers.size()]; };
  for (int i = 0; i < lines; ++i) {
    const double x = (i % 1000) * 12.5, y = (i / 1000) * 37.25;
    d.SetCurrentLayer(layer(i));
    d.Add(cad::Line{{x, y}, {x + 180.5, y - 92.5}});
  }
  for (int i = 0; i < arcs; ++i) {
    const double x = (i % 200) * 55.5, y = (i / 200) * 61.125;
    d.SetCurrentLayer(layer(i));
    d.Add(cad::Arc{{x, y}, 600.5 + i % 7, 90.0 * (i % 4), 90.0 * (i % 4) + 90});
  }
  for (int i = 0; i < texts; ++i) {
    cad::Text text;
    text.point = text.second = {(i % 100) * 250.0, (i / 100) * 150.0};
    text.height = 125;
    text.align = i % 2 ? cad::TextAlign::Middle : cad::TextAlign::MiddleLeft;
    char value[32];
    std::snprintf(value, sizeof value, i % 2 ? "X%02d" : " %dFL", i % 100);
    text.value = i % 3 == 0 ? std::string("通芯") + value : value;
    d.SetCurrentLayer(layer(i));
    d.Add(std::move(text));
  }
  return d;
}

inline const cad::Drawing& LargeDrawing() {
  static const cad::Drawing drawing = PatternDrawing(kLargeEntities);
  return drawing;
}

inline const cad::Drawing& SmallDrawing() {
  static const cad::Drawing drawing = PatternDrawing(kSmallEntities);
  return drawing;
}

// The drawing of a benchmark's argument: the large or the small one.
inline const cad::Drawing& DrawingOf(int64_t entities) {
  return entities == kLargeEntities ? LargeDrawing() : SmallDrawing();
}

}  // namespace kobaru::bench
