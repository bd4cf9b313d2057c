#include "win/main_window.h"

#include "win/jw_session.h"

namespace kobaru::win {

int RunMainWindow() { return kWinUsage; }

}  // namespace kobaru::win
