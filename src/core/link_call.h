#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kobaru {

enum class LinkOp {
  FindCad,
  ActivateCad,
  SendCommand,
  SendCommandWait,
  GetBasePoint,
  SelectLayer,
  WriteScript,
  RunScript
};

// One link call with exactly the strings passed: SendCommand [text], GetBasePoint [""],
// WriteScript ["", script], RunScript [path], SelectLayer [layer text], others none.
struct LinkCall {
  LinkOp op;
  std::vector<std::string> args;
  bool operator==(const LinkCall&) const = default;
};

std::string_view LinkOpName(LinkOp op);

// Shorthands for building expected sequences.
LinkCall Call(LinkOp op);
LinkCall Call(LinkOp op, std::string arg);
LinkCall Call(LinkOp op, std::string arg1, std::string arg2);

}  // namespace kobaru
