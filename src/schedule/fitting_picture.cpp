#include "schedule/fitting_picture.h"

#include <algorithm>

#include "cad/embedded_cad_link.h"
#include "schedule/dimension_lines.h"

namespace kobaru::schedule {
namespace {

// Sets the reaches of a picture drawn at 1/scale; true when it fits the room.
bool Fits(FittingPicture& picture, const Fitting& fitting, int scale, bool scaled, const PictureRoom& room) {
  const double f = 1.0 / scale;
  const cad::Extents& e = picture.extents;
  picture.left = e.min.x * f - (fitting.height ? kHeightDimensionRoom : 0);
  picture.right = e.max.x * f;
  picture.above = std::max(0.0, (e.max.y - picture.head) * f);
  picture.below = (picture.head - e.min.y) * f + (fitting.width ? kWidthDimensionRoom : 0) + (scaled ? kScaleNoteRoom : 0);
  return picture.right - picture.left <= room.width && picture.above <= room.headroom &&
         picture.below <= room.height - room.headroom;
}

}  // namespace

FittingPainter::FittingPainter(const cad::Drawing& layers) : scratch_(layers) { scratch_.ClearEntities(); }

std::vector<cad::Entity> FittingPainter::Run(const std::vector<LinkCall>& calls) {
  scratch_.ClearEntities();
  scratch_.ClearNotes();
  cad::EmbeddedCadLink link(scratch_, cad::FixedPoint({}));
  link.ActivateCad();
  Play(calls, link);
  return scratch_.entities();
}

FittingPicture FittingPainter::Paint(const Fitting& fitting, const std::vector<int>& scales, const PictureRoom& room) {
  FittingPicture picture;
  picture.mark = Run(fitting.markCalls);
  picture.elevation = Run(fitting.figureCalls);
  for (const cad::Entity& entity : picture.elevation) cad::AddEntityExtents(picture.extents, entity);
  if (picture.extents.empty) picture.extents.Add({});
  picture.head = fitting.height ? *fitting.height : picture.extents.max.y;
  const bool drawnLeftOfBase = picture.extents.min.x + picture.extents.max.x < 0;
  picture.openingLeft = drawnLeftOfBase && fitting.width ? -*fitting.width : 0;
  for (std::size_t i = 0; i < scales.size(); ++i) {
    if (Fits(picture, fitting, scales[i], i > 0, room)) {
      picture.scale = scales[i];
      return picture;
    }
  }
  picture.scale = 0;
  return picture;
}

}  // namespace kobaru::schedule
