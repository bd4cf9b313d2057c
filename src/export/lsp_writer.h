#pragma once
#include <string>

#include "cad/drawing.h"
#include "export/scr_writer.h"

namespace kobaru {

// The drawing as an AutoLISP file for every CAD that runs LISP: loading it ((load "FILE") or
// APPLOAD) makes the linetypes, layers and text style the entities use where the drawing lacks
// them, then each entity with entmake — no prompt is answered, so no edition, text style, snap
// setting or TEXT behaviour can derail it. Entities keep their layers and their figures'
// linetype scales; angles are in radians, as entmake takes them (whatever AUNITS, ANGBASE and
// ANGDIR); CECOLOR and CELTYPE are BYLAYER while the entities are made and put back after; a
// layer or text style the drawing has keeps its properties. With `blocks`, each figure
// placement is a block (defined once, where the drawing lacks it) inserted at its base point,
// turned by its rotation, on the current layer.
std::string LspLines(const cad::Drawing& drawing, bool blocks = false);

// The LISP file, encoded. UTF-8 with its byte order mark by default: the Unicode AutoLISP
// (LISPSYS 1, AutoCAD 2021 on) saves and reads its sources in the encoding of its editor, UTF-8.
// Throws UnencodableText when Shift-JIS cannot carry a character.
std::string LspText(const cad::Drawing& drawing, ScrEncoding encoding = ScrEncoding::Utf8, bool blocks = false);

}  // namespace kobaru
