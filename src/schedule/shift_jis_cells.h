#pragma once
#include <vector>

#include "schedule/csv_reader.h"
#include "schedule/schedule_problem.h"

namespace kobaru::schedule {

// Every cell of a list that holds characters Shift-JIS (Windows code page 932) cannot carry
// exactly, for a schedule written in Shift-JIS: one problem a cell, naming its line, its column
// (by heading; the header's own cells by position) and every such character it holds.
std::vector<Problem> CellsNotInShiftJis(const std::vector<CsvRecord>& records);

}  // namespace kobaru::schedule
