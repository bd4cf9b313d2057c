#pragma once
// A drawing written as the answer of an external transformation: the lines of the exchange file
// Jw_cad reads back (see exchange_file.h), in code page 932 with CRLF line ends.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "cad/drawing.h"
#include "jwcad/exchange_file.h"

namespace kobaru::jw {

// Where the entities go in the user's drawing.
struct ExchangeTarget {
  std::array<double, kLayerGroupCount> scales{};  // as the file gave them
  int group = 0;                                  // the current layer group
  std::optional<int> layer;                       // the current layer, where the file gave it
  // Each of Kobaru's layers on a layer of the current group of its own (`ly`, named by `lyn`),
  // rather than everything on the current layer; the current layer is chosen again at the end.
  bool spreadLayers = false;
  std::string heading;  // a comment line naming what was drawn
};

// The entities of a drawing as exchange lines (UTF-8, "\n" after each): a comment with the
// heading, the scales and the group in comments (so that the file can be read again on its
// own), then each entity after the state lines it needs (`lc`, `lt` before lines and arcs;
// `cn0` with the text's paper size for the group's scale and its pen, `cc` its base point
// before texts). Numbers are real-size millimetres.
std::string ExchangeLines(const cad::Drawing& drawing, const ExchangeTarget& target);

// The Jw_cad layer a layer of the drawing takes when spread (see ExchangeTarget::spreadLayers):
// Kobaru's layers in the order of the layer table from 0, other layers after them, at most 16.
int SpreadLayerOf(const cad::Drawing& drawing, std::size_t layer);

// The `cc` base point a justification is written with (0 左下 … 8 右上), and the justification
// a base point is read as: Left, Center, Right, MiddleLeft … TopRight.
int BasePointOf(cad::TextAlign align);
cad::TextAlign AlignOfBasePoint(int basePoint);

// Lines in code page 932 with CRLF line ends. Throws UnencodableText for a character the code
// page cannot carry.
std::string ExchangeBytes(std::string_view utf8Lines);

// The answer of a refusal: one `he` line with the message. Characters the code page cannot carry
// are written as their code ("U+20BB7") and control characters as spaces, so that the message
// always reaches Jw_cad on one line.
std::string RefusalBytes(std::string_view japaneseMessage);
// The answer of a run that drew nothing on purpose (the user cancelled): one `h#` notice line with
// the message, written as RefusalBytes writes its message.
std::string NoticeBytes(std::string_view japaneseMessage);

}  // namespace kobaru::jw
