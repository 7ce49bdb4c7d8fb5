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

}  // namespace
}  // namespace brisvane::testing
