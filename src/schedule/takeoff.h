#pragma once
#include <optional>
#include <string>
#include <vector>

#include "schedule/placed_fittings.h"
#include "schedule/takeoff_figures.h"

namespace kobaru::schedule {

// The prefixes of the marks a take-off assigns, by family ("AW-1", "AD-1").
struct MarkPrefixes {
  std::string window = "AW";
  std::string door = "AD";
};

// One row of a take-off: one distinct fitting (the same elevation, the same width, height, hinge
// side and choices, the same mark), how many are placed, the rooms they are in (each once, in the
// order first met), and which placements they are (indices into the fittings taken off).
struct TakeoffRow {
  std::string mark;
  std::string figure;  // the 図種: the elevation's slug
  FittingFamily family = FittingFamily::Window;
  std::string width;
  std::string height;
  std::string hinge;                                         // only where the elevation has a hinge side
  std::vector<std::pair<std::string, std::string>> choices;  // PlacedFitting::choices
  std::size_t quantity = 0;
  std::vector<std::string> rooms;
  std::vector<std::size_t> members;
};

// Two different fittings under one mark: the mark and the first placement of each.
struct MarkConflict {
  std::string mark;
  const PlacedFitting* first = nullptr;
  const PlacedFitting* second = nullptr;
};

// A take-off: its rows in the order of their marks; or, when two different fittings carry one
// mark, why (naming both placements: file, block, position) and no rows, unless the rows were
// asked for all the same (then each fitting under that mark has a row of its own).
struct Takeoff {
  std::vector<TakeoffRow> rows;
  std::optional<std::string> conflict;
  std::optional<MarkConflict> conflictAt;
  std::vector<const PlacedFitting*> withoutHeight;  // the placements whose H is empty
};

// Groups the placed fittings into rows. A placement without a mark joins the fitting of the same
// kind that carries exactly one mark; the others get marks by family, prefix "-" number, numbered
// by size (width × height, then width, largest first) past the numbers given marks already take.
// Marks are compared in MarkKey's form.
enum class OnConflict { NoRows, KeepRows };
Takeoff MakeTakeoff(const std::vector<PlacedFitting>& fittings, const MarkPrefixes& prefixes,
                    OnConflict onConflict = OnConflict::NoRows);

// The list `kobaru schedule` reads: UTF-8 with a byte-order mark, CR LF, the header
// 符号,図種,W,H,吊り元,数量,室名,形式,材質,仕上,ガラス,金物,備考 and one record per row (the rooms
// joined by "、", the columns after 室名 empty); cells quoted where they hold a comma, a quote
// or a line break. A choice that some row makes otherwise than its elevation's default (a
// four-leaf folding door) adds a column named by the elevation's control ("Text4") after 備考,
// which the schedule sets on the figure: each row's text where the row makes that choice, else
// empty.
std::string TakeoffCsv(const Takeoff& takeoff);

// "FILE: BLOCK at X,Y", naming a placement in messages.
std::string PlacementName(const PlacedFitting& fitting);

}  // namespace kobaru::schedule
