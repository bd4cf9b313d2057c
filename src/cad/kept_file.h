#pragma once
// The file a drawing was read from, kept for what the drawing does not hold itself: a plan from
// another CAD carries tables, blocks, objects and entities of kinds the sheet only shows (or
// does not show at all), and saving it over itself must give them back as they were.
#include <cstddef>
#include <string>
#include <vector>

namespace kobaru::cad {

// What a piece of the file is, and so what saving does with it.
enum class KeptPieceKind {
  Verbatim,      // written back as it stands
  HandleSeed,    // the header's next free handle ($HANDSEED): written as the next handle then free
  CurrentLayer,  // the header's current layer ($CLAYER): written as the drawing's current layer
  LayerRecord,   // the record of the drawing's layer `index`: its colour and linetype written as they are now
  TableHead,     // a table's head, its count of records raised by those a save adds (`table`)
  TableEnd,      // a table's end: the records a save adds come before it (`table`)
  Entity,        // an object of the entities section (with its vertices or attributes and their end), which
                 // gave `count` of the drawing's entities; written back while they are all there
  EntitiesEnd,   // the end of the entities section: the entities drawn since the file was read come before it
  BlocksEnd,     // the end of the blocks section: the definitions of figures drawn since come before it
};

// The tables a save may add records to.
enum class KeptTable { Other, Linetype, Layer, Style, BlockRecord, Application };
inline constexpr std::size_t kKeptTableKinds = static_cast<std::size_t>(KeptTable::Application) + 1;  // the last

// One piece: bytes [begin, end) of the file's text, its groups as the file holds them.
struct KeptPiece {
  KeptPieceKind kind = KeptPieceKind::Verbatim;
  std::size_t begin = 0, end = 0;
  std::size_t index = 0, count = 0;
  KeptTable table = KeptTable::Other;
};

// A layer of the file as its record gave it (a save writes the record back unchanged while the
// drawing's layer still has these).
struct KeptLayer {
  int color = 7;
  std::string linetype;
  bool recorded = false;  // false: the file has no record of the layer (a save adds one)
  bool off = false;       // its colour is negative (the layer is turned off)
};

// The file as read, cut into pieces in file order, with what a save needs to add to it: the
// release it was written in ($ACADVER), the owner of model space entities, the next free handle,
// and the layers and linetypes its tables held (the drawing's first ones).
struct KeptFile {
  std::string text;
  std::string release;
  std::vector<KeptPiece> pieces;
  std::string modelSpaceOwner;      // the handle entities of model space name as their owner (330)
  unsigned long long handseed = 0;  // 0: the file has no handles
  std::vector<KeptLayer> layers;    // by index of the drawing's layer
  std::size_t linetypeCount = 0;
  bool hasKobaruStyle = false;          // the style table holds the style Kobaru's texts stand in
  bool hasKobaruApplication = false;    // the application table names the one figures' XDATA stand under
  std::vector<std::string> blockNames;  // the names of the file's block definitions, in upper case
};

}  // namespace kobaru::cad
