#include "core/command_text.h"

#include <stdexcept>

#include "core/number_text.h"

namespace kobaru {

void CommandArg::AppendTo(std::string& out) const {
  if (isNumber_)
    AppendNumberText(out, number_);
  else
    out.append(text_);
}

std::string Compose(std::string_view pattern, std::initializer_list<CommandArg> args) {
  std::string out;
  out.reserve(pattern.size() + args.size() * 8);
  auto next = args.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
      if (next == args.end()) throw std::logic_error("command pattern has more places than values");
      next->AppendTo(out);
      ++next;
      ++i;
    } else {
      out.push_back(pattern[i]);
    }
  }
  if (next != args.end()) throw std::logic_error("command pattern has fewer places than values");
  return out;
}

}  // namespace kobaru
