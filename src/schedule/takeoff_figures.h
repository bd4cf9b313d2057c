#pragma once
#include <optional>
#include <string_view>

namespace kobaru::schedule {

// The family of a fitting, which gives the prefix of the marks a take-off assigns.
enum class FittingFamily { Window, Door };

// What a take-off makes of a fitting's figure: the elevation that shows it in a schedule (its
// 図種) and its family.
struct TakeoffFigure {
  std::string_view elevation;  // a slug
  FittingFamily family;
};

// The take-off's reading of a figure by its slug: each plan symbol and plan detail by its
// elevation, each elevation by itself; nothing for a figure that is no fitting.
std::optional<TakeoffFigure> TakeoffFigureOf(std::string_view slug);

}  // namespace kobaru::schedule
