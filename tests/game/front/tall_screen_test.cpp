// The older menu's pages on screens from 9:21 to 3:4: each title sits just under the top bar, the
// level list's region runs from under its title to just above the tab bar, the rifles' strip and
// the shooter's choices rest on the tab bar, as they do at 720 x 1280, the shooter takes the height
// between them and its title, and the arsenal leaves no band of empty page.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/render/assets/texture.h"
#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "engine/widgets/ui_draw_list.h"
#include "engine/widgets/ui_model_view.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_root.h"
#include "game/front/front_fixture.h"
#include "game/front/menu/uui_main_menu.h"
#include "game/ui/layout_rect.h"

namespace brisvane::testing {
namespace {

TEST_F(FrontTest, ThePagesUseATallScreenFromBarToBar) {
  OpenMenu();
  UUIMainMenu& menu = *UUIMainMenu::Instance;
  Ref<Node> pages;
  for (Node* root : Scenes::AllRoots())
    if (root->Name() == "Front") pages = root->Find("UI Root/Pages");
  ASSERT_TRUE(pages);
  UIRoot& ui = *pages->GetComponentInParent<UIRoot>(true);
  auto at = [&](const char* path) -> Node& { return *pages->Find(path); };
  // A 3D view films at its size in screen pixels, with the camera's aspect: nothing stretches.
  auto filmedAtItsSize = [&](const char* path) {
    SCOPED_TRACE(path);
    const Ref<UIModelView> view = at(path).GetComponent<UIModelView>();
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->Target());
    const glm::vec2 pixels = InLayout(ui, at(path)).Size() * ui.PixelsPerUnit();
    EXPECT_NEAR(view->Target()->Width(), pixels.x, 1);
    EXPECT_NEAR(view->Target()->Height(), pixels.y, 1);
    EXPECT_EQ(view->ViewCamera()->TargetTexture(), view->Target());
    EXPECT_NEAR(view->ViewCamera()->Aspect(), pixels.x / pixels.y, 0.01);
  };
  // The screen, and how many level buttons show whole; the last is the first twice as sharp.
  for (auto [width, height, whole] : {std::tuple{720, 1280, 20}, std::tuple{720, 1680, 32},
                                      std::tuple{960, 1280, 20}, std::tuple{1440, 2560, 20}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    Input::SetScreenSize(width, height);
    // The bars' inner edges.
    const float top = UIRoot::LayoutSize(width, height).y / 2 - 124, bottom = -top;
    menu.OnBtn_MenuLevel_Click();
    Frames(30);
    ui.DrawList().Collect();
    EXPECT_NEAR(InLayout(ui, at("Levels/Title")).max.y, top - 6, 0.5);
    EXPECT_NEAR(InLayout(ui, at("Levels/Title/LobbyBtn")).max.y, top - 2, 0.5);
    const UIRectangle list = InLayout(ui, at("Levels/Title/List"));
    EXPECT_NEAR(list.max.y, top - 84, 0.5);
    EXPECT_NEAR(list.min.y, bottom + 16, 0.5);
    // Its first row starts at the region's top, and the rows fill it down to the tab bar.
    EXPECT_NEAR(InLayout(ui, at("Levels/Title/List/1")).max.y, top - 92, 0.5);
    int shown = 0;
    for (const auto& button : at("Levels/Title/List").Children()) {
      const UIRectangle r = InLayout(ui, *button);
      shown += button->ActiveSelf() && r.min.y >= list.min.y && r.max.y <= list.max.y;
    }
    EXPECT_EQ(shown, whole);

    menu.OnBtn_MenuArsenal_Click();
    Frames(30);
    ui.DrawList().Collect();
    EXPECT_NEAR(InLayout(ui, at("Arsenal/Title")).max.y, top - 6, 0.5);
    EXPECT_NEAR(InLayout(ui, at("Arsenal/Shelf/Cards")).min.y, bottom + 5, 0.5);
    // From the title down to the tab bar, the rifle, its statistics, the row that shows it in use
    // and the strip follow one another with no overlap and no band of empty page between them.
    const float edges[][2] = {
        {InLayout(ui, at("Arsenal/Title")).min.y, InLayout(ui, at("Arsenal/Preview")).max.y},
        {InLayout(ui, at("Arsenal/Preview")).min.y,
         InLayout(ui, at("Arsenal/Details/Stats/Range/Caption")).max.y},
        {InLayout(ui, at("Arsenal/Details/Stats/Stamina/Caption")).min.y,
         InLayout(ui, at("Arsenal/Details/In Use")).max.y},
        {InLayout(ui, at("Arsenal/Details/In Use")).min.y,
         InLayout(ui, at("Arsenal/Shelf/Cards")).max.y},
        {InLayout(ui, at("Arsenal/Shelf/Cards")).min.y, bottom}};
    for (const auto& [above, below] : edges) {
      EXPECT_GE(above - below, 0) << above;
      EXPECT_LE(above - below, 240) << above;
    }
    filmedAtItsSize("Arsenal/Preview");

    menu.OnBtn_MenuPlayerProfile_Click();
    Frames(30);
    ui.DrawList().Collect();
    EXPECT_NEAR(InLayout(ui, at("Looks/Content/Title")).max.y, top - 6, 0.5);
    EXPECT_NEAR(InLayout(ui, at("Looks/Content/Choices/Male Cloth 1")).min.y, bottom + 32, 0.5);
    // The shooter takes the height between the choices and the title.
    const UIRectangle shooter = InLayout(ui, at("Looks/Content/Preview"));
    EXPECT_NEAR(shooter.max.y, top - 90, 0.5);
    EXPECT_NEAR(shooter.min.y, bottom + 442, 0.5);
    EXPECT_GT(shooter.min.y, InLayout(ui, at("Looks/Content/Choices/Male")).max.y);
    filmedAtItsSize("Looks/Content/Preview");
  }
}

}  // namespace
}  // namespace brisvane::testing
