#pragma once
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "cli/options.h"
#include "figures/registry.h"

namespace kobaru {

// `kobaru draw FIGURE --into FILE.dxf [--at X,Y]`: the figure added as the INSERT of its block to a
// drawing Kobaru wrote, to another CAD's plan the reader keeps whole (every object of it written
// back as it stands), or to a new file where none is; the file written again atomically in its
// own DXF version. A file the reader cannot keep whole (another release than R2018 or R12, a
// binary DXF, bytes an R2018 file cannot hold) is refused naming the file and what would be
// lost, and left as it was.
// `tags` are the fitting's tags as attributes (dialogs/fitting_tags.h). Gives the exit status.
int DrawInto(const FigureRef& figure, const FieldTexts& fields,
             const std::vector<std::pair<std::string, std::string>>& tags, const CommandOptions& options,
             std::ostream& err);

}  // namespace kobaru
