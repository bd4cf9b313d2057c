#pragma once
// A window's link to a sheet session, for tests: each call goes to the session as the sheet's
// own link passes it on.
#include "link/call_forwarding_link.h"
#include "sheet/draw_session.h"

namespace kobaru::sheet {

class SessionLink : public CallForwardingLink {
 public:
  explicit SessionLink(DrawSession& session) : session_(session) {}

 protected:
  void Take(LinkCall call) override { session_.Receive(call); }

 private:
  DrawSession& session_;
};

}  // namespace kobaru::sheet
