/*
 * Puts canvas controls and toolkit panels under one root and checks that they sort, batch,
 * hit-test and take touches together. The tests build nodes, drive them with injected touches,
 * frames or direct calls, then read back hits, callbacks and positions. Places are in layout units
 * with zero at the centre, so a width of 300 at the origin spans -150 to 150.
 */
#include "engine/widgets/canvas/canvas_controls.h"
#include "engine/widgets/canvas/canvas_widgets.h"
#include "engine/widgets/ui_draw_list.h"
#include "engine/widgets/widget_fixture.h"

namespace brisvane::testing {
namespace {

using CanvasFamily = WidgetTest;

TEST_F(CanvasFamily, SharesTheTreeTheBatchesAndTheHitTestWithTheToolkit) {
  Node* canvasNode = NewNode("Hud", root);
  auto* canvas = canvasNode->AddComponent<Canvas>();
  canvas->SetSortingOrder(2);
  auto* image = NewNode("Image", canvasNode)->AddComponent<CanvasImage>();
  image->SetSprite("Common/Rounded");
  image->SetDimensions(300, 300);
  auto* button = image->GetNode().AddComponent<CanvasButton>();
  Object owner;
  int clicks = 0;
  button->clicked.Add(&owner, [&](UIButton*) { ++clicks; });
  UIPanel* toolkit = NewPanel("Toolkit", 1);
  // Under spans x from -50 to 250 and Image from -150 to 150, so both cover (0, 0) but only Under
  // covers (200, 0).
  UISprite* under = NewRect("Under", &toolkit->GetNode(), {100, 0}, 300, 300, 50);
  under->SetAtlas("Common");
  under->SetSpriteName("Rounded");
  Frames(1);
  EXPECT_EQ(HitName({0, 0}), "Image");  // the canvas sorts above the toolkit's panel
  EXPECT_EQ(HitName({200, 0}), "Under");
  Frames(1);
  EXPECT_EQ(root->GetComponent<UIRoot>()->DrawList().BatchCount(), 1);  // one atlas, one draw
  // Going from 1 to 3 passes the canvas's order of 2. Neither widget's own depth changes, so the
  // order of the panels alone flips the hit.
  toolkit->SetDepth(3);
  EXPECT_EQ(HitName({0, 0}), "Under");
  toolkit->SetDepth(1);
  Touch(TouchPhase::Began, {0, 0});
  Touch(TouchPhase::Ended, {0, 0});
  EXPECT_EQ(clicks, 1);
  button->SetInteractable(false);
  Touch(TouchPhase::Began, {0, 0});
  Touch(TouchPhase::Ended, {0, 0});
  EXPECT_EQ(clicks, 1);
}

// The fixture's root is in the list already, so the one made here is the second.
TEST_F(CanvasFamily, ACanvasWithoutARootMakesOne) {
  Node* alone = NewNode("Alone");
  alone->AddComponent<Canvas>();
  EXPECT_TRUE(alone->GetComponent<UIRoot>());
  EXPECT_EQ(UIRoot::List().size(), 2u);
}

TEST_F(CanvasFamily, SlidersKeepTheirRangeAndScrollRectsMoveTheirContent) {
  Node* canvasNode = NewNode("Hud", root);
  canvasNode->AddComponent<Canvas>();
  auto* back = NewNode("Slider", canvasNode)->AddComponent<CanvasImage>();
  back->SetDimensions(400, 40);
  auto* slider = back->GetNode().AddComponent<CanvasSlider>();
  slider->minValue = 10;
  slider->maxValue = 20;
  slider->wholeNumbers = true;
  std::vector<float> values;
  Object owner;
  slider->onValueChanged.Add(&owner, [&](float v) { values.push_back(v); });
  // Value() is the share of the range, (15 - 10) / (20 - 10), while the callback gets the 15
  // itself.
  slider->SetValueInRange(15);
  EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
  Touch(TouchPhase::Began, {-110, 200});  // off the slider: nothing
  Touch(TouchPhase::Ended, {-110, 200});
  // (-110 + 200) / 400 = 0.225, and 10 + 0.225 * 10 = 12.25 rounds to 12. The release at the same
  // point reports nothing more.
  Touch(TouchPhase::Began, {-110, 0});
  Touch(TouchPhase::Ended, {-110, 0});
  EXPECT_THAT(values, ::testing::ElementsAre(15.0f, 12.0f));  // 0.225 of the way, rounded

  Node* viewport = NewNode("Viewport", canvasNode);
  viewport->SetLocalPosition({0, -300, 0});
  auto* clip = viewport->AddComponent<UIPanel>();
  clip->SetClipping(UIClipping::SoftClip);
  clip->SetBaseClipRegion({0, 0, 200, 200});
  Node* content = NewNode("Content", viewport);
  auto* page = NewNode("Page", content)->AddComponent<CanvasImage>();
  page->SetDimensions(200, 1000);
  page->SetPivot(UIPivot::Top);
  // The page's top meets the region's top at 100. Its bottom, at -900, is 800 below the region's,
  // which is the whole scroll distance.
  page->GetNode().SetLocalPosition({0, 100, 0});
  page->GetNode().AddComponent<UIDragScrollView>();
  auto* scroll = viewport->AddComponent<CanvasScrollRect>();
  scroll->content = content;
  EXPECT_EQ(scroll->NormalizedPosition(), glm::vec2(0, 1));  // at the top
  scroll->SetNormalizedPosition({0, 0});
  EXPECT_NEAR(content->LocalPosition().y, 800, 0.01);
  EXPECT_EQ(viewport->LocalPosition(), glm::vec3(0, -300, 0));  // the viewport stays
  EXPECT_EQ(clip->ClipOffset(), glm::vec2(0));
  scroll->SetNormalizedPosition({0, 1});
  Touch(TouchPhase::Began, {0, -300});
  for (int i = 1; i <= 5; ++i) Touch(TouchPhase::Moved, {0, -300 + 20.0f * i});
  Frames(3);
  Touch(TouchPhase::Ended, {0, -200});
  EXPECT_NEAR(content->LocalPosition().y, 100, 0.5);
  EXPECT_NEAR(scroll->NormalizedPosition().y, 1 - 100.0f / 800, 1e-3);
}

}  // namespace
}  // namespace brisvane::testing
