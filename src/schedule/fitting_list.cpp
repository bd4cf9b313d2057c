#include "schedule/fitting_list.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "core/number_read.h"
#include "core/number_text.h"
#include "core/utf8.h"
#include "dialogs/drawing_dialog.h"
#include "export/figure_attributes.h"
#include "schedule/cell_text.h"
#include "schedule/list_limits.h"
#include "schedule/mark_key.h"

namespace kobaru::schedule {
namespace {

struct NamedColumn {
  Column column;
  std::string_view heading;
};
// Each column by its heading and the other spellings it is known by; the first is its name.
constexpr NamedColumn kNamedColumns[] = {
    {Column::Mark, "符号"},     {Column::Figure, "図種"},   {Column::Width, "W"},      {Column::Width, "Ｗ"},
    {Column::Height, "H"},      {Column::Height, "Ｈ"},     {Column::Hinge, "吊り元"}, {Column::Hinge, "吊元"},
    {Column::Quantity, "数量"}, {Column::Room, "室名"},     {Column::Type, "形式"},    {Column::Material, "材質"},
    {Column::Finish, "仕上"},   {Column::Finish, "仕上げ"}, {Column::Glass, "ガラス"}, {Column::Hardware, "金物"},
    {Column::Remarks, "備考"},
};
constexpr Column kRequiredColumns[] = {Column::Mark, Column::Figure, Column::Quantity};

std::string_view NameOf(Column column) {
  for (const NamedColumn& named : kNamedColumns) {
    if (named.column == column) return named.heading;
  }
  return {};
}

bool IsFreeText(Column column) { return column >= Column::Room && column <= Column::Remarks; }

bool IsBlank(const CsvRecord& record) {
  return std::all_of(record.cells.begin(), record.cells.end(),
                     [](const std::string& cell) { return Trimmed(cell).empty(); });
}

// Every control name of every dialog: the names a list's column may give besides its own.
const std::set<std::string, std::less<>>& KnownControls() {
  static const std::set<std::string, std::less<>> controls = [] {
    std::set<std::string, std::less<>> names;
    for (const DialogSpec* dialog : DialogRegistry()) {
      const FieldTexts fields = DefaultFieldTexts(*dialog);
      for (const auto& [control, text] : fields.All()) names.insert(control);
    }
    return names;
  }();
  return controls;
}

bool Reads(const FigureRef& figure, std::string_view control) {
  const auto& reads = figure.figure().reads;
  return std::find(reads.begin(), reads.end(), control) != reads.end();
}

// The input field of a figure that its geometry calls W or H; none when it has none.
std::optional<std::string> DimensionControl(const FigureRef& figure, std::string_view symbol) {
  for (const FieldSpec& field : figure.dialog->fields) {
    if (field.symbol == symbol && field.role == FieldRole::Input && Reads(figure, field.control)) return field.control;
  }
  return std::nullopt;
}

// Whether an option group's state is written to the control.
bool IsStateControl(const OptionGroupSpec& group, std::string_view control) {
  return std::find(group.stateControls.begin(), group.stateControls.end(), control) != group.stateControls.end();
}

// Clicks the option of a group whose caption starts with `captionStart`; false when none does.
bool ClickOption(const OptionGroupSpec& group, std::string_view captionStart, FieldTexts& fields) {
  for (const OptionSpec& option : group.options) {
    if (option.caption.rfind(captionStart, 0) != 0) continue;
    for (std::size_t i = 0; i < group.stateControls.size() && i < option.writes.size(); ++i) {
      fields.Set(group.stateControls[i], option.writes[i]);
    }
    return true;
  }
  return false;
}

// The figures of a schedule draw on their own layers: the layer choice's designated layers.
void ChooseDesignatedLayers(const DialogSpec& dialog, FieldTexts& fields) {
  const std::string control = LayerChoiceControl(dialog);
  if (!control.empty()) fields.Set(control, std::string(kLayerChoiceDesignated));
}

// A column of the header: what it is, the control it sets (Column::Control), and its heading
// as written.
struct HeaderColumn {
  std::optional<Column> column;
  std::string control;
  std::string heading;
};

struct Header {
  std::size_t line = 0;
  std::vector<HeaderColumn> columns;
  std::vector<Problem> problems;

  std::optional<std::size_t> IndexOf(Column column) const {
    for (std::size_t i = 0; i < columns.size(); ++i) {
      if (columns[i].column == column) return i;
    }
    return std::nullopt;
  }
};

Header ReadHeader(const CsvRecord& record) {
  Header header;
  header.line = record.line;
  std::map<std::string, std::size_t> seen;  // a column's identity → its position (from 1)
  for (std::size_t i = 0; i < record.cells.size(); ++i) {
    HeaderColumn column;
    column.heading = Trimmed(record.cells[i]);
    std::string identity;
    if (!column.heading.empty()) {
      for (const NamedColumn& named : kNamedColumns) {
        if (named.heading == column.heading) column.column = named.column;
      }
      if (column.column) {
        identity = NameOf(*column.column);
      } else if (KnownControls().count(column.heading) > 0) {
        column.column = Column::Control;
        column.control = column.heading;
        identity = column.heading;
      } else {
        header.problems.push_back({.line = record.line, .column = column.heading, .kind = ProblemKind::UnknownColumn});
      }
    }
    if (!identity.empty()) {
      if (auto [at, inserted] = seen.emplace(identity, i + 1); !inserted) {
        header.problems.push_back({.line = record.line,
                                   .column = column.heading,
                                   .kind = ProblemKind::RepeatedColumn,
                                   .detail = std::to_string(at->second)});
      }
    }
    header.columns.push_back(std::move(column));
  }
  for (Column required : kRequiredColumns) {
    if (!header.IndexOf(required)) {
      header.problems.push_back(
          {.line = record.line, .kind = ProblemKind::MissingColumn, .text = std::string(NameOf(required))});
    }
  }
  return header;
}

// The checks of one row, its problems kept in the order of its columns.
class RowCheck {
 public:
  RowCheck(const Header& header, const CsvRecord& record, int scale) : header_(header), record_(record), scale_(scale) {
    fitting_.line = record.line;
  }

  // Checks the row; true when it holds no problem.
  bool Run();
  Fitting& fitting() { return fitting_; }
  std::vector<Problem> TakeProblems();

 private:
  const std::string& Cell(std::size_t index) const {
    static const std::string empty;
    return index < record_.cells.size() ? record_.cells[index] : empty;
  }
  std::string CellOf(Column column) const {
    const auto index = header_.IndexOf(column);
    return index ? Trimmed(Cell(*index)) : std::string();
  }
  std::string HeadingOf(Column column) const {
    const auto index = header_.IndexOf(column);
    return index ? header_.columns[*index].heading : std::string(NameOf(column));
  }
  std::size_t PositionOf(Column column) const { return header_.IndexOf(column).value_or(header_.columns.size()); }
  void Add(Column column, ProblemKind kind, std::string text = {}, std::string detail = {}) {
    AddAt(PositionOf(column), HeadingOf(column), kind, std::move(text), std::move(detail));
  }
  void AddAt(std::size_t position, std::string column, ProblemKind kind, std::string text = {},
             std::string detail = {}) {
    problems_.push_back({position,
                         {.line = record_.line,
                          .column = std::move(column),
                          .kind = kind,
                          .text = std::move(text),
                          .detail = std::move(detail)}});
  }

  void CheckCellsAndControls();
  void CheckMark();
  void CheckQuantity();
  void CheckTexts();
  void CheckFigureFields();
  void CheckHinge();
  std::optional<Column> ColumnGiving(const std::string& control) const;
  void CheckControlCell(std::size_t i);
  std::optional<double> Dimension(Column column, std::string_view symbol);
  void Compose();
  void AddRefusal(const Refusal& refusal);

  const Header& header_;
  const CsvRecord& record_;
  int scale_;
  Fitting fitting_;
  std::optional<std::string> widthControl_, heightControl_;
  std::vector<std::pair<std::size_t, Problem>> problems_;
  std::set<std::size_t> badCells_;  // cells already refused for their characters
};

std::vector<Problem> RowCheck::TakeProblems() {
  std::stable_sort(problems_.begin(), problems_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Problem> out;
  for (auto& [position, problem] : problems_) out.push_back(std::move(problem));
  return out;
}

// Cells past the header's columns, cells under a column without heading, and control
// characters (line breaks are allowed in the free texts only).
void RowCheck::CheckCellsAndControls() {
  std::size_t filled = record_.cells.size();
  while (filled > 0 && Trimmed(record_.cells[filled - 1]).empty()) --filled;
  if (filled > header_.columns.size()) {
    AddAt(0, "", ProblemKind::ExtraCells, std::to_string(filled), std::to_string(header_.columns.size()));
  }
  for (std::size_t i = 0; i < header_.columns.size() && i < record_.cells.size(); ++i) {
    const HeaderColumn& column = header_.columns[i];
    const std::string& cell = record_.cells[i];
    if (!column.column) {
      if (!Trimmed(cell).empty()) AddAt(i, "", ProblemKind::UnnamedColumn, Trimmed(cell), std::to_string(i + 1));
      continue;
    }
    if (HasControlCharacter(cell, IsFreeText(*column.column))) {
      AddAt(i, column.heading, ProblemKind::ControlCharacter, cell);
      badCells_.insert(i);
    }
  }
}

void RowCheck::CheckMark() {
  const auto index = header_.IndexOf(Column::Mark);
  if (index && badCells_.count(*index)) return;
  const std::string mark = CellOf(Column::Mark);
  if (mark.empty()) return Add(Column::Mark, ProblemKind::Missing);
  std::size_t characters = 0;
  ForEachUtf8Char(mark, [&](const Utf8Char&, std::string_view) { ++characters; });
  if (characters > kMaxMarkCharacters) {
    return Add(Column::Mark, ProblemKind::MarkTooLong, mark, std::to_string(kMaxMarkCharacters));
  }
  std::size_t hyphen = mark.find('-');
  std::size_t hyphenLength = 1;
  if (const std::size_t wide = mark.find("\uFF0D"); wide < hyphen) {
    hyphen = wide;
    hyphenLength = 3;
  }
  if (hyphen == std::string::npos) return Add(Column::Mark, ProblemKind::MarkWithoutNumber, mark);
  fitting_.mark = mark;
  fitting_.symbol = Trimmed(std::string_view(mark).substr(0, hyphen));
  fitting_.number = Trimmed(std::string_view(mark).substr(hyphen + hyphenLength));
  const std::string folded = FoldFullWidth(fitting_.number);
  if (fitting_.symbol.empty()) return Add(Column::Mark, ProblemKind::MarkWithoutLetters, mark);
  if (folded.empty() || folded[0] < '0' || folded[0] > '9') Add(Column::Mark, ProblemKind::MarkWithoutNumber, mark);
}

void RowCheck::CheckQuantity() {
  const auto index = header_.IndexOf(Column::Quantity);
  if (index && badCells_.count(*index)) return;
  const std::string text = CellOf(Column::Quantity);
  if (text.empty()) return Add(Column::Quantity, ProblemKind::Missing);
  // Leading zeros say nothing: "000001" is 1 as "00001" is.
  const std::string folded = FoldFullWidth(text);
  std::string_view digits = folded;
  const bool allDigits = std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  const bool whole = allDigits && digits.size() <= 5;
  const std::int64_t quantity = whole ? std::stoll(std::string(digits)) : 0;
  if (quantity < 1) return Add(Column::Quantity, ProblemKind::BadQuantity, text);
  fitting_.quantity = quantity;
}

void RowCheck::CheckTexts() {
  const auto& rows = PropertyRows();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const Column column = rows[r].column;
    const auto index = header_.IndexOf(column);
    if (!index || badCells_.count(*index)) continue;
    const std::string text = column == Column::Quantity ? std::to_string(fitting_.quantity) : Cell(*index);
    if (column == Column::Quantity && fitting_.quantity == 0) continue;
    fitting_.cells[r] = CellLines(text);
    if (fitting_.cells[r].size() > kMaxCellLines) Add(column, ProblemKind::TooLong, Trimmed(text));
  }
}

std::optional<double> RowCheck::Dimension(Column column, std::string_view symbol) {
  const auto index = header_.IndexOf(column);
  if (index && badCells_.count(*index)) return std::nullopt;
  const std::string text = CellOf(column);
  const std::optional<std::string> control = DimensionControl(fitting_.figure, symbol);
  if (!control) {
    if (!text.empty()) Add(column, ProblemKind::NotForFigure, text, FigureName(fitting_.figure));
    return std::nullopt;
  }
  (symbol == "W" ? widthControl_ : heightControl_) = control;
  if (text.empty()) {
    Add(column, ProblemKind::Missing);
    return std::nullopt;
  }
  const std::optional<double> value = CoerceNumber(text, kJapaneseSeparators);
  if (!value) {
    Add(column, ProblemKind::NotANumber, text);
  } else if (!std::isfinite(*value)) {
    Add(column, ProblemKind::NotFinite, text);
  } else if (*value <= 0) {
    Add(column, ProblemKind::NotPositive, text);
  } else {
    fitting_.fields.Set(*control, NumberText(*value));
    return value;
  }
  return std::nullopt;
}

// W, H, the hinge side and the controls named by columns, on the figure's fields.
void RowCheck::CheckFigureFields() {
  const DialogSpec& dialog = *fitting_.figure.dialog;
  fitting_.fields = DefaultFieldTexts(dialog);
  ChooseDesignatedLayers(dialog, fitting_.fields);
  fitting_.width = Dimension(Column::Width, "W");
  fitting_.height = Dimension(Column::Height, "H");
  CheckHinge();
  for (std::size_t i = 0; i < header_.columns.size(); ++i) {
    if (header_.columns[i].column == Column::Control && !badCells_.count(i)) CheckControlCell(i);
  }
}

// The hinge side (左 or 右, or 左側 or 右側) clicks the option of the figure's hinge group.
void RowCheck::CheckHinge() {
  const std::string hinge = CellOf(Column::Hinge);
  const auto hingeIndex = header_.IndexOf(Column::Hinge);
  if (hinge.empty() || (hingeIndex && badCells_.count(*hingeIndex))) return;
  const OptionGroupSpec* group = HingeGroupOf(fitting_.figure);
  if (group == nullptr) {
    Add(Column::Hinge, ProblemKind::NotForFigure, hinge, FigureName(fitting_.figure));
  } else if (hinge != "左" && hinge != "右" && hinge != "左側" && hinge != "右側") {
    Add(Column::Hinge, ProblemKind::BadHingeSide, hinge);
  } else {
    ClickOption(*group, hinge.substr(0, 3), fitting_.fields);
  }
}

// The column of W, H or the hinge side that already gives a control, if one does.
std::optional<Column> RowCheck::ColumnGiving(const std::string& control) const {
  if (widthControl_ == control && !CellOf(Column::Width).empty()) return Column::Width;
  if (heightControl_ == control && !CellOf(Column::Height).empty()) return Column::Height;
  const OptionGroupSpec* group = HingeGroupOf(fitting_.figure);
  if (group != nullptr && !CellOf(Column::Hinge).empty() && IsStateControl(*group, control)) return Column::Hinge;
  return std::nullopt;
}

// The cell of a column named by a control: its text on that control of the figure.
void RowCheck::CheckControlCell(std::size_t i) {
  const HeaderColumn& column = header_.columns[i];
  const std::string text = Trimmed(Cell(i));
  if (text.empty()) return;
  if (!fitting_.fields.Has(column.control)) {
    AddAt(i, column.heading, ProblemKind::NotForFigure, text, FigureName(fitting_.figure));
  } else if (const std::optional<Column> other = ColumnGiving(column.control)) {
    AddAt(i, column.heading, ProblemKind::GivenTwice, text, HeadingOf(*other));
  } else {
    fitting_.fields.Set(column.control, text);
  }
}

// A refusal of the figure's own reading, on the column that gave the control it names: a column
// of that control, W, H or the hinge side.
void RowCheck::AddRefusal(const Refusal& refusal) {
  ProblemKind kind = ProblemKind::FigureRefused;
  switch (refusal.reason) {
    case RefusalReason::NotANumber: kind = ProblemKind::NotANumber; break;
    case RefusalReason::NotFinite: kind = ProblemKind::NotFinite; break;
    case RefusalReason::ControlCharacter: kind = ProblemKind::ControlCharacter; break;
    default: break;
  }
  // A refusal of no single field (a computed value out of range) stands for the whole row.
  if (refusal.control.empty()) kind = ProblemKind::FigureRefused;
  const std::string& control = refusal.control;
  for (std::size_t i = 0; i < header_.columns.size() && !control.empty(); ++i) {
    if (header_.columns[i].column == Column::Control && header_.columns[i].control == control) {
      return AddAt(i, header_.columns[i].heading, kind, refusal.text, refusal.what());
    }
  }
  std::optional<Column> column;
  if (!control.empty() && control == widthControl_) column = Column::Width;
  if (!control.empty() && control == heightControl_) column = Column::Height;
  if (const OptionGroupSpec* group = HingeGroupOf(fitting_.figure);
      group != nullptr && !control.empty() && IsStateControl(*group, control)) {
    column = Column::Hinge;
  }
  if (column) return Add(*column, kind, refusal.text, refusal.what());
  AddAt(header_.columns.size(), control, kind, refusal.text, refusal.what());
}

// The elevation and the fitting mark, composed as their dialogs compose them. A list reads the
// same on every machine: the figure reads its texts (W and H as the list read them, and the cells
// of control columns) in the Japanese format, never in the user's locale.
void RowCheck::Compose() {
  try {
    fitting_.figureCalls =
        ComposeFigure(*fitting_.figure.dialog, fitting_.figure.index, fitting_.fields, kJapaneseSeparators);
  } catch (const Refusal& refusal) {
    AddRefusal(refusal);
  }
  static const std::optional<FigureRef> markFigure = FindFigure("fitting-mark");
  if (!markFigure) return;
  FieldTexts mark = DefaultFieldTexts(*markFigure->dialog);
  ChooseDesignatedLayers(*markFigure->dialog, mark);
  static const std::string letters = cad::LabelControlOf("fitting-mark", "MARK");
  static const std::string number = cad::LabelControlOf("fitting-mark", "NUMBER");
  mark.Set(letters, fitting_.symbol);
  mark.Set(number, fitting_.number);
  if (const OptionGroupSpec* scale = GroupOfRole(*markFigure->dialog, GroupRole::DrawingScale)) {
    mark.Set(scale->stateControls.front(), std::to_string(scale_));
  }
  try {
    fitting_.markCalls = ComposeFigure(*markFigure->dialog, markFigure->index, mark, kJapaneseSeparators);
  } catch (const Refusal& refusal) {
    Add(Column::Mark, ProblemKind::FigureRefused, fitting_.mark, refusal.what());
  }
}

bool RowCheck::Run() {
  CheckCellsAndControls();
  CheckMark();
  CheckQuantity();
  CheckTexts();
  const auto figureIndex = header_.IndexOf(Column::Figure);
  if (!(figureIndex && badCells_.count(*figureIndex))) {
    const std::string name = CellOf(Column::Figure);
    const std::optional<FigureRef> figure = name.empty() ? std::nullopt : FigureNamed(name);
    if (name.empty()) {
      Add(Column::Figure, ProblemKind::Missing);
    } else if (!figure) {
      Add(Column::Figure, ProblemKind::UnknownFigure, name);
    } else {
      fitting_.figure = *figure;
      CheckFigureFields();
    }
  }
  if (problems_.empty()) Compose();
  return problems_.empty();
}

// The row's identity for repeated marks: every cell as the list gives it, the mark in the form
// marks are compared in.
std::string Contents(const CsvRecord& record, std::size_t columns, std::size_t markColumn) {
  std::string contents;
  for (std::size_t i = 0; i < columns; ++i) {
    const std::string cell = i < record.cells.size() ? Trimmed(record.cells[i]) : std::string();
    contents += i == markColumn ? MarkKey(cell) : cell;
    contents += '\x1F';
  }
  return contents;
}

}  // namespace

const std::array<PropertyRow, kPropertyRowCount>& PropertyRows() {
  static const std::array<PropertyRow, kPropertyRowCount> rows = {{
      {"室名", Column::Room},
      {"形式", Column::Type},
      {"数量", Column::Quantity},
      {"材質", Column::Material},
      {"仕上", Column::Finish},
      {"ガラス", Column::Glass},
      {"金物", Column::Hardware},
      {"備考", Column::Remarks},
  }};
  return rows;
}

std::string FigureName(const FigureRef& figure) {
  const std::string& heading = figure.figure().heading;
  return heading.empty() ? figure.dialog->menu.caption : heading;
}

std::optional<FigureRef> FigureNamed(std::string_view name) {
  if (auto figure = FindFigure(name)) return figure;
  const std::string wanted = Unspaced(name);
  for (const FigureRef& figure : AllFigures()) {
    const bool byCaption = figure.dialog->figures.size() == 1 && Unspaced(figure.dialog->menu.caption) == wanted;
    const bool byHeading = !figure.figure().heading.empty() && Unspaced(figure.figure().heading) == wanted;
    if (byCaption || byHeading) return figure;
  }
  return std::nullopt;
}

FittingList CheckFittingList(const std::vector<CsvRecord>& records, int scale, const CheckProgress& progress) {
  FittingList list;
  auto first = std::find_if(records.begin(), records.end(), [](const CsvRecord& r) { return !IsBlank(r); });
  if (first == records.end()) {
    list.problems.push_back({.kind = ProblemKind::NoFittings});
    return list;
  }
  const Header header = ReadHeader(*first);
  if (!header.problems.empty()) {
    list.problems = header.problems;
    return list;
  }
  struct FirstRow {
    std::size_t line;
    std::string contents;
  };
  std::map<std::string, FirstRow> marks;
  for (auto record = first + 1; record != records.end(); ++record) {
    if (progress && !progress(static_cast<std::size_t>(record - records.begin()), records.size())) {
      list = {};
      list.cancelled = true;
      return list;
    }
    if (IsBlank(*record)) continue;
    RowCheck check(header, *record, scale);
    const bool good = check.Run();
    std::vector<Problem> problems = check.TakeProblems();
    const Fitting& fitting = check.fitting();
    bool repeated = false;
    if (!fitting.mark.empty()) {
      const std::string contents = Contents(*record, header.columns.size(), *header.IndexOf(Column::Mark));
      auto [at, inserted] = marks.emplace(MarkKey(fitting.mark), FirstRow{record->line, contents});
      if (!inserted && at->second.contents != contents) {
        const auto markIndex = header.IndexOf(Column::Mark);
        problems.insert(problems.begin(), {.line = record->line,
                                           .column = header.columns[*markIndex].heading,
                                           .kind = ProblemKind::MarkTwice,
                                           .text = fitting.mark,
                                           .detail = std::to_string(at->second.line)});
      }
      repeated = !inserted && at->second.contents == contents;
    }
    list.problems.insert(list.problems.end(), problems.begin(), problems.end());
    if (good && problems.empty() && !repeated) list.fittings.push_back(std::move(check.fitting()));
  }
  if (list.problems.empty() && list.fittings.empty()) list.problems.push_back({.kind = ProblemKind::NoFittings});
  if (!list.problems.empty()) list.fittings.clear();
  return list;
}

}  // namespace kobaru::schedule
