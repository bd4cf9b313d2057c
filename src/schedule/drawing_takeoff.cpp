#include "schedule/drawing_takeoff.h"

#include <algorithm>

#include "core/ascii_case.h"
#include "core/number_text.h"
#include "core/utf8.h"
#include "dialogs/fitting_tags.h"
#include "schedule/cell_text.h"
#include "schedule/fitting_list.h"
#include "schedule/mark_key.h"
#include "schedule/mark_parts.h"

namespace kobaru::schedule {
namespace {

std::string FigureText(std::string_view slug) {
  const auto figure = FindFigure(slug);
  return figure ? FigureName(*figure) : std::string(slug);
}

std::size_t Characters(std::string_view text) {
  std::size_t count = 0;
  ForEachUtf8Char(text, [&](const Utf8Char&, std::string_view) { ++count; });
  return count;
}

// What is wrong with a mark or room name as a placement's tag: too long, a control character,
// bytes that are not UTF-8.
std::optional<std::string> TextFault(const std::string& text, std::size_t most) {
  if (ValidUtf8(text) != text) return "文字として読めないバイトを含んでいます";
  if (HasControlCharacter(text)) return "制御文字（改行・タブなど）を含んでいます";
  if (Characters(text) > most) return std::to_string(most) + " 文字を超えています";
  return std::nullopt;
}

std::string PlaceText(const PlacedFitting& fitting) {
  return FigureText(fitting.slug) + " W" + (fitting.width.empty() ? "—" : fitting.width) + " H" +
         (fitting.height.empty() ? "—" : fitting.height) + "（位置 " + NumberText(fitting.at.x) + ", " +
         NumberText(fitting.at.y) + "）";
}

}  // namespace

DrawingTakeoff TakeoffOfDrawing(const cad::Drawing& drawing, const MarkPrefixes& prefixes) {
  DrawingTakeoff result;
  result.fittings = FindFittings(drawing, BlockNameRules::Modern, "").fittings;
  result.takeoff = MakeTakeoff(result.fittings, prefixes, OnConflict::KeepRows);
  return result;
}

std::string RowFigureText(const TakeoffRow& row) {
  std::string text = FigureText(row.figure);
  std::vector<std::string> notes;
  if (!row.hinge.empty()) notes.push_back("吊り元 " + row.hinge);
  if (const auto figure = FindFigure(row.figure)) {
    for (const OptionGroupSpec& group : figure->dialog->groups) {
      for (const OptionSpec& option : group.options) {
        const bool chosen = !option.writes.empty() &&
                            std::all_of(option.writes.begin(), option.writes.end(), [&](const std::string& w) {
                              const std::size_t i = static_cast<std::size_t>(&w - option.writes.data());
                              return i < group.stateControls.size() &&
                                     std::find(row.choices.begin(), row.choices.end(),
                                               std::pair{group.stateControls[i], w}) != row.choices.end();
                            });
        if (chosen) notes.push_back(group.caption + " " + Trimmed(option.caption));
      }
    }
  }
  if (notes.empty()) return text;
  text += "（";
  for (std::size_t i = 0; i < notes.size(); ++i) text += (i == 0 ? "" : "、") + notes[i];
  return text + "）";
}

std::string RowSizeText(const TakeoffRow& row) {
  return (row.width.empty() ? "—" : row.width) + "×" + (row.height.empty() ? "—" : row.height);
}

std::string RowRoomsText(const TakeoffRow& row) {
  std::string rooms;
  for (const std::string& room : row.rooms) rooms += (rooms.empty() ? "" : "、") + room;
  return rooms;
}

std::string ConflictTextJapanese(const MarkConflict& conflict) {
  return "符号「" + conflict.mark + "」が異なる建具に付いています: " + PlaceText(*conflict.first) + " と " +
         PlaceText(*conflict.second) + "。どちらかの行の符号を変えてください。";
}

void WriteTags(cad::Drawing& drawing, const std::vector<TagWrite>& writes) {
  if (writes.empty()) return;
  std::vector<cad::Placement> placements = drawing.placements();
  for (const TagWrite& write : writes) {
    if (write.placement >= placements.size()) continue;
    auto& attributes = placements[write.placement].attributes;
    const auto own = std::find_if(attributes.begin(), attributes.end(), [&](const cad::PlacementAttribute& a) {
      return !a.text && AsciiUpper(a.tag) == write.tag;
    });
    if (write.value.empty()) {
      if (own != attributes.end()) attributes.erase(own);
    } else if (own != attributes.end()) {
      own->value = write.value;
    } else {
      attributes.push_back({write.tag, write.value, std::nullopt});
    }
  }
  drawing.SetPlacements(std::move(placements));
}

namespace {

// Why `value` cannot be the mark of the row `row`, or nothing: marks are not empty, are tag texts,
// read as a prefix, a hyphen and a number, and belong to one row only.
std::optional<std::string> MarkFault(const DrawingTakeoff& takeoff, std::size_t row, const std::string& value) {
  const auto& rows = takeoff.takeoff.rows;
  if (value.empty()) return "空にはできません。建具表は符号で建具を見分けます";
  if (const auto fault = TextFault(value, kMaxTagMarkCharacters)) return "「" + ValidUtf8(value) + "」は" + *fault;
  if (!SplitMark(value)) return "「" + value + "」は「AW-1」のように、記号・ハイフン・番号で書いてください";
  const std::string key = MarkKey(value);
  std::size_t other = 0;
  while (other < rows.size() && (other == row || MarkKey(rows[other].mark) != key)) ++other;
  if (other == rows.size()) return std::nullopt;
  return "「" + value + "」は別の建具（" + std::to_string(other + 1) + " 行目: " + RowFigureText(rows[other]) + " " +
         RowSizeText(rows[other]) + "）の符号です";
}

// The writes of `value` as the tag of every fitting of the row, none where the row (`rowHolds`)
// and each of its fittings hold it already.
std::vector<TagWrite> RowTagWrites(const DrawingTakeoff& takeoff, const TakeoffRow& edited, const std::string& tag,
                                   const std::string& value, const std::string PlacedFitting::*current,
                                   bool rowHolds = true) {
  bool same = rowHolds;
  for (std::size_t i : edited.members) same = same && takeoff.fittings[i].*current == value;
  std::vector<TagWrite> writes;
  if (same) return writes;
  for (std::size_t i : edited.members) writes.push_back({takeoff.fittings[i].placement, tag, value});
  return writes;
}

}  // namespace

TakeoffEdit EditTakeoffRow(const DrawingTakeoff& takeoff, std::size_t row, TakeoffCell cell, std::string_view text) {
  TakeoffEdit edit;
  const auto& rows = takeoff.takeoff.rows;
  if (row >= rows.size()) return edit;
  const TakeoffRow& edited = rows[row];
  const std::string value = Trimmed(text);
  const std::string named = (cell == TakeoffCell::Mark ? "符号" : "室名") + std::string("（") +
                            std::to_string(row + 1) + " 行目: " + RowFigureText(edited) + " " + RowSizeText(edited) +
                            "）: ";
  if (cell == TakeoffCell::Mark) {
    if (const auto fault = MarkFault(takeoff, row, value)) {
      edit.refusal = named + *fault;
      return edit;
    }
    edit.writes = RowTagWrites(takeoff, edited, "MARK", value, &PlacedFitting::mark, value == edited.mark);
    return edit;
  }
  if (const auto fault = TextFault(value, kMaxTagRoomCharacters)) {
    edit.refusal = named + "「" + ValidUtf8(value) + "」は" + *fault;
    return edit;
  }
  edit.writes = RowTagWrites(takeoff, edited, "ROOM", value, &PlacedFitting::room);
  return edit;
}

}  // namespace kobaru::schedule
