#pragma once
// One external transformation's reading and answer, shared by `kobaru jw` and the Windows
// dialogs: the exchange file read as Jw_cad left it, and the figure drawn at its origin and written
// back as Jw_cad reads it. A file Jw_cad is waiting for (it has the line `hq`) always gets an
// answer; any other file is left as it was.
#include <optional>
#include <string>
#include <string_view>

#include "core/field_texts.h"
#include "figures/registry.h"
#include "jwcad/exchange_file.h"

namespace kobaru::jw {

// Why a run ends without the figure's answer: a failure of the system (the file could not be
// read or written, a converter or the layer script is missing) or a refusal of the input. The
// terminal's message is `terminal`; where the file is to be answered, `answer` is the Japanese
// message of its one `he` line.
struct ExchangeTrouble {
  enum class Kind { Failure, Refused };
  Kind kind = Kind::Refused;
  std::string terminal;
  std::optional<std::string> answer;
};

// Whether a text has the line "hq" that Jw_cad writes before it runs a BAT.
bool HasPendingMark(std::string_view text);

// The exchange file at `path`, read whole (a regular file within its limit) from code page 932.
struct ExchangeReading {
  std::optional<ExchangeFile> file;
  ExchangeTrouble trouble;  // when there is no file
};
ExchangeReading ReadExchangeFile(const std::string& path);

// The figure drawn from the field texts at the file's origin, turned towards the picked point
// hp1 where the figure has an angle field (as if its direction were typed into the field), as the
// bytes of the file's answer; or the trouble.
struct FigureAnswer {
  std::string bytes;
  std::optional<ExchangeTrouble> trouble;
};
FigureAnswer AnswerFigure(const FigureRef& figure, FieldTexts fields, const ExchangeFile& file, bool spreadLayers);

// The field texts as the answer draws them: the picked direction hp1 in the angle field of a
// figure that turns. False, with the trouble, where hp1 is the base point itself.
bool TakePickedDirection(const FigureRef& figure, const ExchangeFile& file, FieldTexts& fields,
                         ExchangeTrouble& trouble);

// The answer of a run that the user cancelled: one `h#` notice, nothing drawn.
std::string CancelledBytes();

}  // namespace kobaru::jw
