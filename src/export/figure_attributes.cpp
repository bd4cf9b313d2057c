/*
 * Builds the attributes a figure placement carries and the helpers that read them back. Each label
 * control the figure reads is matched to a text entity it just drew and tagged through kLabelTags,
 * which LabelTagOf and LabelControlOf read in opposite directions. Fittings also get invisible
 * attributes with no entity index: the slug, W/H/D values, the hinge caption and every field and
 * state control text. The rest finds invisible attributes by tag, splits values into XDATA-sized
 * pieces and makes the text of an invisible attribute.
 */
#include "export/figure_attributes.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "core/ascii_case.h"
#include "core/trimmed.h"

namespace kobaru::cad {
namespace {

// The tags of the labels, by the figure and the control that hold them.
struct LabelTag {
  std::string_view slug;
  std::string_view control;
  std::string_view tag;
};
// One slug may have several label controls, as fitting-mark has two, so lookups match slug and
// control together.
constexpr LabelTag kLabelTags[] = {
    {"grid-marker", "Text1", "GRID"},
    {"level-symbol", "Text2", "LEVEL"},
    {"fitting-mark", "Text3", "MARK"},
    {"fitting-mark", "Text4", "NUMBER"},
};

// The dimension letters a fitting's attributes name.
constexpr std::string_view kDimensionLetters[] = {"W", "H", "D"};

// Controls missing from the table fall back to their name in upper case, e.g. control "Text5" of
// grid-marker gives "TEXT5".
std::string LabelTagOf(std::string_view slug, const std::string& control) {
  for (const LabelTag& label : kLabelTags) {
    if (label.slug == slug && label.control == control) return std::string(label.tag);
  }
  return AsciiUpper(control);
}

}  // namespace

std::string LabelControlOf(std::string_view slug, std::string_view tag) {
  for (const LabelTag& label : kLabelTags) {
    if (label.slug == slug && label.tag == tag) return std::string(label.control);
  }
  return {};
}

namespace {

// Every menu group except Direct counts as a fitting.
bool IsFitting(const DialogSpec& dialog) { return dialog.menu.group != MenuGroup::Direct; }

// The caption of the option whose texts the group's state fields hold; the texts themselves
// where no option writes them.
std::string ChosenCaption(const OptionGroupSpec& group, const FieldTexts& fields) {
  for (const OptionSpec& option : group.options) {
    // An option with no writes is never chosen; writes beyond the group's state controls are not
    // compared.
    bool chosen = !option.writes.empty();
    for (std::size_t i = 0; i < option.writes.size() && i < group.stateControls.size(); ++i) {
      chosen = chosen && fields.Get(group.stateControls[i]) == option.writes[i];
    }
    if (chosen) return option.caption;
  }
  // With no option matched, the state texts are joined by commas, e.g. "L" and "" give "L,".
  std::string texts;
  for (const std::string& control : group.stateControls) texts += (texts.empty() ? "" : ",") + fields.Get(control);
  return texts;
}

}  // namespace

bool IsLabelControl(const DialogSpec& dialog, const std::string& control) {
  return std::any_of(dialog.fields.begin(), dialog.fields.end(), [&](const FieldSpec& field) {
    return field.control == control && field.value == FieldValue::Text;
  });
}

std::vector<PlacementAttribute> FigureAttributes(const DialogSpec& dialog, std::size_t figure, const FieldTexts& fields,
                                                 const Drawing& drawing, std::size_t firstEntity) {
  const FigureSpec& drawn = dialog.figures.at(figure);
  std::vector<PlacementAttribute> attributes;
  std::set<std::size_t> taken;
  for (const std::string& control : drawn.reads) {
    if (!IsLabelControl(dialog, control)) continue;
    const std::string_view label = Trimmed(fields.Get(control));
    // The search starts at firstEntity, so only this figure's entities can match.
    for (std::size_t i = firstEntity; i < drawing.entities().size(); ++i) {
      const auto* text = std::get_if<Text>(&drawing.entities()[i].shape);
      // `taken` stops two labels of equal text from sharing one entity: two labels "A" claim the
      // first and second text "A".
      if (text == nullptr || taken.count(i) != 0 || Trimmed(text->value) != label) continue;
      taken.insert(i);
      // The stored index is counted from the figure's first entity, matching how its block numbers
      // entities.
      attributes.push_back({LabelTagOf(drawn.slug, control), text->value, i - firstEntity});
      break;
    }
  }
  if (!IsFitting(dialog)) return attributes;
  // A missing entity index marks an attribute as invisible, which HasHiddenAttributes and
  // HiddenAttribute rely on.
  attributes.push_back({kFigureTag, drawn.slug, std::nullopt});
  for (std::string_view letter : kDimensionLetters) {
    for (const FieldSpec& field : dialog.fields) {
      if (field.symbol == letter) attributes.push_back({std::string(letter), fields.Get(field.control), std::nullopt});
    }
  }
  if (const OptionGroupSpec* hinge = GroupOfRole(dialog, GroupRole::Hinge)) {
    attributes.push_back({"HINGE", ChosenCaption(*hinge, fields), std::nullopt});
  }
  // A control both listed as a field and used as a state control is added once, though W/H/D
  // fields still reappear under their control names.
  std::set<std::string> named;
  const auto addField = [&](const std::string& control) {
    if (named.insert(control).second) attributes.push_back({AsciiUpper(control), fields.Get(control), std::nullopt});
  };
  for (const FieldSpec& field : dialog.fields) addField(field.control);
  for (const OptionGroupSpec& group : dialog.groups) {
    for (const std::string& control : group.stateControls) addField(control);
  }
  return attributes;
}

bool HasHiddenAttributes(const Placement& placement) {
  return std::any_of(placement.attributes.begin(), placement.attributes.end(),
                     [](const PlacementAttribute& attribute) { return !attribute.text; });
}

const std::string* HiddenAttribute(const std::vector<PlacementAttribute>& attributes, std::string_view tag) {
  for (const PlacementAttribute& attribute : attributes) {
    if (!attribute.text && AsciiUpper(attribute.tag) == tag) return &attribute.value;
  }
  return nullptr;
}

std::vector<std::string_view> XdataPieces(std::string_view value) {
  std::vector<std::string_view> pieces;
  while (!value.empty()) {
    std::size_t cut = std::min<std::size_t>(value.size(), 240);
    while (cut < value.size() && cut > 1 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;
    pieces.push_back(value.substr(0, cut));
    value.remove_prefix(cut);
  }
  return pieces;
}

Text HiddenAttributeText(const Point& at, double rotation, std::string value) {
  // The text's second point is the same as its insertion point.
  return Text{at, at, 2.5, rotation, TextAlign::Left, std::move(value)};
}

}  // namespace kobaru::cad
