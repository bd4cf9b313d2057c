#pragma once
// The exchange file of Jw_cad's external transformations (外部変形), JWC_TEMP.TXT, as read: the
// lines Jw_cad writes before it runs a BAT (the pending mark `hq`, the scales of the sixteen
// layer groups `hs`, the current layer group `lg` and layer `ly`, the picked points `hpN`), and
// the entities and state lines either side writes (lines, `ci` circles and arcs, `ch` texts,
// `lc` `lt` `cn` `cc` …), with the answers of a program (`he` error, `h#` notice).
//
// The file is text in code page 932, one item a line; `#` begins a comment (and separates the
// header from the entities). Numbers are real-size millimetres from the origin (the first
// picked point); the text sizes of `cn0` are paper millimetres, which the layer group's scale
// turns into real size.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "cad/drawing.h"
#include "jwcad/jw_pens.h"

namespace kobaru::jw {

// The largest exchange file read: Jw_cad writes a few kilobytes for the points and settings of
// one transformation; far more is no exchange file.
inline constexpr std::uint64_t kLargestExchangeFile = std::uint64_t{64} << 20;

inline constexpr int kLayerGroupCount = 16;

// An entity of the file in real-size millimetres, with the layer group, layer and pen it was
// written on. A text's height is its real size (paper size × the group's scale).
struct ExchangeEntity {
  cad::Shape shape;
  int group = 0;
  int layer = 0;
  JwPen pen;
};

struct ExchangeFile {
  bool pending = false;                                        // `hq`: Jw_cad wrote it and no program has answered yet
  std::optional<std::array<double, kLayerGroupCount>> scales;  // `hs`, denominators
  std::optional<int> group;          // the first `lg` before any entity: the current layer group
  std::optional<int> layer;          // the first `ly` before any entity: the current layer
  std::map<int, cad::Point> points;  // `hpN x y` by N (the origin, point 0, is never written)
  std::vector<ExchangeEntity> entities;
  std::map<std::pair<int, int>, std::string> layerNames;  // `lyn` by (group, layer)
  std::optional<std::string> error;                       // `he`: a program's refusal
  std::vector<std::string> notices;                       // `h#`
  std::vector<int> skippedLines;  // items this reader does not draw (blocks, solids, curves …)

  // The scale of a layer group (100 for 1/100); 1 where the file gives none.
  double ScaleOf(int group) const;
};

// What makes a text no exchange file: the line (1-based) and why, in English for the terminal
// and in Japanese for Jw_cad's message line.
struct ExchangeProblem {
  int line = 0;
  std::string english;
  std::string japanese;
};

// Reads an exchange file's text (already converted from code page 932 to UTF-8).
std::variant<ExchangeFile, ExchangeProblem> ReadExchangeText(std::string_view utf8);

}  // namespace kobaru::jw
