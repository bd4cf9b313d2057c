#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "cad/drawing.h"
#include "dialogs/dialog_spec.h"

namespace kobaru::cad {

// The tag of the invisible attribute that names the figure by its slug, and the registered
// application whose XDATA carries the same names on the INSERT.
inline constexpr const char* kFigureTag = "KOBARU_FIGURE";
inline constexpr const char* kKobaruApplication = "KOBARU";

// Whether a control is a label of the figure: a text inserted as typed (the grid line's name,
// the level, the fitting symbol and number), which its block carries as an attribute.
bool IsLabelControl(const DialogSpec& dialog, const std::string& control);
// The label control of a figure that its block carries under `tag` (GRID, LEVEL, MARK, NUMBER);
// empty where the figure has no label of that tag.
std::string LabelControlOf(std::string_view slug, std::string_view tag);

// The attributes of a figure just drawn (its entities from `firstEntity` on):
// - each label the figure reads, in the order it reads them, shown by the first of its texts
//   not yet taken whose value is the label's text (spaces around either aside), under its tag
//   (GRID, LEVEL, MARK, NUMBER; another label by its control name in upper case);
// - for a fitting (plan symbols, details, elevations), invisible: KOBARU_FIGURE (the slug), W, H
//   and D where the dialog has fields of those letters, HINGE (the caption of the hinge side
//   chosen), and each field text of the dialog under its control's name in upper case.
std::vector<PlacementAttribute> FigureAttributes(const DialogSpec& dialog, std::size_t figure, const FieldTexts& fields,
                                                 const Drawing& drawing, std::size_t firstEntity);

// Whether a placement has invisible attributes, which its XDATA under KOBARU repeats.
bool HasHiddenAttributes(const Placement& placement);

// The value of a placement's invisible attribute of a tag ("W", kFigureTag), the tags compared in
// upper case as CADs write them; none where it has no such attribute.
const std::string* HiddenAttribute(const std::vector<PlacementAttribute>& attributes, std::string_view tag);

// A value in pieces of at most 240 bytes, cut between characters, as the strings of XDATA (of
// 255 bytes at most) carry it.
std::vector<std::string_view> XdataPieces(std::string_view value);

// The text of an invisible attribute: at `at`, turned by `rotation`, 2.5 high, left-justified.
Text HiddenAttributeText(const Point& at, double rotation, std::string value);

}  // namespace kobaru::cad
