#include "cad/drawing.h"

#include <algorithm>

#include "core/ascii_case.h"

namespace kobaru::cad {
namespace {

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiUpper(x) == AsciiUpper(y); });
}

}  // namespace

std::string_view TextAlignOption(TextAlign align) {
  switch (align) {
    case TextAlign::Left: return "";
    case TextAlign::Center: return "C";
    case TextAlign::Right: return "R";
    case TextAlign::Aligned: return "A";
    case TextAlign::Middle: return "M";
    case TextAlign::Fit: return "F";
    case TextAlign::TopLeft: return "TL";
    case TextAlign::TopCenter: return "TC";
    case TextAlign::TopRight: return "TR";
    case TextAlign::MiddleLeft: return "ML";
    case TextAlign::MiddleCenter: return "MC";
    case TextAlign::MiddleRight: return "MR";
    case TextAlign::BottomLeft: return "BL";
    case TextAlign::BottomCenter: return "BC";
    case TextAlign::BottomRight: return "BR";
  }
  return "";
}

Drawing::Drawing() {
  layers_.push_back({"0", 7, "CONTINUOUS"});
  linetypes_.push_back({"CONTINUOUS", "Solid line", {}});
}

const Layer* Drawing::FindLayer(std::string_view name) const {
  for (const Layer& layer : layers_) {
    if (SameName(layer.name, name)) return &layer;
  }
  return nullptr;
}

std::size_t Drawing::LayerIndex(std::string_view name) {
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    if (SameName(layers_[i].name, name)) return i;
  }
  layers_.push_back({std::string(name), 7, "CONTINUOUS"});
  return layers_.size() - 1;
}

const Linetype* Drawing::FindLinetype(std::string_view name) const {
  for (const Linetype& linetype : linetypes_) {
    if (SameName(linetype.name, name)) return &linetype;
  }
  return nullptr;
}

void Drawing::AddLinetype(Linetype linetype) {
  for (Linetype& existing : linetypes_) {
    if (SameName(existing.name, linetype.name)) {
      existing = std::move(linetype);
      return;
    }
  }
  linetypes_.push_back(std::move(linetype));
}

const std::vector<std::string>& StandardSnaps() {
  static const std::vector<std::string> snaps = {"END", "MID", "INT", "CEN", "NOD", "INS", "PER"};
  return snaps;
}

}  // namespace kobaru::cad
