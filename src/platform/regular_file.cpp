#include "platform/regular_file.h"

namespace kobaru::platform {
namespace {

// A size in the largest unit that shows it whole: "1 GB", "16 MB", "512 KB", "100 バイト".
std::string SizeText(std::uint64_t bytes) {
  constexpr const char* kUnits[] = {"GB", "MB", "KB"};
  constexpr std::uint64_t kSizes[] = {std::uint64_t{1} << 30, std::uint64_t{1} << 20, std::uint64_t{1} << 10};
  for (std::size_t i = 0; i < 3; ++i) {
    if (bytes >= kSizes[i] && bytes % kSizes[i] == 0) return std::to_string(bytes / kSizes[i]) + " " + kUnits[i];
  }
  return std::to_string(bytes) + " バイト";
}

}  // namespace

std::string ReadFailureText(const FileContent& content, std::uint64_t limit) {
  switch (content.failure) {
    case ReadFailure::kNone: return {};
    case ReadFailure::kMissing: return "ファイルがありません。";
    case ReadFailure::kFolder: return "フォルダです。ファイルを選んでください。";
    case ReadFailure::kNotRegular: return "通常のファイルではありません（デバイス、FIFO またはソケット）。";
    case ReadFailure::kTooLarge: return "ファイルが大きすぎます（" + SizeText(limit) + " まで）。";
    case ReadFailure::kUnreadable: return "読み込めません（" + content.reason + "）。";
  }
  return {};
}

}  // namespace kobaru::platform
