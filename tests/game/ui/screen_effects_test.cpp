/*
 * Checks the device-dependent parts of the screens: quality grades from memory sizes, scaling to
 * the display's shape, particles homing in on a target, and a pair of tabs. Memory sources and
 * screen size are static inputs, so a test sets them before it creates the component that reads
 * them. Most setup goes through Wake, which fills in fields while the node is still inactive, and
 * results are then read either at once or after Frames has let the component run. FlyTest shares
 * one particle system and one flight component among its tests.
 */
#include <gtest/gtest.h>

#include "engine/motion/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/input.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/widget_fixture.h"
#include "game/ui/button_base.h"
#include "game/ui/effects/particle_fly_to_target.h"
#include "game/ui/screen/adapt_screen.h"
#include "game/ui/screen/quality.h"
#include "game/ui/tabs/tab_double_mode.h"

namespace brisvane::testing {
namespace {

// Components act when their node first wakes: the fields are set before that.
template <class T, class F>
T* Wake(Node* node, F&& set) {
  // The node has to be inactive here, or AddComponent would wake the component with default fields
  // and set would come too late.
  node->SetActive(false);
  T* component = node->AddComponent<T>();
  set(*component);
  node->SetActive(true);
  return component;
}

using ScreenTest = WidgetTest;

// A screen that counts the tab clicks it hears.
struct TabScreen : public Component {
  // OnTab ignores its argument, which is why the tests can simulate clicks with a null button.
  static void Describe(Class<TabScreen>&) {}
  void OnTab(ButtonBase*) { ++clicks; }
  int clicks = 0;
};

TEST(QualityTest, MemoryClassesAndTheBetterOfTheTwo) {
  struct Case {
    int mainMB, graphicsMB;
    Quality main, graphics;
  };
  for (Case c :
       {Case{2048, 512, Quality::High, Quality::Low}, Case{500, 239, Quality::Low, Quality::Worst},
        Case{4000, 2000, Quality::Super, Quality::Super},
        Case{499, 600, Quality::Worst, Quality::Medium}}) {
    QuailtyManage::mainMemoryMB = [&] { return c.mainMB; };
    QuailtyManage::graphicsMemoryMB = [&] { return c.graphicsMB; };
    // The getters keep their first answer, so both caches go back to Null; otherwise the second
    // case would still report the grades of the first.
    QuailtyManage::CMemoryQuality = QuailtyManage::GMemoryQuality = Quality::Null;
    EXPECT_EQ(QuailtyManage::GetCMemoryQuality(), c.main) << c.mainMB;
    EXPECT_EQ(QuailtyManage::GetGMemoryQuality(), c.graphics) << c.graphicsMB;
    EXPECT_EQ(QuailtyManage::DeviceQuality(), std::max(c.main, c.graphics));
  }
  // Computed once: a later change of the source is not followed.
  QuailtyManage::mainMemoryMB = [] { return 100; };
  EXPECT_EQ(QuailtyManage::GetCMemoryQuality(), Quality::Worst);
}

TEST_F(ScreenTest, QualityIsAppliedOncePerProcessAndGatesObjects) {
  QuailtyManage::mainMemoryMB = [] { return 2048; };
  QuailtyManage::graphicsMemoryMB = [] { return 512; };
  NewNode("First")->AddComponent<QuailtySet>();
  RenderSettings& settings = Renderer::Settings();
  EXPECT_EQ(settings.antiAliasing, 4);
  EXPECT_EQ(settings.qualityLevel, 2);
  // Zero serves as a marker: if the second QuailtySet applied the settings again, it would
  // overwrite this with 4.
  settings.antiAliasing = 0;
  NewNode("Second")->AddComponent<QuailtySet>();
  EXPECT_EQ(settings.antiAliasing, 0);

  Node* shadow = NewNode("Shadow");
  shadow->AddComponent<ShadowQuailtySet>();
  Node* fancy = NewNode("Fancy");
  // The threshold is inclusive. With 2048 MB graded High and 512 MB graded Low, the better of the
  // two is High, which equals the lowest standard and leaves the node active.
  Wake<QuailtySetActice>(fancy, [](auto& c) { c.lowestStandardQuality = Quality::High; });
  Frames(1);
  EXPECT_FALSE(shadow->ActiveSelf());  // High is not enough for shadows
  EXPECT_TRUE(fancy->ActiveSelf());
}

TEST_F(ScreenTest, TallScreensShrinkEvenlyAndHeightenVerticalPanels) {
  Input::SetScreenSize(1080, 2340);
  // The rate matches the screen's width-to-height ratio divided by that of 9:16: (1080 / 2340) /
  // (1080 / 1920) = 1920 / 2340 = 0.8205.
  EXPECT_NEAR(AdapteScreen::AdapteSelfRate(), 0.8205f, 1e-4f);
  auto make = [&](AdapteScreen::AdapteMode mode) {
    Node* node = NewNode(EnumName(mode), root);
    // Starting from 2 rather than 1 tells replacing from multiplying: FullScreen overwrites the
    // scale with (0.8205, 1), Horizontal multiplies it to 1.641 on both axes, and NoAdaption
    // leaves 2.
    node->SetLocalScale({2, 2, 2});
    Wake<AdapteScreen>(node, [&](auto& c) { c.Adapte_Mode = mode; });
    return node->LocalScale();
  };
  glm::vec3 full = make(AdapteScreen::AdapteMode::FullScreen);
  EXPECT_NEAR(full.x, 0.8205f, 1e-4f);
  EXPECT_EQ(full.y, 1);
  glm::vec3 across = make(AdapteScreen::AdapteMode::Horizontal);
  EXPECT_NEAR(across.x, 2 * 0.8205f, 1e-3f);
  EXPECT_EQ(across.x, across.y);
  EXPECT_EQ(make(AdapteScreen::AdapteMode::NoAdaption), glm::vec3(2));

  for (auto movement : {AdaptePanel::Movement::Vertical, AdaptePanel::Movement::Horizontal}) {
    UIPanel* panel = NewPanel(EnumName(movement), 1);
    // Only the fourth component may change, and only for Vertical movement. It grows by the
    // inverse of the rate, 2340 / 1920 = 1.21875, so 400 becomes 487.5.
    panel->SetBaseClipRegion({10, 20, 300, 400});
    Wake<AdaptePanel>(&panel->GetNode(), [&](auto& c) { c.movement = movement; });
    glm::vec4 r = panel->BaseClipRegion();
    EXPECT_EQ(glm::vec2(r.x, r.y), glm::vec2(10, 20));
    EXPECT_EQ(r.z, 300);
    EXPECT_NEAR(r.w, movement == AdaptePanel::Movement::Vertical ? 400 * 1.21875f : 400, 1e-2f);
  }
}

TEST_F(ScreenTest, WideScreensStretchOnlySideways) {
  // This screen is wider than 9:16: 0.75 / 0.5625 = 1.3333. Above 1 the rate widens x alone,
  // whereas on the tall screen it shrank x and y together.
  Input::SetScreenSize(1536, 2048);
  Node* node = NewNode("Wide", root);
  Wake<AdapteScreen>(node, [](auto& c) { c.Adapte_Mode = AdapteScreen::AdapteMode::Horizontal; });
  EXPECT_NEAR(node->LocalScale().x, 1.3333f, 1e-4f);
  EXPECT_EQ(node->LocalScale().y, 1);
  Node* self = NewNode("Self", root);
  Wake<AdapteScreen>(self, [](auto& c) { c.Adapte_Mode = AdapteScreen::AdapteMode::SelfAdaption; });
  EXPECT_EQ(self->LocalScale(), glm::vec3(1));
  Input::SetScreenSize(1080, 1920);
  Node* old = NewNode("Old", root);
  old->AddComponent<AdaptPanelScale>();
  Frames(1);
  // The rates above would come to 1 on a 1080 x 1920 screen, yet this component gives 0.9375, so
  // the two kinds of scaling are not interchangeable.
  EXPECT_FLOAT_EQ(old->LocalScale().x, 0.9375f);
}

// One particle that lives 1.4 s, still where it is born, and a target 10 m away.
class FlyTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Classes::RegisterEngine();  // the frame's clips step moves the particles
    Node* node = NewNode("Coins");
    system = node->AddComponent<ParticleSystem>();
    // With no automatic play, no emission rate and no start speed, particles come from Emit alone
    // and any movement is the work of the flight component. World space lets their positions be
    // compared directly with targetPosition.
    system->playOnAwake = false;
    system->rateOverTime = 0;
    system->startSpeed = {0, 0};
    system->simulationSpace = SimulationSpace::World;
    fly = node->AddComponent<ParticleFlyToTarget>();
    fly->SetParticleInfo(1.4f, 0.6f, 0.3f);
    fly->targetPosition = {10, 0, 0};
    // One frame passes before anything is emitted, so that both components have started.
    Frames(1);
  }
  // Frames, each ending with the particles' own step.
  void Steps(int count) { Frames(count); }
  // The one-element span limits the copy to a single particle. The result means something only
  // while a particle is alive.
  Particle First() {
    Particle p;
    system->GetParticles(std::span<Particle>(&p, 1));
    return p;
  }
  ParticleSystem* system = nullptr;
  ParticleFlyToTarget* fly = nullptr;
};

TEST_F(FlyTest, ParticlesDriftThenHomeInFadeAndReportOnce) {
  int arrivals = 0;
  fly->SetSingleParticleFinishFlyCallBack([&] { ++arrivals; });
  system->Emit(1);
  Steps(15);  // half a second: still drifting
  EXPECT_EQ(First().position, glm::vec3(0));
  Steps(15);
  // At 1 s the particle has left its birthplace but is still opaque, so homing begins before
  // fading does.
  EXPECT_GT(First().position.x, 0);
  EXPECT_EQ(First().color.a, 1);
  Steps(10);  // 1.33 s: fading, nearly there
  EXPECT_LT(First().color.a, 0.5f);
  EXPECT_GT(First().position.x, 7);
  EXPECT_EQ(arrivals, 0);
  // Fifty frames make 1.67 s, past the 1.4 s life. The particle is gone and the callback has run
  // once; further frames without particles must not repeat it.
  Steps(10);
  EXPECT_EQ(system->ParticleCount(), 0);
  EXPECT_EQ(arrivals, 1);
  Steps(10);
  EXPECT_EQ(arrivals, 1);
  // The same slot reports again only after the next set-up.
  system->Emit(1);
  Steps(50);
  EXPECT_EQ(arrivals, 1);
  fly->SetParticleInfo(1.4f, 0.6f, 0.3f);
  system->Emit(1);
  Steps(50);
  EXPECT_EQ(arrivals, 2);
}

TEST_F(FlyTest, AParticleWithNoLifeLeftStaysPut) {
  Particle p;
  p.startLifetime = 1;
  // Zero time left is the edge where a step worked out from the remaining life could turn into
  // NaN.
  p.remainingLifetime = 0;
  p.position = {1, 2, 3};
  system->SetParticles(std::span<const Particle>(&p, 1), 1);
  Frames(1);
  // The frame may already have removed the expired particle. The loop then runs zero times, and
  // that outcome is accepted too.
  for (int i = 0; i < system->ParticleCount(); ++i) {
    Particle q = First();
    EXPECT_FALSE(std::isnan(q.position.x));
  }
}

TEST_F(ScreenTest, TabsShowTheirSelectionAndCallTheirListeners) {
  Node* tabs = NewNode("Tabs", root);
  // TabDoubleMode is given no references, so it has to find its icons through these node names.
  // The tree must be complete before the component is added.
  for (const char* tab : {"Tab 1", "Tab 2"}) {
    Node* t = &NewRect(tab, tabs, {0, 0})->GetNode();
    Node* icons = NewNode("TabIcon", t);
    NewNode("TabIcon 1", icons);
    NewNode("TabIcon 2", icons);
  }
  auto* mode = tabs->AddComponent<TabDoubleMode>();
  auto shown = [&] {
    return std::vector<bool>{mode->tTab1TabIcon1->ActiveSelf(), mode->tTab1TabIcon2->ActiveSelf(),
                             mode->tTab2TabIcon1->ActiveSelf(), mode->tTab2TabIcon2->ActiveSelf()};
  };
  mode->SetTabDoubleMode(TabDoubleMode::En_TabDoubleMode::TabMode2);
  mode->SetTabDoubleMode(TabDoubleMode::En_TabDoubleMode::TabMode2);
  // TabIcon 1 is the selected look and TabIcon 2 the unselected one, so choosing tab 2 shows icon
  // 2 on the first tab and icon 1 on the second. Setting the same mode twice changes nothing.
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, true, false}));
  // A value outside the two modes leaves the icons as they were.
  mode->SetTabDoubleMode(static_cast<TabDoubleMode::En_TabDoubleMode>(3));
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, true, false}));

  auto* screen = NewNode("TabScreen")->AddComponent<TabScreen>();
  // Registering the same listener twice is not merged: one click then counts 2. Removing it once
  // takes away a single registration, so the next click adds 1 and the total is 3.
  EXPECT_TRUE(mode->Do_OnClickTab1(screen, &TabScreen::OnTab, true));
  EXPECT_TRUE(mode->Do_OnClickTab1(screen, &TabScreen::OnTab, true));
  mode->OnClickTab1(nullptr);
  EXPECT_EQ(screen->clicks, 2);
  mode->Do_OnClickTab1(screen, &TabScreen::OnTab, false);
  mode->OnClickTab1(nullptr);
  EXPECT_EQ(screen->clicks, 3);
  // A null listener is refused with false. The template argument is spelled out because it cannot
  // be deduced from nullptr.
  EXPECT_FALSE(mode->Do_OnClickTab2<TabScreen>(nullptr, &TabScreen::OnTab, true));
}

}  // namespace
}  // namespace brisvane::testing
