#include "schedule/takeoff.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "core/number_read.h"
#include "core/number_text.h"
#include "figures/registry.h"
#include "schedule/mark_key.h"

namespace kobaru::schedule {
namespace {

// What makes two placements one fitting, the mark aside.
struct FittingKind {
  std::string figure;
  std::string width;
  std::string height;
  std::string hinge;
  std::vector<std::pair<std::string, std::string>> choices;
  auto operator<=>(const FittingKind&) const = default;
};

std::string FigureOfSchedule(const PlacedFitting& fitting) {
  const auto figure = TakeoffFigureOf(fitting.slug);
  return figure ? std::string(figure->elevation) : fitting.slug;
}

FittingKind KindOf(const PlacedFitting& fitting) {
  return {FigureOfSchedule(fitting), fitting.width, fitting.height, fitting.hinge, fitting.choices};
}

FittingFamily FamilyOf(const PlacedFitting& fitting) {
  const auto figure = TakeoffFigureOf(fitting.slug);
  return figure ? figure->family : FittingFamily::Window;
}

std::string KindText(const FittingKind& kind) {
  std::string text = kind.figure;
  if (!kind.width.empty()) text.append(" W").append(kind.width);
  if (!kind.height.empty()) text.append(" H").append(kind.height);
  if (!kind.hinge.empty()) text.append(" 吊り元 ").append(kind.hinge);
  for (const auto& [control, value] : kind.choices) text.append(" ").append(control).append("=").append(value);
  return text;
}

// Whether the schedule's figure has a hinge side to choose (its 吊り元 column).
bool ShowsHinge(const std::string& slug) {
  const auto figure = FindFigure(slug);
  return figure && HingeGroupOf(*figure) != nullptr;
}

// A mark's letters and number ("AW-12" → "AW-", 12), for the rows' order; -1 without a number.
std::pair<std::string, long long> MarkOrder(const std::string& key) {
  std::size_t digits = key.size();
  while (digits > 0 && key[digits - 1] >= '0' && key[digits - 1] <= '9') --digits;
  const std::string number = key.substr(digits);
  if (number.empty() || number.size() > 15) return {key, -1};
  return {key.substr(0, digits), std::stoll(number)};
}

double Size(const FittingKind& kind) { return ParseNumber(kind.width) * ParseNumber(kind.height); }

// The marks the placements give: each one's kind and the placement that gave it first, and the
// marks each kind is given.
struct GivenMarks {
  struct Given {
    FittingKind kind;
    const PlacedFitting* first;
  };
  std::map<std::string, Given> byKey;                       // by MarkKey
  std::map<FittingKind, std::set<std::string>> keysOfKind;  // the MarkKeys each kind is given
};

// The placements of each kind that is left without a mark: the kind's family and the placements'
// indexes.
using UnmarkedKinds = std::map<FittingKind, std::pair<FittingFamily, std::vector<std::size_t>>>;

}  // namespace

std::string PlacementName(const PlacedFitting& fitting) {
  return fitting.file + ": " + fitting.block + " at " + NumberText(fitting.at.x) + "," + NumberText(fitting.at.y);
}

namespace {

// Gathers the marks the placements give. The first mark given to two different kinds is the
// take-off's conflict; false where that ends the take-off (OnConflict::NoRows).
bool GatherGivenMarks(const std::vector<PlacedFitting>& fittings, OnConflict onConflict, GivenMarks& given,
                      Takeoff& takeoff) {
  for (const PlacedFitting& fitting : fittings) {
    if (fitting.mark.empty()) continue;
    const FittingKind kind = KindOf(fitting);
    const std::string key = MarkKey(fitting.mark);
    const auto [at, added] = given.byKey.emplace(key, GivenMarks::Given{kind, &fitting});
    if (!added && at->second.kind != kind && !takeoff.conflict) {
      takeoff.conflict = "mark " + fitting.mark +
                         " is given to two different fittings: " + PlacementName(*at->second.first) + " (" +
                         KindText(at->second.kind) + ") and " + PlacementName(fitting) + " (" + KindText(kind) + ")";
      takeoff.conflictAt = MarkConflict{fitting.mark, at->second.first, &fitting};
      if (onConflict == OnConflict::NoRows) return false;
    }
    given.keysOfKind[kind].insert(key);
  }
  return true;
}

// Each placement's mark key: its own, or the one mark its kind is given; empty for the placements
// whose kind's mark is yet to be assigned, which `unmarked` gathers.
std::vector<std::string> KnownMarkKeys(const std::vector<PlacedFitting>& fittings, const GivenMarks& given,
                                       UnmarkedKinds& unmarked) {
  std::vector<std::string> markOf(fittings.size());
  for (std::size_t i = 0; i < fittings.size(); ++i) {
    const PlacedFitting& fitting = fittings[i];
    if (!fitting.mark.empty()) {
      markOf[i] = MarkKey(fitting.mark);
      continue;
    }
    const FittingKind kind = KindOf(fitting);
    const auto marks = given.keysOfKind.find(kind);
    if (marks != given.keysOfKind.end() && marks->second.size() == 1) {
      markOf[i] = *marks->second.begin();
    } else {
      auto& entry = unmarked[kind];
      entry.first = FamilyOf(fitting);
      entry.second.push_back(i);
    }
  }
  return markOf;
}

// Assigns marks to the unmarked kinds (into `markOf`), by family, the largest fitting first, past
// the numbers given marks take. Returns every mark as written in the list, by its MarkKey.
std::map<std::string, std::string> AssignMarks(const UnmarkedKinds& unmarked, const GivenMarks& given,
                                               const MarkPrefixes& prefixes, std::vector<std::string>& markOf) {
  std::vector<const FittingKind*> kinds;
  kinds.reserve(unmarked.size());
  for (const auto& [kind, entry] : unmarked) kinds.push_back(&kind);
  std::stable_sort(kinds.begin(), kinds.end(), [](const FittingKind* a, const FittingKind* b) {
    const double sa = Size(*a), sb = Size(*b);
    if (sa != sb) return sa > sb;
    return ParseNumber(a->width) > ParseNumber(b->width);
  });
  std::map<std::string, std::string> shown;  // MarkKey → the mark as written in the list
  for (const auto& [key, entry] : given.byKey) shown[key] = entry.first->mark;
  std::map<FittingFamily, long long> next = {{FittingFamily::Window, 1}, {FittingFamily::Door, 1}};
  for (const FittingKind* kind : kinds) {
    const auto& [family, members] = unmarked.at(*kind);
    const std::string& prefix = family == FittingFamily::Window ? prefixes.window : prefixes.door;
    std::string mark;
    do {
      mark = prefix + "-" + std::to_string(next[family]++);
    } while (shown.count(MarkKey(mark)) != 0);
    shown[MarkKey(mark)] = mark;
    for (std::size_t i : members) markOf[i] = MarkKey(mark);
  }
  return shown;
}

// A new row for the placement `fitting` of the kind `kind`, shown as `mark`, with no placements
// counted yet.
TakeoffRow NewRow(const PlacedFitting& fitting, FittingKind kind, std::string mark) {
  const bool hinge = ShowsHinge(kind.figure);
  return {std::move(mark),
          std::move(kind.figure),
          FamilyOf(fitting),
          std::move(kind.width),
          std::move(kind.height),
          hinge ? std::move(kind.hinge) : std::string(),
          std::move(kind.choices),
          0,
          {},
          {}};
}

// One row per mark (and kind, where a conflict is kept), in the placements' order, each counting
// its placements and naming their rooms.
void AddRows(const std::vector<PlacedFitting>& fittings, const std::vector<std::string>& markOf,
             const GivenMarks& given, std::map<std::string, std::string>& shown, Takeoff& takeoff) {
  std::map<std::pair<std::string, FittingKind>, std::size_t> rowOf;
  for (std::size_t i = 0; i < fittings.size(); ++i) {
    const PlacedFitting& fitting = fittings[i];
    FittingKind kind = KindOf(fitting);
    auto [at, added] = rowOf.emplace(std::pair{markOf[i], kind}, takeoff.rows.size());
    if (added) {
      // Where two kinds share a mark (a conflict kept), each row shows the mark as its own
      // placement wrote it.
      const auto mark = given.byKey.find(markOf[i]);
      const bool own = !fitting.mark.empty() && mark != given.byKey.end() && mark->second.kind != kind;
      takeoff.rows.push_back(NewRow(fitting, std::move(kind), own ? fitting.mark : shown[markOf[i]]));
    }
    TakeoffRow& row = takeoff.rows[at->second];
    ++row.quantity;
    row.members.push_back(i);
    if (!fitting.room.empty() && std::find(row.rooms.begin(), row.rooms.end(), fitting.room) == row.rooms.end()) {
      row.rooms.push_back(fitting.room);
    }
    if (fitting.height.empty()) takeoff.withoutHeight.push_back(&fitting);
  }
}

}  // namespace

Takeoff MakeTakeoff(const std::vector<PlacedFitting>& fittings, const MarkPrefixes& prefixes, OnConflict onConflict) {
  Takeoff takeoff;
  GivenMarks given;
  if (!GatherGivenMarks(fittings, onConflict, given, takeoff)) return takeoff;
  UnmarkedKinds unmarked;
  std::vector<std::string> markOf = KnownMarkKeys(fittings, given, unmarked);
  std::map<std::string, std::string> shown = AssignMarks(unmarked, given, prefixes, markOf);
  AddRows(fittings, markOf, given, shown, takeoff);
  // The rows by family, then by mark.
  std::stable_sort(takeoff.rows.begin(), takeoff.rows.end(), [](const TakeoffRow& a, const TakeoffRow& b) {
    return std::tuple(a.family, MarkOrder(MarkKey(a.mark))) < std::tuple(b.family, MarkOrder(MarkKey(b.mark)));
  });
  return takeoff;
}

namespace {

std::string Cell(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// The controls of the choices some row makes otherwise than its elevation's default, in the
// order first met.
std::vector<std::string> ChoiceColumns(const Takeoff& takeoff) {
  std::vector<std::string> columns;
  for (const TakeoffRow& row : takeoff.rows) {
    const auto figure = FindFigure(row.figure);
    if (!figure) continue;
    for (const auto& [control, text] : row.choices) {
      if (text == DefaultFieldTexts(*figure->dialog).Get(control)) continue;
      if (std::find(columns.begin(), columns.end(), control) == columns.end()) columns.push_back(control);
    }
  }
  return columns;
}

std::string ChoiceText(const TakeoffRow& row, const std::string& control) {
  for (const auto& [own, text] : row.choices) {
    if (own == control) return text;
  }
  return {};
}

}  // namespace

std::string TakeoffCsv(const Takeoff& takeoff) {
  const std::vector<std::string> columns = ChoiceColumns(takeoff);
  std::string csv = "\xEF\xBB\xBF符号,図種,W,H,吊り元,数量,室名,形式,材質,仕上,ガラス,金物,備考";
  for (const std::string& control : columns) csv += "," + Cell(control);
  csv += "\r\n";
  for (const TakeoffRow& row : takeoff.rows) {
    std::string rooms;
    for (const std::string& room : row.rooms) rooms += (rooms.empty() ? "" : "、") + room;
    csv += Cell(row.mark) + "," + Cell(row.figure) + "," + Cell(row.width) + "," + Cell(row.height) + "," +
           Cell(row.hinge) + "," + std::to_string(row.quantity) + "," + Cell(rooms) + ",,,,,,";
    for (const std::string& control : columns) csv += "," + Cell(ChoiceText(row, control));
    csv += "\r\n";
  }
  return csv;
}

}  // namespace kobaru::schedule
