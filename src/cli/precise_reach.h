#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "cad/drawing.h"
#include "core/field_texts.h"
#include "figures/registry.h"

namespace kobaru {

// Why a drawing would lose its shape in a file: numbers keep 15 significant digits, which hold a
// drawing's details only within kPreciseCoordinateLimit of the origin (a 1 mm arc drawn 4e92 mm
// away writes its end on its centre, and a script of it derails the CAD that replays it).

// The refusal of an --at that places the `placed` ("drawing", "figure") beyond that reach
// (nothing when it is within).
std::optional<std::string> FarPlacement(const std::string* atText, const cad::Point& at, std::string_view placed);

// The refusal of a figure drawn at `at` whose entities reach farther than that from it, naming the
// fields whose values are too large (nothing when the whole figure is within).
std::optional<std::string> FigureBeyondReach(const FigureRef& figure, const FieldTexts& fields,
                                             const cad::Drawing& drawing, const cad::Point& at);

}  // namespace kobaru
