#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace kobaru {

// One value put into a command text: a number (written with NumberText) or a text as typed.
class CommandArg {
 public:
  CommandArg(double number) : number_(number), isNumber_(true) {}
  CommandArg(int number) : number_(number), isNumber_(true) {}
  CommandArg(std::string_view text) : text_(text) {}
  CommandArg(const char* text) : text_(text) {}
  CommandArg(const std::string& text) : text_(text) {}
  void AppendTo(std::string& out) const;

 private:
  double number_ = 0;
  std::string_view text_;
  bool isNumber_ = false;
};

// Builds a command text from a pattern in which each "{}" is replaced by the next argument.
// Every other character, spaces and carriage returns included, stands for itself.
// Throws NonFiniteNumber when a number is not finite.
std::string Compose(std::string_view pattern, std::initializer_list<CommandArg> args);

}  // namespace kobaru
