#include "cli/command_output.h"

#include <ostream>

#include "cli/cli.h"
#include "core/utf8.h"
#include "platform/atomic_file.h"

namespace kobaru {

int PutCommandOutput(const std::string* path, const std::string& content, std::ostream& out, std::ostream& err,
                     std::string_view command) {
  if (path == nullptr || *path == "-") {
    out << content;
    return kExitDone;
  }
  std::string error;
  if (!platform::WriteFileAtomically(*path, content, error)) {
    err << command << ": " << Printable(error) << '\n';
    return kExitFailure;
  }
  return kExitDone;
}

}  // namespace kobaru
