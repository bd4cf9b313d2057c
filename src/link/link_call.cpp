#include "link/link_call.h"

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

void Play(const LinkCall& call, CadLink& link) {
  auto arg = [&](std::size_t i) -> const std::string& {
    static const std::string empty;
    return i < call.args.size() ? call.args[i] : empty;
  };
  switch (call.op) {
    case LinkOp::FindCad: link.FindCad(); break;
    case LinkOp::ActivateCad: link.ActivateCad(); break;
    case LinkOp::SendCommand: link.SendCommand(arg(0)); break;
    case LinkOp::SendCommandWait: link.SendCommandWait(arg(0)); break;
    case LinkOp::GetBasePoint: link.GetBasePoint(arg(0)); break;
    case LinkOp::SelectLayer: link.SelectLayer(arg(0)); break;
    case LinkOp::WriteScript: link.WriteScript(arg(0), arg(1)); break;
    case LinkOp::RunScript: link.RunScript(arg(0)); break;
  }
}

void Play(const std::vector<LinkCall>& calls, CadLink& link) {
  for (const LinkCall& call : calls) Play(call, link);
}

LinkCall Call(LinkOp op) { return {op, {}}; }
LinkCall Call(LinkOp op, std::string arg) { return {op, {std::move(arg)}}; }
LinkCall Call(LinkOp op, std::string arg1, std::string arg2) { return {op, {std::move(arg1), std::move(arg2)}}; }

}  // namespace kobaru
