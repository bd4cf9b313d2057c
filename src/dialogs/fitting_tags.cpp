#include "dialogs/fitting_tags.h"

#include <algorithm>
#include <cmath>

#include "core/number_text.h"
#include "core/trimmed.h"
#include "core/utf8.h"

namespace kobaru {
namespace {

constexpr FittingTagField kMarkField{FittingTag::Mark, "MARK", "符号", "--mark"};
constexpr FittingTagField kHeightField{FittingTag::Height, "HEIGHT", "内法高さ H", "--height"};
constexpr FittingTagField kRoomField{FittingTag::Room, "ROOM", "室名", "--room"};

const FittingTagField& FieldOf(FittingTag tag) {
  switch (tag) {
    case FittingTag::Mark: return kMarkField;
    case FittingTag::Height: return kHeightField;
    case FittingTag::Room: break;
  }
  return kRoomField;
}

// Why a free text (a mark, a room name) cannot be a tag, or nothing.
std::optional<std::string> TextFault(std::string_view text, std::size_t mostCharacters) {
  std::size_t characters = 0;
  bool broken = false, control = false;
  ForEachUtf8Char(text, [&](const Utf8Char& c, std::string_view) {
    ++characters;
    broken = broken || !c.valid;
    control = control || IsControlCode(c.code);
  });
  if (broken) return "UTF-8 として読めないバイトがあります";
  if (control) return "制御文字があります";
  if (characters > mostCharacters) return std::to_string(mostCharacters) + " 文字を超えています";
  return std::nullopt;
}

std::optional<double> HeightOf(std::string_view text, const NumericSeparators& separators) {
  const auto value = CoerceNumber(FoldFullWidth(text), separators);
  if (!value || !std::isfinite(*value) || !(*value > 0) || *value > kMaxTagHeight) return std::nullopt;
  return value;
}

}  // namespace

bool IsFittingDialog(const DialogSpec& dialog) { return dialog.menu.group != MenuGroup::Direct; }

bool HasHeightField(const DialogSpec& dialog) {
  return std::any_of(dialog.fields.begin(), dialog.fields.end(),
                     [](const FieldSpec& field) { return field.symbol == "H"; });
}

std::vector<FittingTagField> FittingTagFields(const DialogSpec& dialog) {
  if (!IsFittingDialog(dialog)) return {};
  if (HasHeightField(dialog)) return {kMarkField, kRoomField};
  return {kMarkField, kHeightField, kRoomField};
}

std::optional<FittingTagProblem> CheckFittingTags(const DialogSpec& dialog, const FittingTags& tags,
                                                  const NumericSeparators& separators) {
  const std::vector<FittingTagField> offered = FittingTagFields(dialog);
  const std::pair<FittingTag, const std::string*> given[] = {
      {FittingTag::Mark, &tags.mark}, {FittingTag::Height, &tags.height}, {FittingTag::Room, &tags.room}};
  for (const auto& [givenTag, text] : given) {
    if (text->empty()) continue;
    const FittingTag tag = givenTag;  // a plain variable, which the lambda below may capture
    const FittingTagField& field = FieldOf(tag);
    const std::string named = std::string(field.label) + "（" + std::string(field.option) + "）: ";
    if (std::none_of(offered.begin(), offered.end(), [&](const FittingTagField& f) { return f.tag == tag; })) {
      const std::string why = tag == FittingTag::Height && IsFittingDialog(dialog)
                                  ? "この図には高さの欄 H があります。H の欄に記入してください"
                                  : "建具の図ではないため付けられません";
      return FittingTagProblem{tag, named + why, true};
    }
    if (tag == FittingTag::Height) {
      if (!HeightOf(*text, separators)) {
        return FittingTagProblem{tag, named + "「" + PrintableCut(*text) + "」は 0 より大きく " +
                                          NumberText(kMaxTagHeight) + " 以下の数値ではありません"};
      }
      continue;
    }
    const auto fault = TextFault(*text, tag == FittingTag::Mark ? kMaxTagMarkCharacters : kMaxTagRoomCharacters);
    if (fault) return FittingTagProblem{tag, named + *fault};
    if (Trimmed(*text).empty()) return FittingTagProblem{tag, named + "空白だけです"};
  }
  return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> FittingTagAttributes(const FittingTags& tags,
                                                                      const NumericSeparators& separators) {
  std::vector<std::pair<std::string, std::string>> attributes;
  if (!tags.mark.empty()) attributes.emplace_back(kMarkField.attribute, Trimmed(tags.mark));
  if (const auto height = tags.height.empty() ? std::nullopt : HeightOf(tags.height, separators)) {
    attributes.emplace_back(kHeightField.attribute, NumberText(*height));
  }
  if (!tags.room.empty()) attributes.emplace_back(kRoomField.attribute, Trimmed(tags.room));
  return attributes;
}

}  // namespace kobaru
