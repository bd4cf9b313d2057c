#include <gtest/gtest.h>

#include <set>

#include "core/layers.h"
#include "core/utf8.h"

namespace kobaru {
namespace {

// Decodes UTF-8 into code points, so that look-alike characters cannot pass for each other.
std::u32string CodePoints(std::string_view text) {
  std::u32string out;
  ForEachUtf8Char(text, [&](const Utf8Char& c, std::string_view) { out.push_back(c.code); });
  return out;
}

TEST(LayerText, EveryTextToTheCodePoint) {
  const std::pair<LayerKey, std::u32string> cases[] = {
      {LayerKey::Layer0, U"LAYER 表示|\uFF10Layer"},
      {LayerKey::LayerFittingSection, U"LAYER 表示|建\u3000具|建具/断面線"},
      {LayerKey::LayerFittingOutline, U"LAYER 表示|建\u3000具|建具/姿線\u30FB開き勝手"},
      {LayerKey::LayerSwingArrow, U"LAYER 表示|建\u3000具|開き勝手\u3000(矢印他\uFF09"},
      {LayerKey::LayerSwingChain, U"LAYER 表示|建\u3000具|開き勝手\u3000(一点鎖線\uFF09"},
      {LayerKey::LayerFittingDotted, U"LAYER 表示|建\u3000具|建具\uFF08点線\uFF09"},
      {LayerKey::LayerWallFinish, U"LAYER 表示|壁|壁\uFF1A\uFF32\uFF23/鉄骨\uFF08仕上\uFF09"},
      {LayerKey::LayerWallBase, U"LAYER 表示|壁|壁\uFF1A\uFF32\uFF23/鉄骨\uFF08下地\uFF09"},
      {LayerKey::LayerNoteText, U"LAYER 表示|文字/記号|書込み文字"},
      {LayerKey::LayerInteriorFinish, U"LAYER 表示|仕\u3000上|仕上/屋内\uFF08仕上\uFF09"},
      {LayerKey::LayerMetalwork, U"LAYER 表示|外部備品/雑金物|雑金物\uFF08実線\uFF09"},
      {LayerKey::LayerGridDimension, U"LAYER 表示|通\u3000芯|通芯間寸法"},
      {LayerKey::LayerLevelMark, U"LAYER 表示|文字/記号|レベル表示/レベル記号"},
      {LayerKey::LayerKeyPlanMark, U"LAYER 表示|文字/記号|キープラン記号"},
  };
  ASSERT_EQ(std::size(cases), kLayerCount);
  for (const auto& [key, expected] : cases) {
    EXPECT_TRUE(CodePoints(LayerText(key)) == expected) << LayerText(key);
  }
}

TEST(CadLayerName, MapsEveryLayerToADistinctValidName) {
  EXPECT_EQ(CadLayerName(LayerText(LayerKey::Layer0)), "0");
  EXPECT_EQ(CadLayerName(LayerText(LayerKey::LayerFittingSection)), "建具\uFF0F断面線");
  EXPECT_EQ(CadLayerName(LayerText(LayerKey::LayerWallFinish)), "壁\uFF1A\uFF32\uFF23\uFF0F鉄骨\uFF08仕上\uFF09");
  EXPECT_EQ(CadLayerName(LayerText(LayerKey::LayerSwingArrow)), "開き勝手\u3000(矢印他\uFF09");
  EXPECT_EQ(CadLayerName("a<b>c\\d\"e:f;g?h*i,j=k`l"),
            "a\uFF1Cb\uFF1Ec\uFF3Cd\uFF02e\uFF1Af\uFF1Bg\uFF1Fh\uFF0Ai\uFF0Cj\uFF1Dk\uFF40l");
  std::set<std::string> names;
  for (LayerKey key : AllLayerKeys()) {
    std::string name = CadLayerName(LayerText(key));
    EXPECT_EQ(name.find_first_of("<>/\\\":;?*|,=`"), std::string::npos) << name;
    names.insert(name);
  }
  EXPECT_EQ(names.size(), kLayerCount);
}

TEST(CadLayerName, LeadsBackToItsLayer) {
  for (LayerKey key : AllLayerKeys()) EXPECT_EQ(LayerKeyOfCadName(CadLayerName(LayerText(key))), key);
  for (std::string_view other : {"", "建具/断面線", "0 ", "Defpoints"})
    EXPECT_EQ(LayerKeyOfCadName(other), std::nullopt) << other;
}

}  // namespace
}  // namespace kobaru
