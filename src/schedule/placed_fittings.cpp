#include "schedule/placed_fittings.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>

#include "core/ascii_case.h"
#include "core/number_read.h"
#include "core/number_text.h"
#include "dialogs/dialog_spec.h"
#include "export/figure_attributes.h"
#include "export/figure_drawing.h"
#include "figures/registry.h"
#include "schedule/takeoff_figures.h"

namespace kobaru::schedule {
namespace {

using Attributes = std::vector<cad::PlacementAttribute>;

// A dimension's text as a number in NumberText; the text itself where it does not read as one.
std::string DimensionText(const std::string* text) {
  if (text == nullptr) return {};
  const std::string folded = FoldFullWidth(*text);
  if (const auto value = CoerceNumber(folded, kJapaneseSeparators)) return NumberText(*value);
  return *text;
}

// "左" or "右" from the caption of the hinge side chosen ("左側", "右吊元" …).
std::string HingeSide(const std::string* caption) {
  if (caption == nullptr) return {};
  for (std::string_view side : {"左", "右"}) {
    if (caption->rfind(side, 0) == 0) return std::string(side);
  }
  return {};
}

// The option groups whose choice a fitting's elevation draws besides the hinge side, by caption:
// a folding door's leaves, a sliding door's direction. Fittings that differ in them are different
// fittings.
constexpr std::string_view kCarriedGroups[] = {"枚数", "引込み"};

// The caption of the option whose texts a group's state controls hold among the attributes;
// empty where no option's do.
std::string_view ChosenOption(const OptionGroupSpec& group, const Attributes& attributes) {
  for (const OptionSpec& option : group.options) {
    bool chosen = !option.writes.empty();
    for (std::size_t i = 0; i < option.writes.size() && i < group.stateControls.size(); ++i) {
      const std::string* text = cad::HiddenAttribute(attributes, AsciiUpper(group.stateControls[i]));
      chosen = chosen && text != nullptr && *text == option.writes[i];
    }
    if (chosen) return option.caption;
  }
  return {};
}

// The choices of a placed figure as its elevation takes them: for each carried group of the
// elevation, the option of the same caption as the one chosen in the placed figure's group of
// that caption, as the texts it writes on the elevation's controls.
std::vector<std::pair<std::string, std::string>> Choices(const std::string& slug, std::string_view elevation,
                                                         const Attributes& attributes) {
  std::vector<std::pair<std::string, std::string>> choices;
  const auto placed = FindFigure(slug);
  const auto shown = FindFigure(elevation);
  if (!placed || !shown) return choices;
  for (const OptionGroupSpec& group : shown->dialog->groups) {
    if (std::find(std::begin(kCarriedGroups), std::end(kCarriedGroups), group.caption) == std::end(kCarriedGroups))
      continue;
    for (const OptionGroupSpec& own : placed->dialog->groups) {
      if (own.caption != group.caption) continue;
      const std::string_view chosen = ChosenOption(own, attributes);
      for (const OptionSpec& option : group.options) {
        if (chosen.empty() || option.caption != chosen) continue;
        for (std::size_t i = 0; i < option.writes.size() && i < group.stateControls.size(); ++i) {
          choices.emplace_back(group.stateControls[i], option.writes[i]);
        }
      }
    }
  }
  return choices;
}

// The fitting's figure, dimensions and hinge from its hidden attributes; nothing when they name
// no fitting figure.
std::optional<PlacedFitting> FromAttributes(const Attributes& attributes) {
  const std::string* slug = cad::HiddenAttribute(attributes, cad::kFigureTag);
  if (slug == nullptr || !TakeoffFigureOf(*slug)) return std::nullopt;
  PlacedFitting fitting;
  fitting.slug = *slug;
  fitting.width = DimensionText(cad::HiddenAttribute(attributes, "W"));
  const std::string* height = cad::HiddenAttribute(attributes, "H");
  fitting.height = DimensionText(height != nullptr ? height : cad::HiddenAttribute(attributes, "HEIGHT"));
  fitting.hinge = HingeSide(cad::HiddenAttribute(attributes, "HINGE"));
  if (const std::string* mark = cad::HiddenAttribute(attributes, "MARK")) fitting.mark = *mark;
  if (const std::string* room = cad::HiddenAttribute(attributes, "ROOM")) fitting.room = *room;
  fitting.choices = Choices(fitting.slug, TakeoffFigureOf(fitting.slug)->elevation, attributes);
  return fitting;
}

// The tags a placement carries itself, over those of a fitting known by its block's name (its H
// where the name gives none).
void TakeTags(const Attributes& attributes, PlacedFitting& fitting) {
  if (const std::string* mark = cad::HiddenAttribute(attributes, "MARK")) fitting.mark = *mark;
  const std::string* height = cad::HiddenAttribute(attributes, "HEIGHT");
  if (height != nullptr && fitting.height.empty()) fitting.height = DimensionText(height);
  if (const std::string* room = cad::HiddenAttribute(attributes, "ROOM")) fitting.room = *room;
}

// "NAME_1234ABCD": the readable part and the hash; nothing when the name ends in no hash.
std::optional<std::pair<std::string, std::string>> SplitHash(const std::string& name) {
  const std::size_t cut = name.rfind('_');
  if (cut == std::string::npos || name.size() - cut != 9) return std::nullopt;
  const std::string hash = name.substr(cut + 1);
  for (char c : hash) {
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return std::nullopt;
  }
  return std::pair{name.substr(0, cut), hash};
}

std::vector<std::string> SplitParts(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at = text.find('_'); at != std::string::npos; at = text.find('_', start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

// The texts of the controls a figure reads, from the last parts of a readable name (each after
// its control's letter); nothing when the parts do not fit the figure.
std::optional<FieldTexts> ReadTexts(const DialogSpec& dialog, const FigureSpec& figure,
                                    const std::vector<std::string>& parts) {
  std::vector<std::pair<std::string, std::string>> controls;  // control, its letter
  for (const std::string& control : figure.reads) {
    if (cad::IsLabelControl(dialog, control)) continue;
    std::string symbol;
    for (const FieldSpec& field : dialog.fields) {
      if (field.control == control && field.role != FieldRole::Angle) symbol = field.symbol;
    }
    controls.emplace_back(control, symbol);
  }
  if (parts.size() <= controls.size()) return std::nullopt;
  FieldTexts fields = DefaultFieldTexts(dialog);
  const std::size_t first = parts.size() - controls.size();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const std::string& part = parts[first + i];
    const std::string& symbol = controls[i].second;
    if (part.compare(0, symbol.size(), symbol) != 0) return std::nullopt;
    fields.Set(controls[i].first, part.substr(symbol.size()));
  }
  return fields;
}

// The fitting a block's name gives, or nothing: the figure whose name, made again from the texts
// read back, is the block's name (a figure that is no fitting gives a fitting without a slug).
std::optional<PlacedFitting> FromBlockName(const std::string& name, BlockNameRules rules) {
  if (MayHaveBeenCut(name, rules)) return std::nullopt;
  const auto split = SplitHash(name);
  if (!split) return std::nullopt;
  const std::vector<std::string> parts = SplitParts(split->first);
  const cad::Drawing empty;
  for (const DialogSpec* dialog : DialogRegistry()) {
    for (std::size_t index = 0; index < dialog->figures.size(); ++index) {
      const FigureSpec& figure = dialog->figures[index];
      const auto fields = ReadTexts(*dialog, figure, parts);
      if (!fields) continue;
      const std::string again = WrittenBlockName(cad::FigureBlockName(*dialog, index, *fields), split->second, rules);
      if (AsciiUpper(again) != AsciiUpper(name)) continue;
      if (!TakeoffFigureOf(figure.slug)) return PlacedFitting{};  // a figure, but no fitting
      return FromAttributes(cad::FigureAttributes(*dialog, index, *fields, empty, 0));
    }
  }
  return std::nullopt;
}

}  // namespace

DrawingFittings FindFittings(const cad::Drawing& drawing, BlockNameRules rules, const std::string& file) {
  DrawingFittings found;
  std::map<std::string, std::optional<PlacedFitting>> byName;  // the blocks' names read so far
  for (const cad::Placement& placement : drawing.placements()) {
    if (placement.block.empty()) continue;
    std::optional<PlacedFitting> fitting;
    if (cad::HasHiddenAttributes(placement)) {
      fitting = FromAttributes(placement.attributes);
      if (!fitting && cad::HiddenAttribute(placement.attributes, cad::kFigureTag) != nullptr)
        continue;  // a figure, no fitting
    }
    if (!fitting) {
      auto known = byName.find(placement.block);
      if (known == byName.end()) known = byName.emplace(placement.block, FromBlockName(placement.block, rules)).first;
      fitting = known->second;
      if (fitting) TakeTags(placement.attributes, *fitting);
    }
    if (!fitting) {
      found.unknownBlocks.push_back(placement.block);
      continue;
    }
    if (fitting->slug.empty()) continue;
    fitting->file = file;
    fitting->block = placement.block;
    fitting->at = placement.base;
    fitting->placement = static_cast<std::size_t>(&placement - drawing.placements().data());
    found.fittings.push_back(std::move(*fitting));
  }
  return found;
}

}  // namespace kobaru::schedule
