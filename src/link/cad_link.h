#pragma once
#include <string>
#include <vector>

#include "core/link_call.h"

namespace kobaru {

// The eight operations by which a window reaches the CAD. No result is read from any of them;
// every text takes effect strictly in call order.
class CadLink {
 public:
  virtual ~CadLink() = default;
  virtual void FindCad() = 0;
  virtual void ActivateCad() = 0;
  virtual void SendCommand(const std::string& text) = 0;
  virtual void SendCommandWait(const std::string& text) = 0;
  virtual void GetBasePoint(const std::string& prompt) = 0;
  virtual void SelectLayer(const std::string& layerText) = 0;
  virtual void WriteScript(const std::string& name, const std::string& script) = 0;
  virtual void RunScript(const std::string& path) = 0;
};

// Makes the call on the link.
void Play(const LinkCall& call, CadLink& link);
void Play(const std::vector<LinkCall>& calls, CadLink& link);

}  // namespace kobaru
