/*
 * Checks a sprite that can be drawn in grey by swapping its material. In the normal state it has
 * no material of its own and DrawMaterial is null; SetGray supplies one, whose shader depends on
 * whether the sprite sits inside a scroll view.
 */
#include <gtest/gtest.h>

#include "engine/render/assets/material.h"
#include "engine/widgets/ui_scroll_view.h"
#include "engine/widgets/widget_fixture.h"
#include "game/ui/ui_sprite_gray.h"

namespace brisvane::testing {
namespace {

class SpriteGrayTest : public WidgetTest {
 protected:
  UISpriteGray* NewGray(Node* parent) {
    auto* sprite = NewNode("Gray", parent)->AddComponent<UISpriteGray>();
    sprite->SetAtlas("Common");
    sprite->SetSpriteName("White");
    return sprite;
  }
};

TEST_F(SpriteGrayTest, DrawsNormallyUntilSetGrayThenSwitchesWithoutRemaking) {
  UISpriteGray* sprite = NewGray(root);
  EXPECT_EQ(sprite->spriteGrayColor, UISpriteGray::SpriteGrayColor::Gray);
  EXPECT_EQ(sprite->DrawMaterial(), nullptr);

  sprite->SetGray();
  // The raw pointer is kept only to compare identity later: after SetNormal and a second SetGray
  // the sprite must hand out this same material rather than a new one.
  const Material* grey = sprite->DrawMaterial().get();
  ASSERT_NE(grey, nullptr);
  EXPECT_EQ(grey->GetShader()->Name(), "Unlit/Transparent Colored Gray");
  // The grey material must carry the sprite's own texture, or the sprite would turn grey but lose
  // its picture.
  EXPECT_EQ(grey->mainTexture, sprite->DrawTexture());

  sprite->SetNormal();
  EXPECT_EQ(sprite->DrawMaterial(), nullptr);
  sprite->SetGray();
  EXPECT_EQ(sprite->DrawMaterial().get(), grey);
}

TEST_F(SpriteGrayTest, InsideAScrollViewItTakesThePackedShader) {
  Node* view = &NewPanel("View", 1)->GetNode();
  view->AddComponent<UIScrollView>();
  // The extra node puts the scroll view two levels above the sprite, so looking at the direct
  // parent alone would not find it.
  Node* cell = NewNode("Cell", view);
  UISpriteGray* sprite = NewGray(cell);
  sprite->SetGray();
  ASSERT_NE(sprite->DrawMaterial(), nullptr);
  EXPECT_EQ(sprite->DrawMaterial()->GetShader()->Name(), "Hidden/Unlit/Transparent Packed Gray");
}

}  // namespace
}  // namespace brisvane::testing
