#pragma once
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "cli/options.h"
#include "figures/registry.h"

namespace kobaru {

// `kobaru draw FIGURE --into FILE.dxf [--at X,Y]`: the figure added as the INSERT of its block to a
// drawing Kobaru wrote (or to a new file where none is), the rest of the drawing kept as read and
// the file written again atomically in its own DXF version. A file the reader cannot keep whole
// (entities of kinds it leaves out, INSERTs of other blocks it would put down loose, another
// release's sections) is refused naming the file and what would be lost, and left as it was.
// `tags` are the fitting's tags as attributes (dialogs/fitting_tags.h). Gives the exit status.
int DrawInto(const FigureRef& figure, const FieldTexts& fields, const std::vector<std::pair<std::string, std::string>>& tags,
             const CommandOptions& options, std::ostream& err);

}  // namespace kobaru
