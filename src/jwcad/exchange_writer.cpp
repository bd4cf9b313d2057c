#include "jwcad/exchange_writer.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <initializer_list>

#include "cad/cad_geometry.h"
#include "core/layers.h"
#include "core/number_text.h"
#include "core/utf8.h"
#include "export/text_encoding.h"
#include "jwcad/jw_pens.h"

namespace kobaru::jw {
namespace {

// The text base points of `cc` (0 左下 … 8 右上), bottom row first.
constexpr std::array<cad::TextAlign, 9> kBasePoints = {
    cad::TextAlign::Left,       cad::TextAlign::Center,       cad::TextAlign::Right,
    cad::TextAlign::MiddleLeft, cad::TextAlign::MiddleCenter, cad::TextAlign::MiddleRight,
    cad::TextAlign::TopLeft,    cad::TextAlign::TopCenter,    cad::TextAlign::TopRight,
};

}  // namespace

// Left and the bottom row sit on the text's foot; Middle, Aligned and Fit take their nearest.
int BasePointOf(cad::TextAlign align) {
  switch (align) {
    case cad::TextAlign::Left:
    case cad::TextAlign::BottomLeft:
    case cad::TextAlign::Aligned:
    case cad::TextAlign::Fit: return 0;
    case cad::TextAlign::Center:
    case cad::TextAlign::BottomCenter: return 1;
    case cad::TextAlign::Right:
    case cad::TextAlign::BottomRight: return 2;
    case cad::TextAlign::MiddleLeft: return 3;
    case cad::TextAlign::Middle:
    case cad::TextAlign::MiddleCenter: return 4;
    case cad::TextAlign::MiddleRight: return 5;
    case cad::TextAlign::TopLeft: return 6;
    case cad::TextAlign::TopCenter: return 7;
    case cad::TextAlign::TopRight: return 8;
  }
  return 0;
}

cad::TextAlign AlignOfBasePoint(int basePoint) {
  return basePoint >= 0 && basePoint < 9 ? kBasePoints[static_cast<std::size_t>(basePoint)] : cad::TextAlign::Left;
}

namespace {

// A text's width in half-width characters, as Jw_cad measures it: one for each character code
// page 932 writes in one byte (ASCII, half-width katakana), two for the others.
double HalfWidths(std::string_view text) {
  double count = 0;
  ForEachUtf8Char(text, [&](const Utf8Char& c, std::string_view) {
    count += c.code < 0x80 || (c.code >= 0xFF61 && c.code <= 0xFF9F) ? 1 : 2;
  });
  return count;
}

void AppendNumbers(std::string& out, std::initializer_list<double> values) {
  bool first = true;
  for (double value : values) {
    if (!first) out += ' ';
    AppendNumberText(out, value);
    first = false;
  }
}

std::string HexDigit(int value) { return std::string(1, "0123456789abcdef"[value & 15]); }

class Writer {
 public:
  Writer(const cad::Drawing& drawing, const ExchangeTarget& target) : drawing_(drawing), target_(target) {}

  std::string Lines() {
    out_ += "#" + target_.heading + "\n#hs";
    for (double scale : target_.scales) {
      out_ += ' ';
      AppendNumberText(out_, scale);
    }
    out_ += "\n#lg" + HexDigit(target_.group) + "\n";
    for (const cad::Entity& entity : drawing_.entities()) Write(entity);
    if (target_.spreadLayers && target_.layer && layer_ && *layer_ != *target_.layer) {
      out_ += "ly" + HexDigit(*target_.layer) + "\n";
    }
    return out_;
  }

 private:
  double Scale() const { return target_.scales[static_cast<std::size_t>(target_.group)]; }

  void Write(const cad::Entity& entity) {
    const cad::Layer& layer = drawing_.LayerOf(entity);
    if (target_.spreadLayers) ChooseLayer(entity.layer, layer);
    const JwPen pen = PenOfLayer(layer);
    if (std::holds_alternative<cad::Text>(entity.shape)) {
      WriteText(std::get<cad::Text>(entity.shape), pen.color);
      return;
    }
    State("lc", pen.color, color_);
    State("lt", pen.linetype, linetype_);
    if (const auto* line = std::get_if<cad::Line>(&entity.shape)) {
      AppendNumbers(out_, {line->start.x, line->start.y, line->end.x, line->end.y});
    } else if (const auto* circle = std::get_if<cad::Circle>(&entity.shape)) {
      out_ += "ci ";
      AppendNumbers(out_, {circle->center.x, circle->center.y, circle->radius});
    } else if (const auto* arc = std::get_if<cad::Arc>(&entity.shape)) {
      out_ += "ci ";
      AppendNumbers(out_, {arc->center.x, arc->center.y, arc->radius, arc->startAngle, arc->endAngle, 1, 0});
    }
    out_ += '\n';
  }

  void WriteText(const cad::Text& text, int pen) {
    const double paperHeight = text.height / Scale();
    const std::string size =
        "cn0 " + NumberText(paperHeight) + ' ' + NumberText(paperHeight) + " 0 " + std::to_string(pen);
    if (size != textSize_) out_ += size + '\n';
    textSize_ = size;
    State("cc", BasePointOf(text.align), basePoint_);
    // The direction vector runs along the text for its length (half a height per half-width
    // character, real size).
    const double length = HalfWidths(text.value) * text.height / 2;
    const cad::Point direction = cad::ToWorldVector(length, 0, text.rotation);
    out_ += "ch ";
    AppendNumbers(out_, {text.point.x, text.point.y, direction.x, direction.y});
    out_ += " \"" + text.value + '\n';
  }

  void ChooseLayer(std::size_t index, const cad::Layer& layer) {
    const int jwLayer = SpreadLayerOf(drawing_, index);
    if (layer_ == jwLayer) return;
    out_ += "ly" + HexDigit(jwLayer) + "\n";
    if (std::find(named_.begin(), named_.end(), jwLayer) == named_.end()) {
      out_ += "lyn" + layer.name + '\n';
      named_.push_back(jwLayer);
    }
    layer_ = jwLayer;
  }

  void State(std::string_view key, int value, std::optional<int>& current) {
    if (current == value) return;
    out_ += std::string(key) + std::to_string(value) + '\n';
    current = value;
  }

  const cad::Drawing& drawing_;
  const ExchangeTarget& target_;
  std::string out_;
  std::optional<int> color_, linetype_, basePoint_, layer_;
  std::string textSize_;
  std::vector<int> named_;
};

}  // namespace

int SpreadLayerOf(const cad::Drawing& drawing, std::size_t layer) {
  const std::string& name = drawing.layers().at(layer).name;
  const auto& keys = AllLayerKeys();
  if (const std::optional<LayerKey> key = LayerKeyOfCadName(name)) {
    return static_cast<int>(std::find(keys.begin(), keys.end(), *key) - keys.begin());
  }
  // Layers outside the table, in the drawing's order, after the table's.
  int next = static_cast<int>(keys.size());
  for (std::size_t i = 0; i < layer; ++i) {
    if (!LayerKeyOfCadName(drawing.layers()[i].name)) ++next;
  }
  return std::min(next, kLayerGroupCount - 1);
}

std::string ExchangeLines(const cad::Drawing& drawing, const ExchangeTarget& target) {
  return Writer(drawing, target).Lines();
}

std::string ExchangeBytes(std::string_view utf8Lines) {
  std::string bytes;
  while (!utf8Lines.empty()) {
    const std::size_t end = utf8Lines.find('\n');
    bytes += ShiftJisText(utf8Lines.substr(0, end));
    bytes += "\r\n";
    utf8Lines = end == std::string_view::npos ? std::string_view{} : utf8Lines.substr(end + 1);
  }
  return bytes;
}

namespace {

// One answer line: its code and the message, kept on one line and within the code page.
std::string MessageLineBytes(std::string bytes, std::string_view japaneseMessage) {
  ForEachUtf8Char(japaneseMessage, [&](const Utf8Char& c, std::string_view utf8) {
    if (c.valid && (c.code < 0x20 || c.code == 0x7F)) {
      bytes += ' ';  // the message stays one line
      return;
    }
    if (c.valid && FirstCharNotInShiftJis(utf8) == std::nullopt) {
      bytes += ShiftJisText(utf8);
    } else {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c.code));
      bytes += code;
    }
  });
  return bytes + "\r\n";
}

}  // namespace

std::string RefusalBytes(std::string_view japaneseMessage) { return MessageLineBytes("he", japaneseMessage); }

std::string NoticeBytes(std::string_view japaneseMessage) { return MessageLineBytes("h#", japaneseMessage); }

}  // namespace kobaru::jw
