#include "core/layers.h"

#include <functional>
#include <map>

namespace kobaru {

const std::array<LayerKey, kLayerCount>& AllLayerKeys() {
  static const std::array<LayerKey, kLayerCount> keys = {
      LayerKey::Layer0,
      LayerKey::LayerFittingSection,
      LayerKey::LayerFittingOutline,
      LayerKey::LayerSwingArrow,
      LayerKey::LayerSwingChain,
      LayerKey::LayerFittingDotted,
      LayerKey::LayerWallFinish,
      LayerKey::LayerWallBase,
      LayerKey::LayerNoteText,
      LayerKey::LayerInteriorFinish,
      LayerKey::LayerMetalwork,
      LayerKey::LayerGridDimension,
      LayerKey::LayerLevelMark,
      LayerKey::LayerKeyPlanMark,
  };
  return keys;
}

std::string_view LayerText(LayerKey key) {
  // U+3000 ideographic spaces, U+FF10 full-width zero, U+FF08/U+FF09 full-width parentheses and
  // U+FF1A full-width colon are written as escapes so that no look-alike slips in.
  switch (key) {
    case LayerKey::Layer0: return "LAYER 表示|\uFF10Layer";
    case LayerKey::LayerFittingSection: return "LAYER 表示|建\u3000具|建具/断面線";
    case LayerKey::LayerFittingOutline: return "LAYER 表示|建\u3000具|建具/姿線・開き勝手";
    case LayerKey::LayerSwingArrow: return "LAYER 表示|建\u3000具|開き勝手\u3000(矢印他\uFF09";
    case LayerKey::LayerSwingChain: return "LAYER 表示|建\u3000具|開き勝手\u3000(一点鎖線\uFF09";
    case LayerKey::LayerFittingDotted: return "LAYER 表示|建\u3000具|建具\uFF08点線\uFF09";
    case LayerKey::LayerWallFinish: return "LAYER 表示|壁|壁\uFF1A\uFF32\uFF23/鉄骨\uFF08仕上\uFF09";
    case LayerKey::LayerWallBase: return "LAYER 表示|壁|壁\uFF1A\uFF32\uFF23/鉄骨\uFF08下地\uFF09";
    case LayerKey::LayerNoteText: return "LAYER 表示|文字/記号|書込み文字";
    case LayerKey::LayerInteriorFinish: return "LAYER 表示|仕\u3000上|仕上/屋内\uFF08仕上\uFF09";
    case LayerKey::LayerMetalwork: return "LAYER 表示|外部備品/雑金物|雑金物\uFF08実線\uFF09";
    case LayerKey::LayerGridDimension: return "LAYER 表示|通\u3000芯|通芯間寸法";
    case LayerKey::LayerLevelMark: return "LAYER 表示|文字/記号|レベル表示/レベル記号";
    case LayerKey::LayerKeyPlanMark: return "LAYER 表示|文字/記号|キープラン記号";
  }
  return {};
}

LayerLook LayerLookOf(LayerKey key) {
  constexpr unsigned kRed = 0xFF0000, kWhite = 0xFFFFFF, kYellow = 0xFFFF00, kGrey = 0xA0A0A0;
  switch (key) {
    case LayerKey::Layer0: return {7, "CONTINUOUS", kWhite};
    case LayerKey::LayerFittingSection: return {1, "CONTINUOUS", kRed};
    case LayerKey::LayerFittingOutline: return {4, "CONTINUOUS", kWhite};
    case LayerKey::LayerSwingArrow: return {3, "CONTINUOUS", kYellow};
    case LayerKey::LayerSwingChain: return {6, "DASHDOT", kYellow};
    case LayerKey::LayerFittingDotted: return {30, "DOT", kGrey};
    case LayerKey::LayerWallFinish: return {7, "CONTINUOUS", kWhite};
    case LayerKey::LayerWallBase: return {8, "CONTINUOUS", kGrey};
    case LayerKey::LayerNoteText: return {2, "CONTINUOUS", kWhite};
    case LayerKey::LayerInteriorFinish: return {7, "CONTINUOUS", kWhite};
    case LayerKey::LayerMetalwork: return {5, "CONTINUOUS", kGrey};
    case LayerKey::LayerGridDimension: return {2, "CONTINUOUS", kWhite};
    case LayerKey::LayerLevelMark: return {7, "CONTINUOUS", kWhite};
    case LayerKey::LayerKeyPlanMark: return {1, "CONTINUOUS", kWhite};
  }
  return {7, "CONTINUOUS", kWhite};
}

std::string CadLayerName(std::string_view layerText) {
  if (layerText == LayerText(LayerKey::Layer0)) return "0";
  auto bar = layerText.rfind('|');
  std::string_view name = bar == std::string_view::npos ? layerText : layerText.substr(bar + 1);
  std::string out;
  out.reserve(name.size() * 2);
  for (char c : name) {
    switch (c) {
      case '<': out += "\uFF1C"; break;
      case '>': out += "\uFF1E"; break;
      case '/': out += "\uFF0F"; break;
      case '\\': out += "\uFF3C"; break;
      case '"': out += "\uFF02"; break;
      case ':': out += "\uFF1A"; break;
      case ';': out += "\uFF1B"; break;
      case '?': out += "\uFF1F"; break;
      case '*': out += "\uFF0A"; break;
      case ',': out += "\uFF0C"; break;
      case '=': out += "\uFF1D"; break;
      case '`': out += "\uFF40"; break;
      default: out.push_back(c);
    }
  }
  if (out.empty()) out = "0";
  return out;
}

std::optional<LayerKey> LayerKeyOfCadName(std::string_view cadLayerName) {
  static const std::map<std::string, LayerKey, std::less<>> keys = [] {
    std::map<std::string, LayerKey, std::less<>> byName;
    for (LayerKey key : AllLayerKeys()) byName.emplace(CadLayerName(LayerText(key)), key);
    return byName;
  }();
  const auto found = keys.find(cadLayerName);
  if (found == keys.end()) return std::nullopt;
  return found->second;
}

}  // namespace kobaru
