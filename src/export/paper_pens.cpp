#include "export/paper_pens.h"

#include <string>
#include <unordered_map>

#include "core/ascii_case.h"
#include "core/layers.h"

namespace kobaru {
namespace {

struct Pen {
  LayerKey key;
  double mm;
};

constexpr Pen kFigurePens[] = {
    {LayerKey::Layer0, 0.25},
    {LayerKey::LayerFittingSection, 0.35},
    {LayerKey::LayerFittingOutline, 0.18},
    {LayerKey::LayerSwingArrow, 0.13},
    {LayerKey::LayerSwingChain, 0.13},
    {LayerKey::LayerFittingDotted, 0.13},
    {LayerKey::LayerWallFinish, 0.5},
    {LayerKey::LayerWallBase, 0.25},
    {LayerKey::LayerNoteText, 0.13},
    {LayerKey::LayerInteriorFinish, 0.25},
    {LayerKey::LayerMetalwork, 0.18},
    {LayerKey::LayerGridDimension, 0.13},
    {LayerKey::LayerLevelMark, 0.18},
    {LayerKey::LayerKeyPlanMark, 0.18},
};

// The fitting schedule's own layers (schedule/schedule_sheet.h names them; a test checks the two
// agree): frames, rules, texts with the marks' outlines, dimensions.
constexpr std::pair<std::string_view, double> kSchedulePens[] = {
    {"建具表（枠）", 0.5},
    {"建具表（罫線）", 0.25},
    {"建具表（文字）", 0.18},
    {"建具表（寸法）", 0.13},
};

const std::unordered_map<std::string, double>& PensByName() {
  static const std::unordered_map<std::string, double> pens = [] {
    std::unordered_map<std::string, double> byName;
    for (const Pen& pen : kFigurePens) byName.emplace(AsciiUpper(CadLayerName(LayerText(pen.key))), pen.mm);
    for (const auto& [name, mm] : kSchedulePens) byName.emplace(AsciiUpper(name), mm);
    return byName;
  }();
  return pens;
}

}  // namespace

double PaperPenMm(const cad::Drawing& drawing, const cad::Layer& layer) {
  const auto found = PensByName().find(AsciiUpper(layer.name));
  if (found != PensByName().end()) return found->second;
  const cad::Linetype* linetype = drawing.FindLinetype(layer.linetype);
  return linetype != nullptr && !linetype->pattern.empty() ? 0.18 : 0.25;
}

}  // namespace kobaru
