#include "export/dxf_reader_entities.h"

#include "cad/cad_geometry.h"
#include "cad/text_align.h"

namespace kobaru::dxf_read {
namespace {

// The groups of a LINE, ARC, CIRCLE or TEXT that the sheet keeps.
struct EntityGroups {
  cad::Point first, second;
  bool hasSecond = false;
  double radius = 0, start = 0, end = 0, height = 0, rotation = 0;
  long horizontal = 0, vertical = 0, flags = 0;
  double bulge = 0, endWidth = 0;
  std::string value;
};

cad::Text TextOf(EntityGroups& g) {
  cad::Text text;
  text.align =
      cad::TextAlignOfDxf(static_cast<int>(g.horizontal), static_cast<int>(g.vertical)).value_or(cad::TextAlign::Left);
  const bool aligned = cad::IsTwoPointAlign(text.align);
  // A justified text hangs off its alignment point (11); its first point (10) is where the
  // baseline starts, which the writer of the file estimated.
  const bool justified = text.align != cad::TextAlign::Left && !aligned;
  text.point = justified && g.hasSecond ? g.second : g.first;
  text.second = aligned && g.hasSecond ? g.second : text.point;
  text.height = g.height;
  text.rotation = g.rotation;
  text.value = std::move(g.value);
  return text;
}

// The XDATA of the application KOBARU: "{" tag value-pieces… "}" for each name, as the writer
// gives them (export/figure_attributes.h). Other applications' data is passed over.
void ReadKobaruData(const Group& group, bool& inKobaru, bool& open, InsertRead& insert, DxfVersion version) {
  if (group.code == 1001) {
    inKobaru = group.value == "KOBARU";
    open = false;
  } else if (!inKobaru) {
    return;
  } else if (group.code == 1002) {
    open = group.value == "{";
    if (open) insert.kobaruData.emplace_back();
  } else if (group.code == 1000 && open) {
    auto& [tag, value] = insert.kobaruData.back();
    if (tag.empty() && value.empty()) {
      tag = TextValue(group.value, version);
      if (tag.empty()) open = false;  // a name without its tag is not one
    } else {
      value += TextValue(group.value, version);
    }
  }
}

InsertRead ReadInsert(const std::vector<Group>& groups, std::size_t begin, std::size_t end, DxfVersion version) {
  InsertRead insert;
  bool inKobaru = false, open = false;
  for (std::size_t k = begin + 1; k < end; ++k) {
    const Group& group = groups[k];
    if (group.code >= 1000) {
      ReadKobaruData(group, inKobaru, open, insert, version);
      continue;
    }
    switch (group.code) {
      case 2: insert.block = TextValue(group.value, version); break;
      case 10: insert.at.x = Real(group); break;
      case 20: insert.at.y = Real(group); break;
      case 41: insert.scaleX = Real(group); break;
      case 42: insert.scaleY = Real(group); break;
      case 43: insert.scaleZ = Real(group); break;
      case 50: insert.rotation = Real(group); break;
      case 66: insert.attributes = Int(group) != 0; break;
      case 70:
      case 71: insert.array = insert.array || Int(group) > 1; break;
      default: break;
    }
  }
  std::erase_if(insert.kobaruData, [](const auto& name) { return name.first.empty(); });
  return insert;
}

// Takes one group of the entity: into `entity` what it is read as, into `g` what its shape is made
// of. A group that none of the entities Kobaru writes has, or another application's data, marks
// the entity as foreign.
void ReadEntityGroup(const Group& group, bool isText, bool isAttribute, DxfVersion version, EntityRead& entity,
                     EntityGroups& g) {
  switch (group.code) {
    case 8: entity.layer = TextValue(group.value, version); break;
    case 48: entity.linetypeFactor = Real(group); break;
    case 10: g.first.x = Real(group); break;
    case 20: g.first.y = Real(group); break;
    case 11:
      g.second.x = Real(group);
      g.hasSecond = true;
      break;
    case 21: g.second.y = Real(group); break;
    case 40: (isText || entity.type == "VERTEX" ? g.height : g.radius) = Real(group); break;
    case 50: (isText ? g.rotation : g.start) = Real(group); break;
    case 51: g.end = Real(group); break;
    case 1: g.value = TextValue(group.value, version); break;
    case 72: g.horizontal = Int(group); break;
    // An attribute's vertical justification is 74 (its 73 is a field length).
    case 73:
      if (!isAttribute) g.vertical = Int(group);
      break;
    case 74:
      if (isAttribute) g.vertical = Int(group);
      break;
    case 2:
      if (isAttribute) entity.attributeTag = TextValue(group.value, version);
      break;
    case 70:
      if (isAttribute) entity.invisible = (Int(group) & 1) != 0;
      g.flags = Int(group);
      break;
    case 42: g.bulge = Real(group); break;
    case 41: g.endWidth = Real(group); break;
    // Groups of the entities Kobaru writes that its writer gives back in its own way.
    case 5:
    case 100:
    case 330:
    case 30:
    case 31:
    case 3:
    case 7:
    case 66:
    case 280:
    case 1000:
    case 1002: break;
    case 1001: entity.foreign = entity.foreign || group.value != "KOBARU"; break;
    default: entity.foreign = true; break;
  }
}

// What the entity's groups make: a line, an arc, a circle or a text; an INSERT's reading; a
// POLYLINE's flags or a VERTEX; a DIMENSION's block; or the display of another kind.
void MakeEntity(const std::vector<Group>& groups, std::size_t begin, std::size_t end, DxfVersion version, bool isText,
                EntityGroups& g, EntityRead& entity) {
  if (entity.type == "LINE") {
    entity.shape = cad::Line{g.first, g.second};
  } else if (entity.type == "ARC") {
    // Angles kept between 0 and 360, as the drawing holds them, whatever size the file gives.
    entity.shape = cad::Arc{g.first, g.radius, cad::NormalizedDegrees(g.start), cad::NormalizedDegrees(g.end)};
  } else if (entity.type == "CIRCLE") {
    entity.shape = cad::Circle{g.first, g.radius};
  } else if (isText) {
    entity.shape = TextOf(g);
  } else if (entity.type == "INSERT") {
    entity.insert = ReadInsert(groups, begin, end, version);
  } else if (entity.type == "POLYLINE") {
    entity.closed = (g.flags & 1) != 0;
    // Polygon and polyface meshes (16, 64) are not shown.
    entity.shownPolyline = (g.flags & (16 | 64)) == 0;
  } else if (entity.type == "VERTEX") {
    // A spline's frame (16) and a face record (128 without 64) are no points of the line.
    if ((g.flags & 16) == 0 && (g.flags & 192) != 128) entity.vertex = Vertex{g.first, g.bulge, g.height, g.endWidth};
  } else if (entity.type == "DIMENSION") {
    for (std::size_t k = begin + 1; k < end; ++k) {
      if (groups[k].code == 2) entity.dimensionBlock = TextValue(groups[k].value, version);
    }
  } else {
    Display display;
    if (ReadDisplay(entity.type, groups, begin, end, version, display)) entity.display = std::move(display);
  }
}

}  // namespace

EntityRead ReadEntity(const std::vector<Group>& groups, std::size_t begin, std::size_t end, DxfVersion version) {
  EntityRead entity;
  entity.type = groups[begin].value;
  const bool isAttribute = entity.type == "ATTDEF" || entity.type == "ATTRIB";
  const bool isText = entity.type == "TEXT" || isAttribute;
  EntityGroups g;
  for (std::size_t k = begin + 1; k < end; ++k) ReadEntityGroup(groups[k], isText, isAttribute, version, entity, g);
  MakeEntity(groups, begin, end, version, isText, g, entity);
  return entity;
}

}  // namespace kobaru::dxf_read
