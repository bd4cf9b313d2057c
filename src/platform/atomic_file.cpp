#include "platform/atomic_file.h"

namespace kobaru::platform {

bool FolderAtFault(WriteFailureKind kind) {
  return kind != WriteFailureKind::NoSpace && kind != WriteFailureKind::Other && kind != WriteFailureKind::NameTooLong;
}

bool WriteFileAtomically(const std::string& path, std::string_view content, std::string& error) {
  WriteFailure failure;
  if (WriteFileAtomically(path, content, failure)) return true;
  error = std::move(failure.message);
  return false;
}

}  // namespace kobaru::platform
