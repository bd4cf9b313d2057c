/*
 * Implements the drawing's layer and linetype tables, the removal of entities and placements, and
 * the block-name and snap helpers. Layers and linetypes live in vectors that are reached through
 * maps keyed by the upper-cased name, so lookups ignore ASCII case while each entry keeps its own
 * spelling. Each map value is the entry's index, which stays fixed because entries are only
 * appended or replaced in place.
 */
#include "cad/drawing.h"
#include "core/utf8.h"

#include <algorithm>

#include "core/ascii_case.h"
#include "core/utf8.h"

namespace kobaru::cad {

Drawing::Drawing() {
  // Layer "0" is made first so that it takes index 0, where currentLayer_ starts.
  LayerIndex("0");
  AddLinetype({"CONTINUOUS", "Solid line", {}});
}

const Layer* Drawing::FindLayer(std::string_view name) const {
  const auto found = layerByName_.find(AsciiUpper(name));
  // The pointer points into the layers vector and holds only until a later LayerIndex appends a
  // layer and the vector may reallocate.
  return found == layerByName_.end() ? nullptr : &layers_[found->second];
}

std::size_t Drawing::LayerIndex(std::string_view name) {
  // The map stores the index the new layer is about to take. try_emplace leaves an existing entry
  // as it is, so asking for "wall" after "WALL" returns WALL's index and adds nothing.
  const auto [found, added] = layerByName_.try_emplace(AsciiUpper(name), layers_.size());
  if (added) layers_.push_back({std::string(name), 7, "CONTINUOUS"});
  return found->second;
}

const Linetype* Drawing::FindLinetype(std::string_view name) const {
  const auto found = linetypeByName_.find(AsciiUpper(name));
  return found == linetypeByName_.end() ? nullptr : &linetypes_[found->second];
}

void Drawing::AddLinetype(Linetype linetype) {
  const auto [found, added] = linetypeByName_.try_emplace(AsciiUpper(linetype.name), linetypes_.size());
  if (added)
    linetypes_.push_back(std::move(linetype));
  else
    linetypes_[found->second] = std::move(linetype);
}

void Drawing::RemoveEntitiesFrom(std::size_t first) {
  if (first >= entities_.size()) return;
  entities_.resize(first);
  while (!placements_.empty() && placements_.back().firstEntity >= first) placements_.pop_back();
  if (!placements_.empty()) {
    Placement& last = placements_.back();
    // A placement that straddles the cut keeps only its entities below it: a placement at 10 with
    // count 5, cut at 12, is left with count 2.
    last.entityCount = std::min(last.entityCount, first - last.firstEntity);
  }
}

void Drawing::AddPlacement(std::string block, const Point& base, double rotation, std::size_t firstEntity, double scale,
                           std::vector<PlacementAttribute> attributes) {
  // The clamp keeps entities_.size() - firstEntity from wrapping below zero; a start past the end
  // records a placement with no entities.
  firstEntity = std::min(firstEntity, entities_.size());
  placements_.push_back({std::move(block), base, rotation, firstEntity, entities_.size() - firstEntity, scale, nullptr,
                         std::move(attributes)});
}

std::string BlockName(std::string_view figure, const std::vector<std::pair<std::string, std::string>>& dimensions) {
  std::string raw(figure);
  for (const auto& [symbol, value] : dimensions) raw.append("_").append(symbol).append(value);
  std::string name;
  name.reserve(raw.size() * 2);
  for (char c : raw) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7F) {
      name.push_back('_');
      continue;
    }
    // The characters block and layer names keep for the CAD's syntax, in their full-width form.
    static constexpr std::string_view kForbidden = "<>/\\\":;?*|,=`";
    const std::size_t at = kForbidden.find(c);
    if (at == std::string_view::npos) {
      name.push_back(c);
    } else {
      // For example, '/' (0x2F) becomes U+FF0F. Bytes of 0x80 and above are not forbidden, so
      // UTF-8 text passes through unchanged.
      AppendUtf8(name, 0xFF00 + static_cast<char32_t>(c) - 0x20);  // U+FF01… mirror ASCII 0x21…
    }
  }
  if (name.empty()) name = "_";
  if (name.size() > 255) {
    std::size_t cut = 255;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    // The loop steps back over UTF-8 continuation bytes so the cut falls before a character's lead
    // byte, leaving at most 255 bytes.
    name.resize(cut);
  }
  return name;
}

const std::vector<std::string>& StandardSnaps() {
  static const std::vector<std::string> snaps = {"END", "MID", "INT", "CEN", "NOD", "INS", "PER"};
  return snaps;
}

}  // namespace kobaru::cad
