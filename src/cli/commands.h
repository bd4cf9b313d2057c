#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace kobaru {

int FiguresCommand(std::ostream& out);
int DrawCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);
int CalcCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);

}  // namespace kobaru
