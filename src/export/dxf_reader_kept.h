#pragma once
// The DXF reader's pieces: the file cut into the pieces a save writes back (cad/kept_file.h),
// and what of a file Kobaru's own writer would not give back.
#include <cstddef>
#include <memory>
#include <string_view>

#include "cad/kept_file.h"

namespace kobaru::dxf_read {

// Builds a KeptFile while the file is read: the reader marks the pieces a save treats in its own
// way, in file order; what lies between them is kept as it stands.
class KeptRecorder {
 public:
  // Marks bytes [begin, end) as a piece of a kind; returns its index.
  std::size_t Mark(cad::KeptPieceKind kind, std::size_t begin, std::size_t end, std::size_t index = 0,
                   cad::KeptTable table = cad::KeptTable::Other);
  // Lengthens the last piece to `end` (a polyline's vertices, an INSERT's attributes).
  void Extend(std::size_t end);
  std::size_t size() const { return file_.pieces.size(); }
  cad::KeptPiece& piece(std::size_t index) { return file_.pieces[index]; }
  cad::KeptFile& file() { return file_; }
  // The file with its text, the rest of it kept as it stands.
  std::shared_ptr<const cad::KeptFile> Finish(std::string_view text);

 private:
  cad::KeptFile file_;
  std::size_t covered_ = 0;  // the text before this is in pieces
};

// The table a save may add records to, by the name its TABLE gives it ("LAYER"); Other for the rest.
cad::KeptTable KeptTableNamed(std::string_view name);

// Whether Kobaru's writer writes a header variable ("$EXTMIN") of its own.
bool WriterWritesVariable(std::string_view variable);
// Whether Kobaru's writer writes a table record back: the table's type, the record's name
// ("STYLE", "Standard"); layers and linetypes are the drawing's own.
bool WriterWritesRecord(std::string_view table, std::string_view name);
// Whether Kobaru's writer writes an object of the OBJECTS section of its own kind.
bool WriterWritesObject(std::string_view type);

}  // namespace kobaru::dxf_read
