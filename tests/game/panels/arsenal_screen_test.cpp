// The lobby's arsenal: its 3D view bound to the arsenal's stage 0.6 s into the opening, the lists'
// closing cascade, the names that the lessons wait for in its screens, and the one control that
// each step of the equip lesson lifts above the screens' masks.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_model_view.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/ui_widget.h"
#include "game/cards/weapon/weapon_display_single.h"
#include "game/cards/weapon/weapon_info.h"
#include "game/frame/game_data.h"
#include "game/frame/records/game_setting.h"
#include "game/frame/records/setting_data.h"
#include "game/front/front_fixture.h"
#include "game/model/interact_data.h"
#include "game/panels/arsenal/ui_arsenal.h"
#include "game/panels/arsenal/ui_weapon_display.h"
#include "game/panels/arsenal/ui_weapon_popover.h"
#include "game/panels/main/ui_scene_mgr.h"
#include "game/panels/menu/front_chooser.h"
#include "game/single/tutorial_info_mgr.h"
#include "game/ui/bubble_cell_base.h"
#include "game/ui/bubble_mgr.h"
#include "game/ui/layout_rect.h"
#include "game/ui/ui_mgr.h"

namespace brisvane::testing {
namespace {

class ArsenalScreenTest : public FrontTest {
 protected:
  void OpenLobby() {
    FrontChooser::Choose(FrontEnd::Lobby);
    OpenMenu();
  }
  UIArsenal* Arsenal() {
    Node* node = UIMgr::Instance()->GetPanelObj(UIPanelType::UIArsenal);
    return node != nullptr ? node->GetComponent<UIArsenal>().Get() : nullptr;
  }
  static UIArsenalProperties& Properties(UIArsenal& arsenal) {
    return *arsenal.panelBase_Items[0]->GetComponent<UIArsenalProperties>();
  }
  // The tutorial open at the equip lesson, the stages before it done.
  static void AtEquipLesson() {
    GameSetting::OverrideTUTORIALSTATE(GameSetting::TutorialState::Normal);
    SettingData& s = GameData::Instance().SettingData();
    for (bool* done : {&s.complete_tutorial_shoot, &s.complete_tutorial_match,
                       &s.complete_tutorial_open_box, &s.complete_tutorial_buy_specialoffer})
      *done = true;
    TutorialInfoMgr::InitTutorialInfoData();
    ASSERT_EQ(TutorialInfoMgr::GetTutorialStep(), TutorialStep::tutorial_equip_upgrade);
  }
  static void AtStep(TutorialEquipUpgradeStep step) {
    TutorialInfoMgr::SetTutorialEquipUpgradeStep(step);
    UIMgr::Instance()->UpdateUITutorial();
  }
  // Whether the control draws and takes touches above the mask that covers its screen.
  static bool Above(const Node& control, const Node& mask) {
    return mask.ActiveInHierarchy() &&
           control.GetComponent<UIWidget>()->Depth() > mask.GetComponent<UIWidget>()->Depth();
  }
};

TEST_F(ArsenalScreenTest, TheViewFilmsTheArsenalsStageFromSixTenthsOfASecondIntoTheOpening) {
  OpenLobby();
  WeaponDisplaySingle* stage = UISceneMgr::Instance()->m_uiWeaponDisplay()->FindArsenal();
  ASSERT_NE(stage, nullptr);
  UIMgr::Instance()->EnablePanel(UIPanelType::UIArsenal, UIPanelMode::Panel);
  int made = -1, bound = -1;
  for (int frame = 0; frame < 60 && bound < 0; ++frame) {
    Frames(1);
    UIArsenal* arsenal = Arsenal();
    if (arsenal == nullptr) continue;
    if (made < 0) made = frame;
    UIModelView& view = *Properties(*arsenal).targetTexture;
    if (view.GetNode().ActiveInHierarchy()) {
      bound = frame;
      EXPECT_EQ(view.ViewCamera(), stage->CamWeapon());
      EXPECT_EQ(view.Mount(), stage->weaponParent.Get());
      EXPECT_EQ(view.GetNode().LocalScale(), glm::vec3(1));
    } else {
      EXPECT_NE(view.ViewCamera(), stage->CamWeapon()) << "bound at frame " << frame;
    }
  }
  ASSERT_GE(made, 0);
  ASSERT_GE(bound, 0);
  // The opening starts in the frame that makes the screen, or the next.
  EXPECT_NEAR((bound - made) * kFrame, 0.6, 2.5 * kFrame);
}

// Closing, each list's cards that are on the screen pop out from the last to the first, 0.02 s
// apart, and its title and the cards off the screen go last, together; so a list scrolled out
// of sight closes at once.
TEST_F(ArsenalScreenTest, AListClosesItsVisibleCardsLastFirstAndTheRestWithItsTitle) {
  OpenLobby();
  UIMgr::Instance()->EnablePanel(UIPanelType::UIArsenal, UIPanelMode::Panel);
  Frames(4 * 30);  // every list filled
  UIArsenal* arsenal = Arsenal();
  ASSERT_NE(arsenal, nullptr);
  // The equipped row springs up so that the list below it shows whole.
  arsenal->ExhibitSort(Item::ItemType::Gun, false);
  Frames(2 * 30);
  const UIRoot& ui = *UIRoot::List().front();
  const float half = 640.0f * static_cast<float>(Input::ScreenHeight()) * 720.0f /
                     (static_cast<float>(Input::ScreenWidth()) * 1280.0f);
  int visibleLists = 0, hiddenLists = 0;
  for (size_t i = 2; i < arsenal->panelBase_Items.size(); ++i) {
    auto* list = dynamic_cast<UIArsenalExhibit*>(arsenal->panelBase_Items[i].Get());
    ASSERT_NE(list, nullptr);
    const float cascade = list->FadeOut(false);
    std::vector<std::pair<std::string, float>> delays;
    for (const Ref<BubbleCell>& cell : list->bubbleMgr->bubbleList)
      delays.emplace_back(cell->GetNode().Name(), cell->delayTime);
    std::sort(delays.begin(), delays.end());
    int shown = 0;
    for (const auto& [name, delay] : delays) {
      if (name == "Title Anchor") {
        EXPECT_EQ(delay, 0);
        continue;
      }
      const UIRectangle box = InLayout(ui, *list->GetNode().Find("Table/" + name)->Children()[0]);
      const bool onScreen = box.max.y > -half && box.min.y < half;
      if (onScreen) ++shown;
      EXPECT_FLOAT_EQ(delay, onScreen ? 0.02f * static_cast<float>(shown) : 0.0f) << name;
    }
    EXPECT_FLOAT_EQ(cascade, 0.02f * static_cast<float>(shown));
    (shown > 0 ? visibleLists : hiddenLists) += 1;
  }
  EXPECT_GT(visibleLists, 0);
  EXPECT_GT(hiddenLists, 0);
}

// The lessons wait for a click on objects of these names, so the screens keep them.
TEST_F(ArsenalScreenTest, TheScreensKeepTheNamesTheLessonsWaitFor) {
  struct Case {
    const char* screen;
    const char* name;
    bool whole;  // the whole name, or a part of it
  } cases[] = {
      {"UIPanel/UIArsenal", "Tab 2", false},
      {"UIPanel/UIArsenal", "CardWeaponEquiped", false},
      {"UIPanel/UIArsenal", "CardWeaponArenal", true},
      {"UIPanel/UIWeaponPopover2", "SelectBtn", true},
      {"UIPanel/UIWeaponPopover2", "UpgradeBtn", true},
      {"UIPanel/CardStoreSpecialOfferBuy", "BtnBuy", true},
      {"UIPanel/CardStoreSpecialOffer", "BtnPurchase", true},
  };
  OpenLobby();
  for (const Case& c : cases) {
    Ref<Node> screen = Scenes::Instantiate(c.screen);
    ASSERT_TRUE(screen) << c.screen;
    int found = 0;
    std::function<void(const Node&)> walk = [&](const Node& node) {
      const std::string& name = node.Name();
      if (c.whole ? name == c.name : name.find(c.name) != std::string::npos) ++found;
      for (const auto& child : node.Children()) walk(*child);
    };
    walk(*screen);
    EXPECT_GT(found, 0) << c.screen << " has no " << c.name;
    Destroy(screen.Get());
  }
}

TEST_F(ArsenalScreenTest, EachStepOfTheEquipLessonLiftsItsOneControlAboveTheArsenalsMask) {
  using S = TutorialEquipUpgradeStep;
  OpenLobby();
  AtEquipLesson();
  UIMgr::Instance()->EnablePanel(UIPanelType::UIArsenal, UIPanelMode::Panel);
  Frames(90);
  UIArsenal* arsenal = Arsenal();
  ASSERT_NE(arsenal, nullptr);
  Node& equipped = arsenal->panelBase_Items[1]->GetNode();
  Node& mask = *equipped.Find("TutorialMask");
  Node& tab = *equipped.Find("Equipped Tab/Tab 2");
  Node& card = *equipped.Find("Grid/Cell 0/CardWeaponEquiped");
  struct Case {
    S step;
    bool tabAbove, cardAbove;
  } cases[] = {{S::go_arsenal, false, false},
               {S::go_equippedTab, true, false},
               {S::go_selected_card, false, true},
               {S::go_weapon_window, false, false},
               {S::go_equippedTab, true, false}};
  for (const Case& c : cases) {
    AtStep(c.step);
    EXPECT_TRUE(mask.ActiveInHierarchy()) << EnumName(c.step);
    EXPECT_EQ(Above(tab, mask), c.tabAbove) << EnumName(c.step);
    EXPECT_EQ(Above(card, mask), c.cardAbove) << EnumName(c.step);
  }
  // Once the sight is equipped the stage is over: the arsenal's masks go.
  AtStep(S::equip);
  TutorialInfoMgr::CompleteTutorialEquipUpgradeStep(S::equip);
  UIMgr::Instance()->UpdateUITutorial();
  EXPECT_FALSE(mask.ActiveInHierarchy());
  EXPECT_FALSE(Above(tab, mask));
}

TEST_F(ArsenalScreenTest, TheWeaponDialogLiftsSelectThenUpgradeAndKeepsItsBackKeyAtUpgrade) {
  using S = TutorialEquipUpgradeStep;
  OpenLobby();
  AtEquipLesson();
  UIWeaponPopover2::ARSENAL_MODE = UIWeaponPopover2::ArsenalMode::Accessory;
  UIMgr& mgr = *UIMgr::Instance();
  AtStep(S::go_weapon_window);
  mgr.EnablePanel(UIPanelType::UIWeaponPopover2, UIPanelMode::SubPanel_Cache);
  Frames(60);
  Node& dialog = *mgr.GetPanelObj(UIPanelType::UIWeaponPopover2);
  Node& mask = *dialog.Find("Adapte_F/TutorialMask");
  Node& select =
      *dialog.Find("Adapte_S/Container/Cell 2/CardWeaponPopover/Select/SelectBtn/BtnIcon");
  Node& upgrade = *dialog.Find("Adapte_S/Container/Cell 2/CardWeaponPopover/Upgrade/UpgradeBtn");
  EXPECT_FALSE(mask.ActiveInHierarchy());
  AtStep(S::equip);
  EXPECT_TRUE(Above(select, mask));
  EXPECT_FALSE(Above(upgrade, mask));
  // Equipping ends the stage; the upgrade step still holds the dialog.
  TutorialInfoMgr::CompleteTutorialEquipUpgradeStep(S::equip);
  mgr.UpdateUITutorial();
  ASSERT_EQ(TutorialInfoMgr::GetTutorialEquipUpgradeStep(), S::upgrade);
  EXPECT_FALSE(Above(select, mask));
  EXPECT_TRUE(Above(upgrade, mask));
  Input::QueueKey(Key::Back, true);
  Frames(1);
  Input::QueueKey(Key::Back, false);
  Frames(30);
  EXPECT_TRUE(mgr.IsShowing(UIPanelType::UIWeaponPopover2));
  TutorialInfoMgr::CompleteTutorialEquipUpgradeStep(S::upgrade);
  mgr.UpdateUITutorial();
  EXPECT_FALSE(mask.ActiveInHierarchy());
}

// The pop-over's statistics widget is made after the pop-over's own showing: its first showing
// still draws the bars, in the modes whose later refreshes leave them alone too.
TEST_F(ArsenalScreenTest, TheWeaponPopoversFirstShowingDrawsTheLoadoutsBars) {
  OpenLobby();
  GameData::Instance().InteractData().SetM_ConItem_CommonView(ComItem(2, 4010, 5));
  UIWeaponPopover1::SetPopoverMode(UIWeaponPopover1::PopoverMode::CommonView);
  UIMgr::Instance()->EnablePanel(UIPanelType::UIWeaponPopover1, UIPanelMode::SubPanel_Cache);
  Frames(60);
  Node* dialog = UIMgr::Instance()->GetPanelObj(UIPanelType::UIWeaponPopover1);
  ASSERT_NE(dialog, nullptr);
  const WeaponInfo& stats = *dialog->GetComponent<UIWeaponPopover1>()->weaponInfo;
  ASSERT_FALSE(stats.m_tInfos.empty());
  // The range is the equipped rifle's, whatever the shown sight.
  EXPECT_NE(stats.m_tInfos[0]->Num->Text(), "0");
  EXPECT_NE(stats.m_tInfos[0]->Num->Text(), "");
}

}  // namespace
}  // namespace brisvane::testing
