#include "figures/relative_pen.h"

#include "core/command_text.h"

namespace kobaru {

std::vector<Run> Mirror::operator()(std::vector<Run> runs) const {
  for (Run& run : runs) {
    for (Pt& p : run) p = (*this)(p);
  }
  return runs;
}

std::string RelativePen::Offset(Pt p) {
  std::string text = Compose("@{},{}", {p.x - last_.x, p.y - last_.y});
  last_ = p;
  return text;
}

std::string RelativePen::Line(const std::vector<Run>& runs) {
  std::string text = "LINE ";
  for (std::size_t r = 0; r < runs.size(); ++r) {
    if (r > 0) text += "  ";
    for (const Pt& p : runs[r]) text += Offset(p) + " ";
  }
  return text + " ";
}

std::string RelativePen::Arc(Pt start, Pt end, double radius) {
  std::string text = "ARC " + Offset(start) + " E ";
  text += Offset(end);
  return text + Compose(" R {} ", {radius});
}

}  // namespace kobaru
