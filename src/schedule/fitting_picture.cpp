#include "schedule/fitting_picture.h"

#include <algorithm>
#include <variant>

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
  picture.below =
      (picture.head - e.min.y) * f + (fitting.width ? kWidthDimensionRoom : 0) + (scaled ? kScaleNoteRoom : 0);
  return picture.right - picture.left <= room.width && picture.above <= room.headroom &&
         picture.below <= room.height - room.headroom;
}

// The shares of an outline's width a label inside it may take: at its own size, and at the least
// size it is made (smaller still, it stands beside the outline).
constexpr double kLabelRoom = 0.9;
constexpr double kLeastLabelSize = 0.6;

// A label that starts inside the elevation's outline (its lines and arcs) and runs out past its
// right side (FIX in a narrow pane) stands in the middle of the outline instead, made smaller
// where it needs to be; one that cannot be made small enough stands beyond the outline's right
// side, on a leader from the outline's middle. Every other text stays as the figure drew it.
void FitLabels(std::vector<cad::Entity>& elevation) {
  cad::Extents outline;
  for (const cad::Entity& entity : elevation) {
    if (!std::holds_alternative<cad::Text>(entity.shape)) cad::AddEntityExtents(outline, entity);
  }
  if (outline.empty) return;
  const double outlineWidth = outline.max.x - outline.min.x;
  std::vector<cad::Entity> leaders;
  for (cad::Entity& entity : elevation) {
    auto* text = std::get_if<cad::Text>(&entity.shape);
    if (text == nullptr || text->rotation != 0 ||
        (text->align != cad::TextAlign::Left && text->align != cad::TextAlign::BottomLeft)) {
      continue;
    }
    const cad::Point at = text->point;
    if (at.x < outline.min.x || at.x > outline.max.x || at.y < outline.min.y || at.y > outline.max.y) continue;
    const double width = cad::TextWidth(*text);
    if (at.x + width <= outline.max.x) continue;
    const double room = kLabelRoom * outlineWidth;
    if (width * kLeastLabelSize <= room) {
      if (width > room) text->height *= room / width;
      const double shown = cad::TextWidth(*text);
      text->point.x = (outline.min.x + outline.max.x) / 2 - shown / 2;
    } else {
      const double middle = at.y + text->height / 2;
      const double start = outline.max.x + text->height / 2;
      leaders.push_back(cad::Entity{
          entity.layer, cad::Line{{(outline.min.x + outline.max.x) / 2, middle}, {start - text->height / 5, middle}}});
      text->point.x = start;
    }
    // The alignment point moves with the text.
    text->second.x += text->point.x - at.x;
  }
  elevation.insert(elevation.end(), leaders.begin(), leaders.end());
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
  FitLabels(picture.elevation);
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
