/*
 * Checks which widget a touch at a given point would reach. The tests lay out overlapping
 * rectangles, run a frame and then probe points chosen so that a single rule decides the answer:
 * depth, visibility, clipping or screen scale. HitName takes layout coordinates and gives an empty
 * string when nothing is hit, while UICamera::HitTest takes screen pixels.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/widgets/ui_draw_list.h"
#include "engine/widgets/widget_fixture.h"

namespace brisvane::testing {
namespace {

using HitTest = WidgetTest;

TEST_F(HitTest, PanelDepthComesBeforeWidgetDepth) {
  UIPanel* low = NewPanel("Low", 1);
  UIPanel* high = NewPanel("High", 2);
  // Along x LowTop spans -100 to 100, HighBottom -50 to 150 and HighTop -150 to 50. LowTop has the
  // greatest widget depth, 100, yet loses while its panel is the lower one.
  NewRect("LowTop", &low->GetNode(), {0, 0}, 200, 100, 100);
  NewRect("HighBottom", &high->GetNode(), {50, 0}, 200, 100, 0);
  NewRect("HighTop", &high->GetNode(), {-50, 0}, 200, 100, 5);
  Frames(1);
  EXPECT_EQ(HitName({0, 0}), "HighTop");       // all three overlap
  EXPECT_EQ(HitName({120, 0}), "HighBottom");  // beyond HighTop
  EXPECT_EQ(HitName({-120, 0}), "HighTop");
  // No frame runs before the next probe, so hit testing has to see the new panel depth at once. At
  // 90 LowTop and HighBottom overlap, and panel depth 1 now beats 0.
  high->SetDepth(0);
  EXPECT_EQ(HitName({90, 0}), "LowTop");
  EXPECT_EQ(HitName({130, 0}), "HighBottom");  // outside LowTop
  EXPECT_EQ(HitName({0, 300}), "");
}

TEST_F(HitTest, FlatHiddenClippedAndSilentWidgetsTakeNothing) {
  UIPanel* panel = NewPanel("Panel", 0);
  UISprite* under = NewRect("Under", &panel->GetNode(), {0, 0}, 400, 400, 0);
  UISprite* over = NewRect("Over", &panel->GetNode(), {0, 0}, 200, 200, 1);
  Frames(1);
  ASSERT_EQ(HitName({0, 0}), "Over");

  struct Case {
    const char* what;
    std::function<void()> apply, undo;
  };
  Node& o = over->GetNode();
  const Case cases[] = {
      {"scaled to zero",
       [&] {
         o.SetLocalScale({0, 1, 1});
       },
       [&] {
         o.SetLocalScale({1, 1, 1});
       }},
      {"edge-on",
       [&] {
         o.SetLocalEulerAngles({0, 90, 0});
       },
       [&] {
         o.SetLocalEulerAngles({0, 0, 0});
       }},
      {"inactive", [&] { o.SetActive(false); }, [&] { o.SetActive(true); }},
      {"widget disabled", [&] { over->SetEnabled(false); }, [&] { over->SetEnabled(true); }},
      {"no receiver", [&] { o.GetComponent<Recorder>()->SetEnabled(false); },
       [&] { o.GetComponent<Recorder>()->SetEnabled(true); }},
  };
  // Each case must let the touch fall through to Under, and its undo must bring Over back, so that
  // one case cannot mask the next.
  for (const Case& c : cases) {
    c.apply();
    EXPECT_EQ(HitName({0, 0}), "Under") << c.what;
    c.undo();
    EXPECT_EQ(HitName({0, 0}), "Over") << c.what;
  }
  // A widget that blocks touches stops them without a receiver.
  under->GetNode().GetComponent<Recorder>()->SetEnabled(false);
  // x = 150 lies outside Over, which ends at 100, but inside Under, which ends at 200.
  EXPECT_EQ(HitName({150, 0}), "");
  under->blocksTouches = true;
  EXPECT_EQ(HitName({150, 0}), "Under");
}

TEST_F(HitTest, ClippingPanelsHideWhatLiesOutside) {
  UIPanel* view = NewPanel("View", 0);
  view->SetClipping(UIClipping::SoftClip);
  view->SetBaseClipRegion({0, 0, 300, 300});
  NewRect("Inside", &view->GetNode(), {0, 0}, 100, 100);
  NewRect("Across", &view->GetNode(), {150, 0}, 100, 100);
  UIPanel* inner = NewPanel("Inner", 1, &view->GetNode());
  // Inner sets no clipping of its own, so only View's region, which ends at 150, can cut this one
  // off.
  NewRect("Nested", &inner->GetNode(), {0, 200}, 100, 200);  // reaches 100 to 300
  Frames(1);
  EXPECT_EQ(HitName({0, 0}), "Inside");
  EXPECT_EQ(HitName({120, 0}), "Across");
  EXPECT_EQ(HitName({180, 0}), "");  // the part beyond the region
  EXPECT_EQ(HitName({0, 140}), "Nested");
  EXPECT_EQ(HitName({0, 160}), "");  // the outer panel clips the nested one
  view->SetClipOffset({0, 100});     // the region now shows -50 to 250 upwards
  EXPECT_EQ(HitName({0, 240}), "Nested");
}

TEST_F(HitTest, WidgetsScaleWithTheScreen) {
  UIPanel* panel = NewPanel("Panel", 0);
  NewRect("Corner", &panel->GetNode(), {-310, 590}, 100, 100);  // the design's top left corner
  // Twice the design size: the same layout, twice the pixels.
  Input::SetScreenSize(1440, 2560);
  Frames(1);
  // Halved and taken from the screen's centre, this pixel is layout point (-350, 630), inside
  // Corner's -360 to -260 by 540 to 640.
  Ref<Node> hit = UICamera::HitTest({20, 2540});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->Name(), "Corner");
  // The root spans two world units of height whatever the screen.
  EXPECT_FLOAT_EQ(root->LocalScale().y, 2.0f / 1280);
  // A taller screen of the same width adds layout height instead of scaling the widgets, so the
  // root's scale shrinks to keep its two world units.
  Input::SetScreenSize(720, 1680);
  Frames(1);
  EXPECT_EQ(root->GetComponent<UIRoot>()->LayoutSize(), glm::vec2(720, 1680));
  EXPECT_FLOAT_EQ(root->LocalScale().y, 2.0f / 1680);
}

}  // namespace
}  // namespace brisvane::testing
