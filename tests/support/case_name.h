#pragma once
// Test support: the name of a parameterised test's case, from its figure and the texts it sets
// ("fix_window_plan", "fix_window_plan_Text1_1801_Text2_185"), so that a failure names the
// figure, not a position in a table. Every character but ASCII letters and digits becomes "_".
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kobaru::test {

inline std::string CaseName(std::string_view figure,
                            const std::vector<std::pair<std::string, std::string>>& sets = {}) {
  std::string name(figure);
  for (const auto& [control, text] : sets) name += "_" + control + "_" + text;
  for (char& c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!plain) c = '_';
  }
  return name;
}

}  // namespace kobaru::test
