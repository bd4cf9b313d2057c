#include "cad/linetype_library.h"

#include <string>

namespace kobaru::cad {
namespace {

struct BaseLinetype {
  const char* name;
  const char* description;
  std::vector<double> pattern;
};

const std::vector<BaseLinetype>& BaseLinetypes() {
  static const std::vector<BaseLinetype> linetypes = {
      {"BORDER", "Border __ __ . __ __ . __ __ . __ __ . __ __ .", {12.7, -6.35, 12.7, -6.35, 0, -6.35}},
      {"CENTER", "Center ____ _ ____ _ ____ _ ____ _ ____ _ ____", {31.75, -6.35, 6.35, -6.35}},
      {"DASHDOT", "Dash dot __ . __ . __ . __ . __ . __ . __ . __", {12.7, -6.35, 0, -6.35}},
      {"DASHED", "Dashed __ __ __ __ __ __ __ __ __ __ __ __ __ _", {12.7, -6.35}},
      {"DIVIDE", "Divide ____ . . ____ . . ____ . . ____ . . ____", {12.7, -6.35, 0, -6.35, 0, -6.35}},
      {"DOT", "Dot . . . . . . . . . . . . . . . . . . . . . . . .", {0, -6.35}},
      {"HIDDEN", "Hidden __ __ __ __ __ __ __ __ __ __ __ __ __ __", {6.35, -3.175}},
      {"PHANTOM", "Phantom ______  __  __  ______  __  __  ______", {31.75, -6.35, 6.35, -6.35, 6.35, -6.35}},
  };
  return linetypes;
}

bool SameAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

}  // namespace

std::vector<Linetype> LinetypesNamed(std::string_view name) {
  std::vector<Linetype> found;
  struct Variant {
    const char* suffix;
    const char* note;
    double scale;
  };
  static const Variant variants[] = {{"", "", 1.0}, {"2", " (.5x)", 0.5}, {"X2", " (2x)", 2.0}};
  for (const BaseLinetype& base : BaseLinetypes()) {
    for (const Variant& variant : variants) {
      std::string full = std::string(base.name) + variant.suffix;
      if (name != "*" && !SameAscii(full, name)) continue;
      Linetype linetype{full, std::string(base.description) + variant.note, base.pattern};
      for (double& length : linetype.pattern) length *= variant.scale;
      found.push_back(std::move(linetype));
    }
  }
  return found;
}

}  // namespace kobaru::cad
