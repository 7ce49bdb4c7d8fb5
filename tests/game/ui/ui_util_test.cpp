/*
 * Checks the small helpers that panels share: depth arithmetic over widget trees, the mask that
 * lifts widgets and puts them back, screen tests, picture and sprite scaling, and text colours.
 * Most tests build a few widgets, call one helper and compare exact numbers. Some helpers keep
 * static state, such as HeightSelfRate and map_WidDepth, which outlives a test, so tests set it
 * first or check that it ends empty.
 */
#include <gtest/gtest.h>

#include "engine/render/assets/texture.h"
#include "engine/scene/input.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/widget_fixture.h"
#include "game/ui/button_base.h"
#include "game/ui/util/mask_util.h"
#include "game/ui/util/text_color_util.h"
#include "game/ui/util/ui_util.h"

namespace brisvane::testing {
namespace {

// Channels from 0 to 255 become fractions, so 51 gives 0.2; alpha is 1.
Color Rgb(int r, int g, int b) {
  return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255, 1};
}

class UiUtilTest : public WidgetTest {
 protected:
  // A chain t -> child -> grandchild of widgets at depths 48, 5 and 7.
  std::vector<UISprite*> Chain() {
    // The root lies deepest by number and the others are out of step with the tree, so a helper
    // that sorts by tree order gives a different result from one that keeps the old depths.
    UISprite* t = NewRect("T", root, {0, 0}, 10, 10, 48);
    UISprite* child = NewRect("Child", &t->GetNode(), {0, 0}, 10, 10, 5);
    UISprite* grandchild = NewRect("Grandchild", &child->GetNode(), {0, 0}, 10, 10, 7);
    return {t, child, grandchild};
  }
  static std::vector<int> Depths(const std::vector<UISprite*>& chain) {
    std::vector<int> depths;
    for (UISprite* w : chain) depths.push_back(w->Depth());
    return depths;
  }
};

TEST_F(UiUtilTest, DepthArithmeticOverATree) {
  auto chain = Chain();
  Node* t = &chain[0]->GetNode();
  // The old depths 48, 5 and 7 give way to consecutive ones in tree order, starting just above 10
  // + 5. With the last argument false, t gets 15 itself and the others keep 17 and 18.
  UiUtil::ChangeDepth(t, 10, 5);
  EXPECT_EQ(Depths(chain), (std::vector<int>{16, 17, 18}));
  UiUtil::ChangeDepth(t, 10, 5, false);
  EXPECT_EQ(Depths(chain), (std::vector<int>{15, 17, 18}));
  // Each depth d becomes 2 * 50 - d: 15 gives 85 and 18 gives 82. Doing it twice therefore
  // restores the start.
  UiUtil::MirrorDepth(t, 50);
  EXPECT_EQ(Depths(chain), (std::vector<int>{85, 83, 82}));
  UiUtil::MirrorDepth(t, 50);
  EXPECT_EQ(Depths(chain), (std::vector<int>{15, 17, 18}));
  // With false only t moves, from 15 to 18; its descendants stay.
  UiUtil::AccumulaterDepth(t, 3, false);
  EXPECT_EQ(Depths(chain), (std::vector<int>{18, 17, 18}));
  // There is nothing to compare here: the call passes by returning from a null node.
  UiUtil::AccumulaterDepth(nullptr, 3);
}

TEST_F(UiUtilTest, TheMaskLiftsOnceAndPutsBackExactlyInEitherMode) {
  auto chain = Chain();
  Node* t = &chain[0]->GetNode();
  // The whole tree is lifted by 100, so 48, 5 and 7 become 148, 105 and 107. Without the record,
  // the second call would lift it again to 248.
  MaskUtil::SetWidgetDepth(t, 100);
  MaskUtil::SetWidgetDepth(t, 100);  // recorded: lifts once
  EXPECT_EQ(Depths(chain), (std::vector<int>{148, 105, 107}));
  MaskUtil::ResetWidgetDepth(t, 100);
  EXPECT_EQ(Depths(chain), (std::vector<int>{48, 5, 7}));
  // The first reset used up the record, so a second one must not take another 100 away.
  MaskUtil::ResetWidgetDepth(t, 100);
  EXPECT_EQ(Depths(chain), (std::vector<int>{48, 5, 7}));
  // Without recording the children come back down too.
  MaskUtil::SetWidgetDepth(t, 100, true, false);
  MaskUtil::ResetWidgetDepth(t, 100, true, false);
  EXPECT_EQ(Depths(chain), (std::vector<int>{48, 5, 7}));
  // The map is shared, so an entry left here would carry over into later calls.
  EXPECT_TRUE(MaskUtil::map_WidDepth.empty());
}

TEST_F(UiUtilTest, ScreenTestsUseTheScreenAndTheDesignArea) {
  // An odd width makes the half fractional: 1081 / 2 = 540.5, so 540 is inside while 540.5 itself
  // is not.
  Input::SetScreenSize(1081, 1920);
  EXPECT_TRUE(UiUtil::IsScreenIn(glm::vec2(540, 0)));
  EXPECT_FALSE(UiUtil::IsScreenIn(glm::vec2(540.5f, 0)));
  Input::SetScreenSize(1080, 2340);
  // The negative value makes the next test work out the rate afresh. For 1080 by 2340 it is 2340 /
  // 1080 divided by 16 / 9, which is 1.21875.
  UiUtil::HeightSelfRate = -1;
  EXPECT_TRUE(UiUtil::IsScreenOut(glm::vec2(360, 0)));
  EXPECT_FALSE(UiUtil::IsScreenOut(glm::vec2(0, 700)));
  EXPECT_FLOAT_EQ(UiUtil::HeightSelfRate, 1.21875f);
  Input::SetScreenSize(720, 2340);  // taken once per process
  EXPECT_FALSE(UiUtil::IsScreenOut(glm::vec2(0, 700)));
}

TEST_F(UiUtilTest, RectanglesAreOnScreenOnlyWithAllFourCorners) {
  Frames(1);
  // A fixed rate keeps the result independent of the screen size an earlier test left behind.
  UiUtil::HeightSelfRate = 1;
  Node* inside = NewNode("Inside", root);
  Node* edge = NewNode("Edge", root);
  edge->SetLocalPosition({330, 0, 0});
  Node* away = NewNode("Away", root);
  away->SetLocalPosition({1000, 0, 0});
  EXPECT_FALSE(UiUtil::IsScreenOut(inside, 100, 100));
  // Taken around its node, this rectangle spans x from 280 to 380 and crosses the edge at 360, yet
  // it is not reported as out. The one at 1000 has no part on the screen and is.
  EXPECT_FALSE(UiUtil::IsScreenOut(edge, 100, 100));
  EXPECT_TRUE(UiUtil::IsScreenOut(away, 100, 100));
}

TEST_F(UiUtilTest, PicturesScaleBilinearlyAndLoseTheirCorners) {
  auto picture = std::make_shared<Texture>(4, 3, Color::White());
  // A picture that already has the requested width comes back as the same object, not as a copy.
  EXPECT_EQ(UiUtil::ScaleTexture(picture, 4), picture);
  auto half = UiUtil::ScaleTexture(picture, 2);
  EXPECT_EQ(half->Width(), 2);
  EXPECT_EQ(half->Height(), 2);  // 1.5 rounded up
  EXPECT_EQ(half->GetPixel(1, 1), Color::White());

  Texture square(9, 9, Color::White());
  // Even a radius of 0 clears the pixel at (0, 0), while its neighbour and the opposite corner
  // stay.
  auto none = UiUtil::CutTexture(square, 0);
  EXPECT_EQ(none->GetPixel(0, 0), Color::Clear());
  EXPECT_EQ(none->GetPixel(1, 0), Color::White());
  EXPECT_EQ(none->GetPixel(8, 8), Color::White());
  auto round = UiUtil::CutTexture(square, 3);
  for (glm::ivec2 corner : {glm::ivec2(0, 8), glm::ivec2(0, 0), glm::ivec2(8, 0), glm::ivec2(0, 7)})
    EXPECT_EQ(round->GetPixel(corner.x, corner.y), Color::Clear());
  EXPECT_EQ(round->GetPixel(4, 4), Color::White());
  // Three pixels along the edge from the corner, the cut of radius 3 has ended.
  EXPECT_EQ(round->GetPixel(3, 8), Color::White());
}

TEST_F(UiUtilTest, SpritesFitASquareKeepingTheirAspect) {
  UISprite* wide = NewRect("Wide", root, {0, 0});
  wide->SetAtlas("Common");
  wide->SetSpriteName("Gem");
  wide->MakePixelPerfect();
  glm::ivec2 native(wide->Width(), wide->Height());
  ASSERT_GT(native.x, native.y);
  UiUtil::ScaleSprite(wide, native.x / 2);
  EXPECT_EQ(wide->Width(), native.x / 2);
  // The height follows from the aspect and is truncated: a 100 by 50 sprite fitted to 50 becomes
  // 50 by 25. The divisions are written in this order because another order could round
  // differently and lose a pixel.
  EXPECT_EQ(wide->Height(), static_cast<int>(static_cast<float>(native.x / 2) /
                                             (static_cast<float>(native.x) / native.y)));
  UiUtil::ScaleSprite(wide, native.x * 2);  // fits already: native size
  EXPECT_EQ(wide->Width(), native.x);
}

TEST_F(UiUtilTest, ColourSchemesSetColourAndEffect) {
  auto* label = NewNode("Label", root)->AddComponent<UILabel>();
  TextColorUtil::SetTextColor(label, TextColorUtil::TextColorType::Grade_3Orange);
  EXPECT_EQ(label->GetColor(), Rgb(88, 33, 2));
  EXPECT_EQ(label->Effect(), UILabelEffect::Shadow);
  EXPECT_EQ(label->EffectColor(), Rgb(254, 144, 68));

  // A black outline is set beforehand, so the check on the effect colour can pass only if the
  // scheme replaces it.
  label->SetEffect(UILabelEffect::Outline, Color::Black());
  TextColorUtil::SetTextColor(label, TextColorUtil::IconColorType::Blue);
  EXPECT_EQ(label->Effect(), UILabelEffect::Outline);
  EXPECT_EQ(label->GetColor(), Rgb(6, 36, 51));
  EXPECT_EQ(label->EffectColor(), Rgb(77, 210, 255));
  TextColorUtil::SetTextColor(label, TextColorUtil::TextColorNoShadowType::Score_Green);
  EXPECT_EQ(label->Effect(), UILabelEffect::None);
  EXPECT_EQ(label->GetColor(), Rgb(146, 217, 30));
  TextColorUtil::SetTextColor(nullptr, Color::White());  // logged, nothing else
}

// The first call meets a button with neither a caption nor a ButtonBase and must still blacken the
// icon. Both are added afterwards, and the second call must then turn the icon white, activate the
// button and give the caption the first of the two schemes.
TEST_F(UiUtilTest, AButtonWithoutACaptionStillGreysItsIcon) {
  Node* button = NewNode("Buy", root);
  button->AddComponent<UISprite>();
  UISprite* icon = NewRect("BtnIcon", button, {0, 0});
  WidgetUtil::SetButtonActive(button, false, TextColorUtil::IconColorType::Yellow,
                              TextColorUtil::IconColorType::Yellow_Gray);
  EXPECT_EQ(icon->GetColor(), Color::Black());
  auto* caption = NewNode("BtnInfo", &icon->GetNode())->AddComponent<UILabel>();
  button->AddComponent<ButtonBase>();
  WidgetUtil::SetButtonActive(button, true, TextColorUtil::IconColorType::Yellow,
                              TextColorUtil::IconColorType::Yellow_Gray);
  EXPECT_EQ(icon->GetColor(), Color::White());
  EXPECT_TRUE(button->GetComponent<ButtonBase>()->isActive());
  EXPECT_EQ(caption->GetColor(), Rgb(36, 20, 2));
  EXPECT_EQ(caption->EffectColor(), Rgb(253, 226, 62));
}

}  // namespace
}  // namespace brisvane::testing
