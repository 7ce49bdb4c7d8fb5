#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>

#include "engine/host/display.h"
#include "engine/host/window.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/texture.h"
#include "engine/render/renderer.h"
#include "engine/widgets/ui_draw_list.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_texture.h"
#include "engine/widgets/widget_fixture.h"

namespace brisvane::testing {
namespace {

// Widgets drawn for real into an offscreen window of the design size.
class WidgetDraw : public WidgetTest {
 protected:
  static constexpr int kWidth = 360, kHeight = 640;
  void SetUp() override {
    WidgetTest::SetUp();
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    try {
      window_ =
          std::make_unique<Window>(Window::Options{.size = {kWidth, kHeight}, .hidden = true});
    } catch (const WindowError& error) {
      GTEST_SKIP() << error.what();
    }
    ASSERT_TRUE(Renderer::Start(kWidth, kHeight));
    Display::SetWindowSize(kWidth, kHeight);
    list = &root->GetComponent<UIRoot>()->DrawList();
  }
  void TearDown() override {
    WidgetTest::TearDown();
    if (window_) Renderer::Stop();
    window_.reset();
  }
  void Draw() {
    Renderer::BeginFrame();
    window_->Clear();
    Frames(1);
  }
  Color Pixel(glm::vec2 layout) {
    Texture shot(kWidth, kHeight);
    Renderer::ReadPixels(nullptr, shot);
    glm::vec2 p = root->GetComponent<UIRoot>()->LayoutToScreen(layout);
    return shot.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  UIDrawList* list = nullptr;

 private:
  std::unique_ptr<Window> window_;
};

TEST_F(WidgetDraw, AStillScreenRebuildsNothingAndSharedTexturesBatch) {
  UIPanel* panel = NewPanel("Panel", 0);
  for (int i = 0; i < 300; ++i)
    NewRect("R" + std::to_string(i), &panel->GetNode(), {(i % 20) * 30 - 300, (i / 20) * 30 - 300},
            20, 20, i % 7, false);
  UILabel* label = NewNode("Label", &panel->GetNode())->AddComponent<UILabel>();
  label->SetText("Score");
  label->SetDepth(100);
  Draw();
  EXPECT_EQ(list->BatchCount(), 2);  // the rectangles, then the text above them
  uint64_t built = list->Rebuilds();
  Draw();
  Draw();
  EXPECT_EQ(list->Rebuilds(), built);
  // A change rebuilds the batch it is in, and only that one.
  label->SetText("Score 2");
  Draw();
  EXPECT_EQ(list->Rebuilds(), built + 1);
  root->Find("Panel/R5")->SetLocalPosition({0, 400, 0});
  Draw();
  EXPECT_EQ(list->Rebuilds(), built + 2);
}

// A still screen's batches are drawn from the GPU's copy alone, which a new GL context no longer
// has: they are built again from their widgets, which have not changed, rather than left out.
TEST_F(WidgetDraw, AStillScreenShowsAgainInANewContext) {
  UIPanel* panel = NewPanel("Panel", 0);
  NewRect("Green", &panel->GetNode(), {0, 0}, 300, 300, 0, false)->SetColor({0, 1, 0, 1});
  Draw();
  Draw();
  EXPECT_GT(Pixel({0, 0}).g, 0.9f);
  const uint64_t built = list->Rebuilds();
  Renderer::Stop();
  ASSERT_TRUE(Renderer::Start(kWidth, kHeight));
  Draw();
  EXPECT_GT(Pixel({0, 0}).g, 0.9f);
  EXPECT_EQ(list->Rebuilds(), built + 1);
}

TEST_F(WidgetDraw, ClippingAlphaAndDepthShowOnScreen) {
  UIPanel* back = NewPanel("Back", 0);
  UIPanel* front = NewPanel("Front", 1);
  UISprite* red = NewRect("Red", &back->GetNode(), {0, 0}, 300, 300, 50, false);
  red->SetColor({1, 0, 0, 1});
  UISprite* blue = NewRect("Blue", &front->GetNode(), {100, 0}, 300, 300, 0, false);
  blue->SetColor({0, 0, 1, 1});
  front->SetClipping(UIClipping::SoftClip);
  front->SetBaseClipRegion({100, 0, 100, 300});  // shows x from 50 to 150
  Draw();
  EXPECT_GT(Pixel({100, 0}).b, 0.9f);  // the front panel's widget, whatever the depths
  EXPECT_GT(Pixel({30, 0}).r, 0.9f);   // clipped away: the red one shows
  front->SetAlpha(0.5f);
  Draw();
  Color mixed = Pixel({100, 0});
  EXPECT_NEAR(mixed.r, 0.5f, 0.05f);
  EXPECT_NEAR(mixed.b, 0.5f, 0.05f);
  blue->GetNode().SetLocalScale({1, 0, 1});  // flat: not drawn
  Draw();
  EXPECT_GT(Pixel({100, 0}).r, 0.9f);
}

TEST_F(WidgetDraw, SoftClippingFadesTowardsTheEdges) {
  UIPanel* panel = NewPanel("Soft", 0);
  panel->SetClipping(UIClipping::SoftClip);
  panel->SetBaseClipRegion({0, 0, 200, 200});
  panel->SetClipSoftness({40, 0});
  NewRect("Red", &panel->GetNode(), {0, 0}, 400, 400, 0, false)->SetColor({1, 0, 0, 1});
  Draw();
  EXPECT_GT(Pixel({0, 0}).r, 0.95f);
  EXPECT_NEAR(Pixel({80, 0}).r, 0.5f, 0.1f);  // half way into the band
  EXPECT_LT(Pixel({99, 0}).r, 0.12f);
  EXPECT_GT(Pixel({0, 98}).r, 0.95f);  // no softness along y
  EXPECT_LT(Pixel({0, 104}).r, 0.1f);  // the background
}

TEST_F(WidgetDraw, TheButtonMaterialReadsBlackAsGreyAndBlueAsBrightness) {
  UIPanel* panel = NewPanel("Panel", 0);
  auto picture = std::make_shared<Texture>(4, 4, Color{1, 0, 0, 1});
  UITexture* button = NewNode("Button", &panel->GetNode())->AddComponent<UITexture>();
  button->SetMainTexture(picture);
  button->SetDimensions(200, 200);
  button->material = Material::Load("ButtonTint");
  struct Case {
    Color tint, expected;
  };
  const Case cases[] = {
      {{0, 0, 1, 1}, {1, 0, 0, 1}},                 // at rest: as drawn
      {{0, 0, 0.5f, 1}, {0.5f, 0, 0, 1}},           // pressed: darker
      {{0, 0, 0, 1}, {0.299f, 0.299f, 0.299f, 1}},  // unavailable: grey
      {{1, 1, 0, 1}, {1, 0, 0, 1}},                 // any other tint multiplies
  };
  for (const Case& c : cases) {
    button->SetColor(c.tint);
    Draw();
    Color got = Pixel({0, 0});
    EXPECT_NEAR(got.r, c.expected.r, 0.02f);
    EXPECT_NEAR(got.g, c.expected.g, 0.02f);
    EXPECT_NEAR(got.b, c.expected.b, 0.02f);
  }
}

// A widget's own material that dies may leave its address to the next one made: the batch of a
// widget with the new material is drawn with the new one, never with the dead one's copy.
TEST_F(WidgetDraw, AWidgetsOwnMaterialIsNeverTakenForADeadOneAtItsAddress) {
  // Both materials live in one place, as an allocator may well put them; static, since the draw
  // list may still hold the second as the fixture tears down.
  alignas(Material) static std::byte place[sizeof(Material)];
  static bool dead = false;
  auto make = [](const char* shader) {
    dead = false;
    return std::shared_ptr<Material>(new (place) Material(shader, "Mine"), [](Material* m) {
      m->~Material();
      dead = true;
    });
  };
  UIPanel* panel = NewPanel("Panel", 0);
  auto picture = std::make_shared<Texture>(4, 4, Color{1, 0, 0, 1});
  auto show = [&](const std::string& name, std::shared_ptr<Material> material) {
    UITexture* widget = NewNode(name, &panel->GetNode())->AddComponent<UITexture>();
    widget->SetMainTexture(picture);
    widget->SetDimensions(100, 100);
    widget->material = std::move(material);
    Draw();
    return widget;
  };
  UITexture* first = show("First", make("Unlit/Transparent Colored Gray"));
  DestroyNow(&first->GetNode());
  Draw();
  Draw();
  ASSERT_TRUE(dead);
  UITexture* second = show("Second", make("Hidden/Unlit/Transparent Packed Gray"));
  ASSERT_NE(list->BatchMaterial(second), nullptr);
  EXPECT_EQ(list->BatchMaterial(second)->GetShader()->Name(),
            "Hidden/Unlit/Transparent Packed Gray");
}

}  // namespace
}  // namespace brisvane::testing
