#pragma once
#include <vector>

#include "link/cad_link.h"

namespace kobaru {

// A link that only records its calls, in order.
class RecordingLink : public CadLink {
 public:
  void FindCad() override { calls_.push_back(Call(LinkOp::FindCad)); }
  void ActivateCad() override { calls_.push_back(Call(LinkOp::ActivateCad)); }
  void SendCommand(const std::string& text) override { calls_.push_back(Call(LinkOp::SendCommand, text)); }
  void SendCommandWait(const std::string& text) override { calls_.push_back(Call(LinkOp::SendCommandWait, text)); }
  void GetBasePoint(const std::string& prompt) override { calls_.push_back(Call(LinkOp::GetBasePoint, prompt)); }
  void SelectLayer(const std::string& layerText) override { calls_.push_back(Call(LinkOp::SelectLayer, layerText)); }
  void WriteScript(const std::string& name, const std::string& script) override {
    calls_.push_back(Call(LinkOp::WriteScript, name, script));
  }
  void RunScript(const std::string& path) override { calls_.push_back(Call(LinkOp::RunScript, path)); }

  const std::vector<LinkCall>& calls() const { return calls_; }
  void clear() { calls_.clear(); }

 private:
  std::vector<LinkCall> calls_;
};

}  // namespace kobaru
