#include "link/cad_link.h"

namespace kobaru {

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

}  // namespace kobaru
