#include "core/link_call.h"

namespace kobaru {

std::string_view LinkOpName(LinkOp op) {
  switch (op) {
    case LinkOp::FindCad: return "FindCad";
    case LinkOp::ActivateCad: return "ActivateCad";
    case LinkOp::SendCommand: return "SendCommand";
    case LinkOp::SendCommandWait: return "SendCommandWait";
    case LinkOp::GetBasePoint: return "GetBasePoint";
    case LinkOp::SelectLayer: return "SelectLayer";
    case LinkOp::WriteScript: return "WriteScript";
    case LinkOp::RunScript: return "RunScript";
  }
  return "?";
}

LinkCall Call(LinkOp op) { return {op, {}}; }
LinkCall Call(LinkOp op, std::string arg) { return {op, {std::move(arg)}}; }
LinkCall Call(LinkOp op, std::string arg1, std::string arg2) { return {op, {std::move(arg1), std::move(arg2)}}; }

}  // namespace kobaru
