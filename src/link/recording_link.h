#pragma once
#include <utility>
#include <vector>

#include "link/call_forwarding_link.h"

namespace kobaru {

// A link that only records its calls, in order.
class RecordingLink : public CallForwardingLink {
 public:
  const std::vector<LinkCall>& calls() const { return calls_; }
  void clear() { calls_.clear(); }

 protected:
  void Take(LinkCall call) override { calls_.push_back(std::move(call)); }

 private:
  std::vector<LinkCall> calls_;
};

}  // namespace kobaru
