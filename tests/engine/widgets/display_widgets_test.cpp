#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/motion/particle_system.h"
#include "engine/render/assets/texture.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_draw_list.h"
#include "engine/widgets/ui_model_view.h"
#include "engine/widgets/ui_particles.h"
#include "engine/widgets/widget_fixture.h"

namespace brisvane::testing {
namespace {

class DisplayWidgets : public WidgetTest {
 protected:
  std::vector<std::string> Order() {
    UIDrawList& list = root->GetComponent<UIRoot>()->DrawList();
    list.Collect();
    std::vector<std::string> names;
    for (const auto& e : list.Entries()) names.push_back(e.widget->GetNode().Name());
    return names;
  }
};

TEST_F(DisplayWidgets, ParticlesDrawJustAboveOrBelowTheirWidgetWhereverTheyLive) {
  UIPanel* cards = NewPanel("Cards", 1);
  cards->SetClipping(UIClipping::SoftClip);
  cards->SetBaseClipRegion({0, 0, 400, 400});
  NewRect("Card", &cards->GetNode(), {0, 0}, 300, 300, 1, false);
  NewRect("Icon", &cards->GetNode(), {0, 0}, 100, 100, 2, false);
  NewRect("Badge", &cards->GetNode(), {0, 0}, 50, 50, 3, false);
  // The effect lives in a panel of its own, drawn above everything.
  UIPanel* effects = NewPanel("Effects", 5);
  Node* burst = NewNode("Burst", &effects->GetNode());
  auto* system = burst->AddComponent<ParticleSystem>();
  system->playOnAwake = false;
  system->startSize = {20, 20};
  system->startSpeed = {0, 0};
  auto* particles = burst->AddComponent<UIParticles>();
  EXPECT_FALSE(system->drawnInWorld);  // the widget draws them, not the 3D cameras
  Frames(1);
  EXPECT_THAT(Order(), ::testing::ElementsAre("Card", "Icon", "Badge", "Burst"));
  particles->beside = root->Find("Cards/Icon");
  EXPECT_THAT(Order(), ::testing::ElementsAre("Card", "Icon", "Burst", "Badge"));
  particles->above = false;
  EXPECT_THAT(Order(), ::testing::ElementsAre("Card", "Burst", "Icon", "Badge"));
  // It takes its neighbour's clipping too, and draws each live particle as one picture.
  UIDrawList& list = root->GetComponent<UIRoot>()->DrawList();
  list.Collect();
  EXPECT_TRUE(list.Entries()[1].clipped);
  system->Emit(5);
  Order();  // the draw step refills it
  EXPECT_EQ(particles->Geometry().vertices.size(), 5u * 4);
  UIRectangle first{particles->Geometry().vertices[0].position,
                    particles->Geometry().vertices[2].position};
  EXPECT_FLOAT_EQ(first.Size().x, 20);
  system->Clear();
  Order();
  EXPECT_TRUE(particles->Geometry().Empty());
}

TEST_F(DisplayWidgets, AModelViewFilmsItsOwnStageIntoATextureOfItsSize) {
  UIPanel* panel = NewPanel("Panel", 0);
  Node* node = NewNode("View", &panel->GetNode());
  auto* view = node->AddComponent<UIModelView>();
  view->SetDimensions(300, 200);
  view->turnSpeed = 90;
  Frames(1);
  Camera* camera = view->ViewCamera();
  ASSERT_NE(camera, nullptr);
  ASSERT_TRUE(view->Target());
  float ppu = root->GetComponent<UIRoot>()->PixelsPerUnit();
  EXPECT_EQ(view->Target()->Width(), std::lround(300 * ppu));
  EXPECT_EQ(view->Target()->Height(), std::lround(200 * ppu));
  EXPECT_EQ(camera->TargetTexture(), view->Target());
  EXPECT_EQ(view->MainTexture(), view->Target());
  EXPECT_EQ(camera->cullingMask, 1u << 14);
  // A model shown takes the view's layer; a second replaces the first.
  Node* first = NewNode("First");
  NewNode("Part", first);
  view->Show(first);
  EXPECT_EQ(first->Find("Part")->Layer(), 14);
  EXPECT_EQ(first->Parent(), view->Turntable());
  Ref<Node> firstRef(first);
  view->Show(NewNode("Second"));
  EXPECT_FALSE(firstRef);
  EXPECT_EQ(view->Model()->Name(), "Second");
  // The turntable turns; hidden, the view films nothing.
  glm::quat before = view->Turntable()->LocalRotation();
  Frames(15);
  glm::vec3 forward =
      glm::inverse(before) * view->Turntable()->LocalRotation() * glm::vec3(0, 0, 1);
  EXPECT_NEAR(glm::degrees(std::atan2(forward.x, forward.z)), 45, 4);
  node->SetActive(false);
  EXPECT_FALSE(camera->Enabled());
  node->SetActive(true);
  EXPECT_TRUE(camera->Enabled());
  // A bigger widget gets a bigger texture.
  view->SetDimensions(600, 200);
  Frames(1);
  EXPECT_EQ(view->Target()->Width(), std::lround(600 * ppu));
}

// The view anchored to a frame: its texture follows the frame and the window, in the same texture,
// and keeps the camera's aspect; a frame of no size leaves it as it was.
TEST_F(DisplayWidgets, AModelViewsTextureFollowsItsLaidOutSizeAndKeepsItsAspect) {
  UIPanel* panel = NewPanel("Panel", 0);
  UISprite* frame = NewRect("Frame", &panel->GetNode(), {0, 0}, 300, 200, 0, false);
  Node* node = NewNode("View", &frame->GetNode());
  auto* view = node->AddComponent<UIModelView>();
  view->anchorTarget = &frame->GetNode();
  Frames(1);
  ASSERT_TRUE(view->Target());
  const std::weak_ptr<RenderTexture> first = view->Target();
  const long holders = first.use_count();
  struct Step {
    const char* what;
    int frameWidth, frameHeight;
    glm::ivec2 screen;
    glm::ivec2 pixels;
  } steps[] = {
      {"as anchored", 300, 200, {720, 1280}, {300, 200}},
      {"a taller frame", 300, 420, {720, 1280}, {300, 420}},
      {"a sharper screen", 300, 420, {1440, 2560}, {600, 840}},
      {"a frame of no width", 0, 420, {1440, 2560}, {600, 840}},
      {"a frame of no height", 300, 0, {1440, 2560}, {600, 840}},
      {"back on the first screen", 300, 200, {720, 1280}, {300, 200}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    Input::SetScreenSize(step.screen.x, step.screen.y);
    frame->SetDimensions(step.frameWidth, step.frameHeight);
    Frames(1);
    const std::shared_ptr<RenderTexture>& target = view->Target();
    EXPECT_EQ(glm::ivec2(target->Width(), target->Height()), step.pixels);
    EXPECT_FLOAT_EQ(view->ViewCamera()->Aspect(),
                    static_cast<float>(step.pixels.x) / static_cast<float>(step.pixels.y));
    // Resized in place: no second texture lives, and nobody new holds this one.
    EXPECT_EQ(target, first.lock());
    EXPECT_EQ(first.use_count(), holders);
    EXPECT_EQ(view->ViewCamera()->TargetTexture(), target);
    EXPECT_EQ(view->MainTexture(), target);
  }
}

// A view filming a camera of the scene hands the camera back when it dies, and its texture goes.
TEST_F(DisplayWidgets, AModelViewOnASceneCameraFreesItsTextureWhenItDies) {
  Node* stage = NewNode("Stage");
  Camera* camera = NewNode("Camera", stage)->AddComponent<Camera>();
  UIPanel* panel = NewPanel("Panel", 0);
  Node* node = NewNode("View", &panel->GetNode());
  auto* view = node->AddComponent<UIModelView>();
  view->stage = stage;
  view->camera = camera;
  view->SetDimensions(320, 240);
  Frames(1);
  ASSERT_EQ(camera->TargetTexture(), view->Target());
  const std::weak_ptr<RenderTexture> texture = view->Target();
  Destroy(node);
  Frames(2);
  EXPECT_EQ(camera->TargetTexture(), nullptr);
  EXPECT_TRUE(texture.expired());
}

}  // namespace
}  // namespace brisvane::testing
