// kobaru jw-read FILE --format dxf|svg [-o FILE]: an exchange file of Jw_cad's external
// transformations (one Jw_cad wrote, or the answer of `kobaru jw`) as a drawing.
#include <ostream>

#include "cli/cli.h"
#include "cli/command_output.h"
#include "cli/commands.h"
#include "cli/draw_formats.h"
#include "cli/options.h"
#include "core/number_text.h"
#include "core/utf8.h"
#include "export/text_encoding.h"
#include "jwcad/exchange_drawing.h"
#include "jwcad/exchange_file.h"
#include "platform/regular_file.h"

namespace kobaru {
namespace {

constexpr std::string_view kCommand = "kobaru jw-read";

}  // namespace

int JwReadCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
  std::string error;
  auto options = ParseCommandOptions(words, {"--format", "-o", "--dxf-version"}, error);
  if (!options) {
    err << kCommand << ": " << error << '\n';
    return kExitUsage;
  }
  if (options->positional.size() != 1) {
    err << kCommand << ": name one exchange file (kobaru jw-read FILE --format dxf|svg [-o FILE])\n";
    return kExitUsage;
  }
  const std::string* formatName = options->Named("--format");
  const DrawFormat* format =
      formatName != nullptr && (*formatName == "dxf" || *formatName == "svg") ? FindDrawFormat(*formatName) : nullptr;
  if (format == nullptr) {
    err << kCommand << ": --format takes dxf or svg"
        << (formatName != nullptr ? ", not \"" + Printable(*formatName) + "\"" : std::string()) << '\n';
    return kExitUsage;
  }
  if (!OptionsFitFormat(kCommand, *options, *format, err)) return kExitUsage;

  const std::string& path = options->positional[0];
  // Only a regular file is read (a FIFO or a device is refused at once), within its limit.
  const platform::FileContent file = platform::ReadRegularFile(path, jw::kLargestExchangeFile);
  if (!file.ok()) {
    err << kCommand << ": cannot read " << Printable(path) << '\n';
    return kExitFailure;
  }
  const std::string& bytes = file.bytes;
  std::string content;
  try {
    auto read = jw::ReadExchangeText(TextFromShiftJis(bytes));
    if (const auto* problem = std::get_if<jw::ExchangeProblem>(&read)) {
      err << kCommand << ": " << Printable(path) << ":" << problem->line << ": " << problem->english << '\n';
      return kExitRefused;
    }
    const jw::ExchangeFile& file = std::get<jw::ExchangeFile>(read);
    if (file.error) {
      err << kCommand << ": " << Printable(path) << ": the program refused (he): " << Printable(*file.error) << '\n';
      return kExitRefused;
    }
    if (!file.skippedLines.empty()) {
      err << kCommand << ": " << Printable(path) << ": " << file.skippedLines.size()
          << " items not drawn (blocks, curves, solids, points, ellipses), the first at line "
          << file.skippedLines.front() << '\n';
    }
    content = format->writeDrawing(jw::DrawingOf(file), *options);
  } catch (const NonFiniteNumber&) {
    err << kCommand << ": " << Printable(path) << ": the drawing holds numbers too large to write\n";
    return kExitRefused;
  }
  return PutCommandOutput(options->Named("-o"), content, out, err, kCommand);
}

}  // namespace kobaru
