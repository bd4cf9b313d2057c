#include <algorithm>
#include <iterator>
#include <optional>
#include <ostream>

#include "cli/cli.h"
#include "cli/command_output.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "core/utf8.h"
#include "export/dxf_reader.h"
#include "platform/regular_file.h"
#include "schedule/takeoff.h"

namespace kobaru {
namespace {

constexpr std::string_view kCommand = "kobaru takeoff";

// The longest mark prefix --prefix takes (a mark holds 16 characters, its number included).
constexpr std::size_t kMostPrefixCharacters = 8;

// The prefixes of --prefix 窓=AW and --prefix 戸=WD; false (with the message written) on a usage
// error.
bool ReadPrefixes(const CommandOptions& options, schedule::MarkPrefixes& prefixes, std::ostream& err) {
  for (const auto& [name, value] : options.named) {
    if (name != "--prefix") continue;
    const std::size_t eq = value.find('=');
    const std::string family = eq == std::string::npos ? value : value.substr(0, eq);
    const std::string prefix = eq == std::string::npos ? std::string() : value.substr(eq + 1);
    std::string* target = family == "窓" ? &prefixes.window : family == "戸" ? &prefixes.door : nullptr;
    std::size_t characters = 0;
    ForEachUtf8Char(prefix, [&](const Utf8Char&, std::string_view) { ++characters; });
    if (target == nullptr || prefix.empty() || characters > kMostPrefixCharacters || HasControlCharacter(prefix) ||
        ValidUtf8(prefix) != prefix) {
      err << kCommand << ": --prefix takes 窓=PREFIX or 戸=PREFIX (at most " << kMostPrefixCharacters
          << " characters), not \"" << PrintableCut(value) << "\"\n";
      return false;
    }
    *target = prefix;
  }
  return true;
}

// The fittings of one drawing file, or the exit status after saying why it was not read.
std::optional<int> ReadDrawing(const std::string& path, std::vector<schedule::PlacedFitting>& fittings,
                               std::size_t& unknown, std::ostream& err) {
  platform::FileContent file = platform::ReadRegularFile(path, kLargestDxfFile);
  if (!file.ok()) {
    err << kCommand << ": " << Printable(path) << ": " << platform::ReadFailureText(file, kLargestDxfFile) << '\n';
    return file.failure == platform::ReadFailure::kTooLarge ? kExitRefused : kExitUsage;
  }
  const DxfReadResult read = ReadDxf(file.bytes);
  if (!read.drawing) {
    err << kCommand << ": " << Printable(path) << ": not a drawing that can be read as DXF: " << read.error << '\n';
    return kExitRefused;
  }
  const BlockNameRules rules = read.version == DxfVersion::R12 ? BlockNameRules::R12 : BlockNameRules::Modern;
  schedule::DrawingFittings found = schedule::FindFittings(*read.drawing, rules, path);
  if (!found.unknownBlocks.empty()) {
    err << kCommand << ": note: " << Printable(path) << ": " << found.unknownBlocks.size()
        << " placed block(s) not recognised as fittings (renamed, or not Kobaru's), not counted:";
    std::vector<std::string> names;
    for (const std::string& name : found.unknownBlocks) {
      if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    for (const std::string& name : names) err << ' ' << PrintableCut(name);
    err << '\n';
  }
  unknown += found.unknownBlocks.size();
  fittings.insert(fittings.end(), std::make_move_iterator(found.fittings.begin()),
                  std::make_move_iterator(found.fittings.end()));
  return std::nullopt;
}

}  // namespace

int TakeoffCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
  std::string error;
  auto options = ParseCommandOptions(words, {"-o", "--prefix"}, error);
  if (!options) {
    err << kCommand << ": " << error << '\n';
    return kExitUsage;
  }
  if (options->positional.empty() || !options->sets.empty()) {
    err << kCommand << ": name one or more DXF drawings\n";
    return kExitUsage;
  }
  schedule::MarkPrefixes prefixes;
  if (!ReadPrefixes(*options, prefixes, err)) return kExitUsage;

  std::vector<schedule::PlacedFitting> fittings;
  std::size_t unknown = 0;
  for (const std::string& path : options->positional) {
    if (const auto status = ReadDrawing(path, fittings, unknown, err)) return *status;
  }
  const schedule::Takeoff takeoff = schedule::MakeTakeoff(fittings, prefixes);
  if (takeoff.conflict) {
    err << kCommand << ": " << Printable(*takeoff.conflict) << "; nothing written\n";
    return kExitRefused;
  }
  if (fittings.empty()) err << kCommand << ": note: no fittings found; the list has its header only\n";
  for (const schedule::PlacedFitting* fitting : takeoff.withoutHeight) {
    err << kCommand << ": warning: " << Printable(schedule::PlacementName(*fitting))
        << " has no height (give it with kobaru draw --height); its H is left empty\n";
  }

  const std::string content = schedule::TakeoffCsv(takeoff);
  return PutCommandOutput(options->Named("-o"), content, out, err, kCommand);
}

}  // namespace kobaru
