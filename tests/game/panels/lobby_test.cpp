#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/convert.h"
#include "engine/render/assets/material.h"
#include "engine/scene/input.h"
#include "engine/scene/loop.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_draw_list.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_sprite.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/config_test_util.h"
#include "game/config/language_util.h"
#include "game/frame/game_data.h"
#include "game/frame/records/game_setting.h"
#include "game/frame/time/time_util.h"
#include "game/front/front_fixture.h"
#include "game/model/interact_data.h"
#include "game/model/offline_data.h"
#include "game/model/player_com_data.h"
#include "game/panels/arsenal/ui_weapon_display.h"
#include "game/panels/home/ui_home_page.h"
#include "game/panels/levels/ui_level_select.h"
#include "game/panels/main/ui_scene_mgr.h"
#include "game/panels/menu/front_chooser.h"
#include "game/panels/menu/ui_main_menu.h"
#include "game/panels/notify/ui_notify.h"
#include "game/panels/player/ui_role_display.h"
#include "game/single/tutorial_info_mgr.h"
#include "game/ui/button_base.h"
#include "game/ui/layout_rect.h"
#include "game/ui/my_wrap_content.h"
#include "game/ui/ui_fixture.h"
#include "game/ui/ui_mgr.h"

namespace brisvane::testing {
namespace {

// The main scene with the lobby chosen, opened on the screen that the mode asks for.
class LobbyTest : public FrontTest {
 protected:
  // The level list counts as visited, so that the home screen stays rather than moving on to it
  // as a run's first visit does.
  void OpenLobby(State::MainUIMode mode) {
    FrontChooser::Choose(FrontEnd::Lobby);
    GameData::Instance().InteractData().SetMainUIMode(mode);
    GameData::Instance().InteractData().SetIsGoEnterOffline(true);
    OpenMenu();
  }
  template <class T>
  T* Shown() {
    for (const Ref<T>& panel : Scenes::FindObjectsOfType<T>())
      if (!panel->isDisabled) return panel.Get();
    return nullptr;
  }
  static int Count(const LogCapture& log, std::string_view text) {
    return static_cast<int>(std::count_if(log.All().begin(), log.All().end(), [&](auto& line) {
      return line.find(text) != std::string::npos;
    }));
  }
};

TEST_F(LobbyTest, EachModeOpensItsScreenInTheLobbyAndTheOlderMenuStaysAway) {
  OpenLobby(State::MainUIMode::Home);
  EXPECT_NE(Shown<UIHomePage>(), nullptr);
  EXPECT_EQ(Shown<UILevelSelect>(), nullptr);
  ASSERT_NE(UIMainMenu::Instance(), nullptr);
  Node* front = nullptr;
  for (Node* root : Scenes::AllRoots())
    if (root->Name() == "Front") front = root;
  ASSERT_NE(front, nullptr);
  EXPECT_FALSE(front->ActiveSelf());

  OpenLobby(State::MainUIMode::Single);
  EXPECT_EQ(Shown<UIHomePage>(), nullptr);
  ASSERT_NE(Shown<UILevelSelect>(), nullptr);
  EXPECT_TRUE(UIMainMenu::Instance()->BtnOffline[1]->ActiveSelf());

  FrontChooser::Choose(FrontEnd::Classic);
  OpenMenu();
  EXPECT_EQ(Shown<UILevelSelect>(), nullptr);
  EXPECT_EQ(UIMainMenu::Instance(), nullptr);
}

TEST_F(LobbyTest, ThePagesCoverTheStageTableAndABoundAgainButtonStartsItsStageOnce) {
  OpenLobby(State::MainUIMode::Single);
  UILevelSelect* levels = Shown<UILevelSelect>();
  ASSERT_NE(levels, nullptr);
  const auto rows =
      static_cast<int>(GameData::Instance().ConfigFileMgr().StageCfg()->Dict().size());
  EXPECT_EQ(levels->tempContent->maxIndex, (rows + 19) / 20);
  EXPECT_EQ(UILevelSelect::PageCount(), (rows + 19) / 20);

  LevelTable& table = *levels->levelTableList[0];
  Node* page = table.GetNode().Parent();
  for (int i = 0; i < 3; ++i) levels->OnScroll(page, 0, 0);
  BtnInfo& first = *table.BtnList()[0];
  ASSERT_EQ(first.index, 1);
  LogCapture log;
  ButtonBase::Get(*first.btnBoxCollider)->OnClickBtn(first.btnBoxCollider.Get());
  EXPECT_EQ(Count(log, "LoadToGameScene"), 1);
  EXPECT_EQ(GameData::Instance().InteractData().MainUIMode(), State::MainUIMode::Single);
  EXPECT_EQ(GameData::Instance().InteractData().CurrentStageId(), 1);
}

TEST_F(LobbyTest, AButtonShowsItsStagesRecord) {
  GameData::Instance().OfflineData().SetSingleLevelItemStarNum(1, 2);
  OpenLobby(State::MainUIMode::Single);
  UILevelSelect* levels = Shown<UILevelSelect>();
  ASSERT_NE(levels, nullptr);
  LevelTable& table = *levels->levelTableList[0];
  levels->OnScroll(table.GetNode().Parent(), 0, 0);
  struct Case {
    int button;
    const char* face;
    bool lock;
    std::vector<std::string> stars;  // empty: hidden
  };
  const Case cases[] = {
      {0, "UI_stage_3", false, {"UI_stageStar", "UI_stageStar", "UI_stageStar_gray"}},
      {1, "UI_stage_2", false, {"UI_stageStar_gray", "UI_stageStar_gray", "UI_stageStar_gray"}},
      {2, "UI_stage_1", true, {}},
  };
  for (const Case& c : cases) {
    BtnInfo& button = *table.BtnList()[c.button];
    EXPECT_EQ(button.btnSprite->SpriteName(), c.face) << c.button;
    EXPECT_EQ(button.lockSprite->GetNode().ActiveSelf(), c.lock) << c.button;
    for (size_t s = 0; s < 3; ++s) {
      EXPECT_EQ(button.starList[s]->GetNode().ActiveSelf(), !c.stars.empty()) << c.button;
      if (!c.stars.empty()) EXPECT_EQ(button.starList[s]->SpriteName(), c.stars[s]) << c.button;
    }
  }
}

TEST_F(LobbyTest, APageAboveThePlayersTierIsDimmedUnderItsLockUntilTheTierIsReached) {
  OpenLobby(State::MainUIMode::Single);
  UILevelSelect* levels = Shown<UILevelSelect>();
  ASSERT_NE(levels, nullptr);
  LevelTier& tier = *levels->LevelTierList[0];
  Node& lock = *tier.GetNode().Child(0);
  tier.SetTier(2, 1);
  EXPECT_TRUE(lock.ActiveSelf());
  EXPECT_EQ(tier.labUnlockTier->Text(),
            Format(LanguageUtil::GetValue("Info_Stage_Unlock_Tier"), 3));
  EXPECT_FLOAT_EQ(tier.m_widParentAlpha->Alpha(), 0.5f);
  tier.SetTier(2, 2);
  EXPECT_FALSE(lock.ActiveSelf());
  EXPECT_EQ(tier.labUnlockTier->Text(), "");  // a recycled header keeps no stale lock text
  EXPECT_FLOAT_EQ(tier.m_widParentAlpha->Alpha(), 1.0f);
}

TEST_F(LobbyTest, OfflineTheDailyBonusWaitsForNothingAndOpensTheGiftTab) {
  ASSERT_EQ(GameData::Instance().PlayerComData().DailyLoginRewardStatus(), nullptr);
  EXPECT_FALSE(UIHomePage::DailyBonusWaiting());
  EXPECT_EQ(UIHomePage::DailyBonusMode(), UIHomePage::FreeBonusMode::FreeGift);
  OpenLobby(State::MainUIMode::Home);
  UIHomePage* home = Shown<UIHomePage>();
  ASSERT_NE(home, nullptr);
  Ref<Node> point =
      home->GetNode().Find("Adapte_S/Anchor_Top/Container/DailyBonusBtn/BtnIcon/RedPoint");
  ASSERT_TRUE(point);
  EXPECT_FALSE(point->GetComponent<UISprite>()->Enabled());
}

// The player's name is what the player typed: a colour code in it is shown as text, never read.
TEST_F(LobbyTest, TheHomePageShowsThePlayersNameWithItsColourCodesAsText) {
  GameData::Instance().PlayerData().BaseItem().m_Name = "[ff0000]Ann[-]";
  OpenLobby(State::MainUIMode::Home);
  UIHomePage* home = Shown<UIHomePage>();
  ASSERT_NE(home, nullptr);
  Ref<Node> name = home->GetNode().Find("Adapte_S/Anchor_Top/Container/PlayerInfo/PlayerName");
  EXPECT_EQ(name->GetComponent<UILabel>()->Layout().lines.at(0), U"[ff0000]Ann[-]");
}

// A player who paid yesterday has the shining name, and its light flows on the real clock.
TEST_F(LobbyTest, APayingPlayersNameShinesWithALightThatFlows) {
  GameData::Instance().PlayerData().BaseItem().m_BillTime =
      TimeUtil::CurrentTimeMills_Server() - 86'400'000;
  OpenLobby(State::MainUIMode::Home);
  UIHomePage* home = Shown<UIHomePage>();
  ASSERT_NE(home, nullptr);
  Ref<UILabel> name = home->GetNode()
                          .Find("Adapte_S/Anchor_Top/Container/PlayerInfo/PlayerName")
                          ->GetComponent<UILabel>();
  const std::shared_ptr<Material> shine = GameData::Instance().InteractData().PayingMat();
  ASSERT_NE(shine, nullptr);
  EXPECT_EQ(name->material, shine);
  const float before = shine->GetFloat("_FlowTime");
  Advance(0.5);
  Frames(1);
  EXPECT_NEAR(shine->GetFloat("_FlowTime") - before, 0.5, 0.01);
}

TEST_F(LobbyTest, TheBarRefusesItsPressedIndexAndLightsTheClickedTabAlone) {
  OpenLobby(State::MainUIMode::Home);
  UIMainMenu& bar = *UIMainMenu::Instance();
  ButtonBase* offline = ButtonBase::Get(*bar.BtnOffline[0]);
  ButtonBase* store = ButtonBase::Get(*bar.BtnStore[0]);
  EXPECT_TRUE(bar.IsBtnClickValid(store));
  EXPECT_TRUE(bar.BtnStore[1]->ActiveSelf());
  EXPECT_TRUE(bar.IsBtnClickValid(offline));
  EXPECT_TRUE(bar.BtnOffline[1]->ActiveSelf());
  EXPECT_FALSE(bar.BtnStore[1]->ActiveSelf());
  bar.curPressedBtnIndex = offline->index;
  EXPECT_FALSE(bar.IsBtnClickValid(offline));
}

// Back on the home page, which no tab stands for, no tab stays lit: by the arsenal's back key, or
// opened over a page of the bar.
TEST_F(LobbyTest, BackOnTheHomePageNoTabIsLit) {
  OpenLobby(State::MainUIMode::Home);
  UIMainMenu& bar = *UIMainMenu::Instance();
  UIMgr& mgr = *UIMgr::Instance();
  struct Way {
    void (UIMainMenu::*click)();
    bool backKey;
  };
  for (const Way& way :
       {Way{&UIMainMenu::OnArsenalBtnClick, true}, Way{&UIMainMenu::OnStoreBtnClick, false},
        Way{&UIMainMenu::OnOfflineBtnClick, false}}) {
    (bar.*way.click)();
    Frames(60);
    ASSERT_FALSE(mgr.IsShowing(UIPanelType::UIHomePage));
    if (way.backKey) {
      Input::QueueKey(Key::Back, true);
      Frames(1);
      Input::QueueKey(Key::Back, false);
    } else {
      mgr.EnablePanel(UIPanelType::UIHomePage, UIPanelMode::Panel);
    }
    Frames(60);
    ASSERT_TRUE(mgr.IsShowing(UIPanelType::UIHomePage));
    for (const auto* tab : {&bar.BtnOffline, &bar.BtnArsenal, &bar.BtnStore})
      EXPECT_FALSE((*tab)[1]->ActiveSelf()) << (*tab)[0]->Name();
  }
}

TEST_F(LobbyTest, TheBackKeyOnTheHomePageAsksToQuitAndASecondPressQuits) {
  OpenLobby(State::MainUIMode::Home);
  auto back = [this] {
    Input::QueueKey(Key::Back, true);
    Frames(1);
    Input::QueueKey(Key::Back, false);
    Frames(1);
  };
  back();
  ASSERT_NE(UINotify::Instance(), nullptr);
  EXPECT_TRUE(UINotify::Instance()->IsShowingExitGame());
  EXPECT_FALSE(Loop::QuitRequested());
  back();
  EXPECT_TRUE(Loop::QuitRequested());
}

// The store is left by the back key for the home page, as the arsenal is; a lesson that stands on
// the store keeps it.
TEST_F(LobbyTest, TheBackKeyOnTheStoreLeadsHomeSaveDuringItsLessons) {
  OpenLobby(State::MainUIMode::Home);
  UIMgr& mgr = *UIMgr::Instance();
  auto back = [this] {
    Input::QueueKey(Key::Back, true);
    Frames(1);
    Input::QueueKey(Key::Back, false);
    Frames(60);
  };
  UIMainMenu::Instance()->OnStoreBtnClick();
  Frames(60);
  ASSERT_TRUE(mgr.IsShowing(UIPanelType::UIStore));
  back();
  EXPECT_FALSE(mgr.IsShowing(UIPanelType::UIStore));
  EXPECT_TRUE(mgr.IsShowing(UIPanelType::UIHomePage));
  EXPECT_TRUE(UINotify::Instance() == nullptr || !UINotify::Instance()->IsShowingExitGame());

  GameSetting::OverrideTUTORIALSTATE(GameSetting::TutorialState::Normal);
  TutorialInfoMgr::CompleteTutorialStep(TutorialStep::tutorial_open_box);
  ASSERT_EQ(TutorialInfoMgr::GetTutorialStep(), TutorialStep::tutorial_buy_specialoffer);
  mgr.EnablePanel(UIPanelType::UIStore, UIPanelMode::Panel);
  Frames(60);
  ASSERT_TRUE(mgr.IsShowing(UIPanelType::UIStore));
  back();
  EXPECT_TRUE(mgr.IsShowing(UIPanelType::UIStore));
}

TEST_F(LobbyTest, TheBackKeyOnTheLevelPagesAsksNothing) {
  OpenLobby(State::MainUIMode::Single);
  Input::QueueKey(Key::Back, true);
  Frames(1);
  Input::QueueKey(Key::Back, false);
  Frames(30);
  EXPECT_TRUE(UINotify::Instance() == nullptr || !UINotify::Instance()->IsShowingExitGame());
  EXPECT_FALSE(Loop::QuitRequested());
}

// The level pages on screens from 9:21 to 3:4: the title holds to the top bar and the offline
// note to the bottom one as at 720 x 1280, and the page with its dots stays midway between them,
// its twenty buttons inside the region its list shows.
TEST_F(LobbyTest, OnATallScreenTheLevelPageStaysMidwayBetweenItsTitleAndTheOfflineNote) {
  OpenLobby(State::MainUIMode::Single);
  UILevelSelect* levels = Shown<UILevelSelect>();
  ASSERT_NE(levels, nullptr);
  Node& panel = levels->GetNode();
  UIRoot& ui = *panel.GetComponentInParent<UIRoot>(true);
  auto inLayout = [&](const Node& node) { return InLayout(ui, node); };
  auto at = [&](const char* path) -> Node& { return *panel.Find(path); };
  std::optional<float> offCentre;  // of the page from the middle of the room, at 720 x 1280
  for (auto [width, height] : {std::pair{720, 1280}, std::pair{720, 1680}, std::pair{960, 1280}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    Input::SetScreenSize(width, height);
    Frames(2);
    ui.DrawList().Collect();
    const float top = ui.LayoutSize().y / 2, bottom = -top;
    const UIRectangle title = inLayout(at("Adapte_S/Title"));
    const UIRectangle note = inLayout(at("Adapte_S/Anchor_Center/Container/Offline/BtnReconnect"));
    EXPECT_NEAR(title.max.y, top - 150, 0.5);
    EXPECT_NEAR(note.min.y, bottom + 156, 0.5);
    // The page: its buttons' top row down to its dots.
    const UIRectangle shown = inLayout(at("Adapte_S/ScrollView"));
    float pageTop = -1e9f, pageFoot = 1e9f;
    for (const Ref<BtnInfo>& button : levels->levelTableList[0]->BtnList()) {
      const UIRectangle face = inLayout(*button->GetNode().Find("Btn"));
      EXPECT_GE(face.min.y, shown.min.y);
      EXPECT_LE(face.max.y, shown.max.y);
      pageTop = std::max(pageTop, face.max.y);
    }
    for (const auto& dot : at("Adapte_S/Points").Children())
      pageFoot = std::min(pageFoot, inLayout(*dot).min.y);
    EXPECT_EQ(levels->levelTableList[0]->BtnList().size(), 20u);
    const float off = (pageTop + pageFoot) / 2 - (title.min.y + note.max.y) / 2;
    if (!offCentre) offCentre = off;
    EXPECT_NEAR(off, *offCentre, 0.5);
  }
}

// Seeded walks through the lobby's pages and the matching dialog, by the bar's three tabs,
// openings by type (as the gallery's `open` and the pages' own buttons ask), and back keys, with
// waits from none to longer than any fade: once the manager is idle, one page shows.
TEST_F(LobbyTest, AnyWalkOfOpeningsAndBackKeysLeavesOnePageShown) {
  constexpr UIPanelType kPages[] = {UIPanelType::UIHomePage, UIPanelType::UILevelSelect,
                                    UIPanelType::UIMatchField, UIPanelType::UIArsenal,
                                    UIPanelType::UIStore};
  OpenLobby(State::MainUIMode::Home);
  UIMgr& mgr = *UIMgr::Instance();
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    std::mt19937 chance(seed);
    std::string walk;
    for (int step = 0; step < 10; ++step) {
      switch (chance() % 8) {
        case 0:
          walk += " LEVELS";
          UIMainMenu::Instance()->OnOfflineClick();
          break;
        case 6:
          walk += " ARSENAL";
          UIMainMenu::Instance()->OnArsenalBtnClick();
          break;
        case 7:
          walk += " STORE";
          UIMainMenu::Instance()->OnStoreBtnClick();
          break;
        case 1:
        case 2: {
          const UIPanelType page = kPages[chance() % std::size(kPages)];
          walk += " open:" + EnumName(page);
          mgr.EnablePanel(page, UIPanelMode::Panel);
          break;
        }
        case 3:
          walk += " matching";
          mgr.EnablePanel(UIPanelType::UIMatching, UIPanelMode::SubPanel_Cache);
          break;
        default:
          walk += " back";
          Input::QueueKey(Key::Back, true);
          Frames(1);
          Input::QueueKey(Key::Back, false);
          break;
      }
      Frames(static_cast<int>(chance() % 50));
    }
    // Until the queue has been idle for two seconds: every fade and every page's pop-out is over.
    for (int frame = 0, idle = 0; frame < 30 * 30 && idle < 60; ++frame) {
      Frames(1);
      idle = mgr.Locked() ? 0 : idle + 1;
    }
    SCOPED_TRACE(fmt::format("seed {}:{}", seed, walk));
    ASSERT_FALSE(mgr.Locked());
    std::vector<std::string> shown;
    for (UIPanelType page : kPages) {
      Node* node = mgr.GetPanelObj(page);
      if (node == nullptr || !node->ActiveInHierarchy()) continue;
      shown.push_back(EnumName(page));
      EXPECT_TRUE(mgr.IsShowing(page)) << shown.back();
    }
    ASSERT_EQ(shown.size(), 1u) << fmt::format("{}", fmt::join(shown, ", "));
  }
}

// The bar closes every screen and then opens its page: the page shows in that frame, while the
// home page and its crates make their exit.
TEST_F(LobbyTest, ABarPageOpensInItsFrameWhileTheHomePageAndItsCratesLeave) {
  OpenLobby(State::MainUIMode::Home);
  UIMgr& mgr = *UIMgr::Instance();
  Frames(60);
  ASSERT_FALSE(mgr.Locked());
  Node* crates = mgr.GetPanelObj(UIPanelType::UICratesPage);
  ASSERT_NE(crates, nullptr);
  ASSERT_TRUE(crates->ActiveInHierarchy());
  for (UIPanelType page : {UIPanelType::UIArsenal, UIPanelType::UIStore}) {
    SCOPED_TRACE(EnumName(page));
    mgr.DisableAllPanels();
    mgr.EnablePanel(page, UIPanelMode::Panel);
    Frames(1);
    Node* shown = mgr.GetPanelObj(page);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->ActiveInHierarchy());
    Frames(60);
    EXPECT_FALSE(crates->ActiveInHierarchy());
    mgr.EnablePanel(UIPanelType::UIHomePage, UIPanelMode::Panel);
    Frames(60);
  }
}

// Tabs tapped one after the other, each before the last page's exit is over: the queue waits out
// every page the bar closed, so that the page reopened last is not hidden by its own earlier exit.
TEST_F(LobbyTest, ATabTappedAgainWhileItsPageLeavesShowsThatPage) {
  OpenLobby(State::MainUIMode::Home);
  UIMgr& mgr = *UIMgr::Instance();
  UIMainMenu& bar = *UIMainMenu::Instance();
  bar.OnArsenalBtnClick();
  Frames(60);
  ASSERT_TRUE(mgr.IsShowing(UIPanelType::UIArsenal));
  bar.OnOfflineBtnClick();
  Frames(2);
  bar.OnArsenalBtnClick();
  Frames(90);
  ASSERT_FALSE(mgr.Locked());
  Node* arsenal = mgr.GetPanelObj(UIPanelType::UIArsenal);
  ASSERT_NE(arsenal, nullptr);
  EXPECT_TRUE(mgr.IsShowing(UIPanelType::UIArsenal));
  EXPECT_TRUE(arsenal->ActiveInHierarchy());
  EXPECT_FALSE(mgr.IsShowing(UIPanelType::UILevelSelect));
}

// A page that replaces another shows in the frame that asks for it, while the one it replaces
// makes its exit; the queue takes nothing else until that exit is over.
TEST_F(LobbyTest, APageOpeningOverAnotherShowsInItsOwnFrameAndTheQueueWaitsForTheExit) {
  OpenLobby(State::MainUIMode::Home);
  UIMgr& mgr = *UIMgr::Instance();
  UIMainMenu::Instance()->OnOfflineClick();
  Frames(60);
  ASSERT_FALSE(mgr.Locked());
  Node* levels = mgr.GetPanelObj(UIPanelType::UILevelSelect);
  ASSERT_NE(levels, nullptr);
  ASSERT_TRUE(levels->ActiveInHierarchy());

  mgr.EnablePanel(UIPanelType::UIHomePage, UIPanelMode::Panel);
  Frames(1);
  Node* home = mgr.GetPanelObj(UIPanelType::UIHomePage);
  ASSERT_NE(home, nullptr);
  EXPECT_TRUE(home->ActiveInHierarchy());
  EXPECT_TRUE(mgr.IsShowing(UIPanelType::UIHomePage));
  EXPECT_FALSE(mgr.IsShowing(UIPanelType::UILevelSelect));
  EXPECT_TRUE(levels->ActiveInHierarchy()) << "the level pages pop out rather than vanish";
  EXPECT_TRUE(mgr.Locked());

  int frames = 1;
  for (; mgr.Locked() && frames < 120; ++frames) Frames(1);
  EXPECT_GT(frames, 10) << "the queue waits out the level pages' exit";
  EXPECT_FALSE(mgr.Locked());
  EXPECT_FALSE(levels->ActiveInHierarchy());
  EXPECT_TRUE(home->ActiveInHierarchy());
}

using SceneMgrTest = UITest;

TEST_F(SceneMgrTest, ADisplayWithoutItsComponentIsLoadedOnceAndToldOnce) {
  UISceneMgr* holder = NewNode("Holder")->AddComponent<UISceneMgr>();
  EXPECT_EQ(UISceneMgr::Instance(), holder);
  // The weapon showcases are loaded with the holder, at its origin.
  ASSERT_EQ(holder->GetNode().ChildCount(), 1);
  EXPECT_NE(holder->m_uiWeaponDisplay(), nullptr);
  EXPECT_EQ(holder->GetNode().Child(0)->LocalPosition(), glm::vec3(0));
  LogCapture log;
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(holder->Display<UIPanel>(UISceneMgr::UISceneType::UICrateDisplay), nullptr);
  EXPECT_EQ(holder->GetNode().ChildCount(), 2);
  EXPECT_EQ(holder->GetNode().Child(1)->LocalPosition(), glm::vec3(0, -100, 0));
  EXPECT_EQ(log.Errors().size(), 1u);
  // The role showcase is loaded once, 300 below the holder, and found by its component.
  UIRoleDisplay* roles = holder->m_uiRoleDisplay();
  ASSERT_NE(roles, nullptr);
  EXPECT_EQ(holder->m_uiRoleDisplay(), roles);
  EXPECT_EQ(holder->GetNode().ChildCount(), 3);
  EXPECT_EQ(roles->GetNode().LocalPosition(), glm::vec3(0, -300, 0));
}

}  // namespace
}  // namespace brisvane::testing
