#pragma once
#include <string>
#include <utility>

#include "link/cad_link.h"

namespace kobaru {

// A link that turns each of the eight operations into its LinkCall and hands it to `Take`, in
// call order: the one place where an operation becomes a call, for links that record or pass
// calls on rather than act on them.
class CallForwardingLink : public CadLink {
 public:
  void FindCad() final { Take(Call(LinkOp::FindCad)); }
  void ActivateCad() final { Take(Call(LinkOp::ActivateCad)); }
  void SendCommand(const std::string& text) final { Take(Call(LinkOp::SendCommand, text)); }
  void SendCommandWait(const std::string& text) final { Take(Call(LinkOp::SendCommandWait, text)); }
  void GetBasePoint(const std::string& prompt) final { Take(Call(LinkOp::GetBasePoint, prompt)); }
  void SelectLayer(const std::string& layerText) final { Take(Call(LinkOp::SelectLayer, layerText)); }
  void WriteScript(const std::string& name, const std::string& script) final {
    Take(Call(LinkOp::WriteScript, name, script));
  }
  void RunScript(const std::string& path) final { Take(Call(LinkOp::RunScript, path)); }

 protected:
  virtual void Take(LinkCall call) = 0;
};

}  // namespace kobaru
