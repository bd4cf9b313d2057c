#pragma once
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace kobaru {

int FiguresCommand(std::ostream& out);
int DrawCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);
int CalcCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);
// Jw_cad's external transformations: a figure into an exchange file, an exchange file as a
// drawing, and the BAT files that call the first.
int JwCommand(const std::vector<std::string>& words, std::ostream& err);
int JwReadCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);
int JwBatCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);
// `in` is the standard input, which "-" names as the list.
int ScheduleCommand(const std::vector<std::string>& words, std::istream& in, std::ostream& out, std::ostream& err);
// The fittings placed on drawings as the list ScheduleCommand reads.
int TakeoffCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);
// Why the program's layer script did not load, naming the file: "cannot read the layer script
// PATH (no such file; KOBARU_RESOURCES names the folder that holds it)".
std::string LayerScriptTrouble();
// The formats a schedule is written in (those of `kobaru draw` that write a drawing), joined.
std::string ScheduleFormatNames(std::string_view separator);

}  // namespace kobaru
