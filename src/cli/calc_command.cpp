#include <ostream>

#include "cli/cli.h"
#include "cli/commands.h"

namespace kobaru {

int CalcCommand(const std::vector<std::string>&, std::ostream&, std::ostream& err) {
  err << "kobaru calc: the stair calculator is not built yet\n";
  return kExitUsage;
}

}  // namespace kobaru
