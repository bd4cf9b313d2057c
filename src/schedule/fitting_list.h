#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/field_texts.h"
#include "core/link_call.h"
#include "figures/registry.h"
#include "schedule/csv_reader.h"
#include "schedule/schedule_problem.h"

namespace kobaru::schedule {

// The columns of a fitting list.
enum class Column {
  Mark,
  Figure,
  Width,
  Height,
  Hinge,
  Quantity,
  Room,
  Type,
  Material,
  Finish,
  Glass,
  Hardware,
  Remarks,
  Control,  // a control of the figure's dialog by its name ("Text4")
};

// The property rows of the schedule's table under the elevations, top to bottom, with the column
// each one shows.
struct PropertyRow {
  std::string_view heading;
  Column column;
};
inline constexpr std::size_t kPropertyRowCount = 8;
const std::array<PropertyRow, kPropertyRowCount>& PropertyRows();

// One fitting of the list, checked: its row's line, its mark split into the fitting mark's two
// texts ("AW-1" → "AW", "1"), its figure with the field texts it is drawn from, W and H as read
// (for the figures that have them), the quantity, the lines of each property row's cell, and
// the composed link calls of its elevation and of its fitting mark.
struct Fitting {
  std::size_t line = 0;
  std::string mark;
  std::string symbol;
  std::string number;
  FigureRef figure{};
  FieldTexts fields;
  std::optional<double> width;
  std::optional<double> height;
  std::int64_t quantity = 0;
  std::array<std::vector<std::string>, kPropertyRowCount> cells;
  std::vector<LinkCall> figureCalls;
  std::vector<LinkCall> markCalls;
};

// A checked list: the fittings in list order, or every problem found (then no fittings); nothing
// when the check was cancelled.
struct FittingList {
  std::vector<Fitting> fittings;
  std::vector<Problem> problems;
  bool cancelled = false;
};

// Told how many records of how many are checked; returns false to cancel the check.
using CheckProgress = std::function<bool(std::size_t done, std::size_t total)>;

// Checks every row of a list (the first non-empty record is the header) and composes each
// fitting's elevation and its fitting mark for a schedule at 1/`scale`. Marks are compared in the
// form MarkKey gives: a row repeated with the same mark and the same contents is one fitting; the
// same mark with other contents is refused, naming both rows' lines.
FittingList CheckFittingList(const std::vector<CsvRecord>& records, int scale, const CheckProgress& progress = {});

// The figure a 図種 cell names: a slug of `kobaru figures`, a dialog's form name, a Draw menu
// caption or a figure's heading, spaces (ASCII or ideographic) aside.
std::optional<FigureRef> FigureNamed(std::string_view name);

// The name of a figure in messages and notes: its heading, or its Draw menu caption.
std::string FigureName(const FigureRef& figure);

// The most lines of text a cell holds, and the most text a line holds (paper millimetres of
// estimated width at the table's text height).
inline constexpr std::size_t kMaxCellLines = 4;

}  // namespace kobaru::schedule
