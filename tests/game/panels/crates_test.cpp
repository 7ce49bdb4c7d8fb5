#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_widget.h"
#include "game/cards/card_fixture.h"
#include "game/cards/crates/card_crate.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/rows/reward_rows.h"
#include "game/frame/base/var.h"
#include "game/frame/game_data.h"
#include "game/frame/records/game_setting.h"
#include "game/frame/time/time_util.h"
#include "game/model/interact_data.h"
#include "game/model/managers/box_mgr.h"
#include "game/model/player_com_data.h"
#include "game/model/player_data.h"
#include "game/model/records/progress_records.h"
#include "game/net/messages/net_mgr.h"
#include "game/net/net_data.h"
#include "game/net/tavrin_net_work.h"
#include "game/panels/crates/ui_crate_info.h"
#include "game/panels/crates/ui_crates_page.h"
#include "game/panels/home/ui_home_page.h"
#include "game/panels/levels/ui_level_select.h"
#include "game/panels/menu/front_chooser.h"
#include "game/panels/menu/ui_main_menu.h"
#include "game/panels/store/ui_currency_not_enough.h"
#include "game/single/tutorial_info_mgr.h"
#include "game/ui/bubble_cell_base.h"
#include "game/ui/ui_mgr.h"
#include "game/wire/player_data.wire.h"
#include "game/wire/rewards.wire.h"

namespace brisvane::testing {
namespace {

// The crate requests the cards and the dialog make, counted.
class CrateRequests : public NetMgr {
 public:
  void SendGetCycleTimeRewardStatusRequest() override { ++freeStatus; }
  void SendGetCycleTimeRewardRequest() override { ++freeClaim; }
  void SendGetAccWinRewardStatusRequest() override { ++winnerStatus; }
  void SendGetAccWinRewardRequest() override { ++winnerClaim; }
  void SendHandleTimeBoxRequest(int32_t, int32_t itemId, int32_t, int32_t openType,
                                int32_t localId) override {
    timeBox.push_back({itemId, openType, localId});
  }
  int freeStatus = 0, freeClaim = 0, winnerStatus = 0, winnerClaim = 0;
  std::vector<std::vector<int32_t>> timeBox;
};

class CratesTest : public CardFixture {
 protected:
  void SetUp() override {
    auto recorder = std::make_unique<CrateRequests>();
    requests = recorder.get();
    ASSERT_TRUE(TavrinNetWork::SetNetMgr(std::move(recorder)));
    CardFixture::SetUp();
  }
  static int64_t NowMs() { return TimeUtil::CurrentTimeMills_Server(); }
  // The main scene with the lobby on its home screen, up to the frame its crates show.
  UIMgr& OpenLobbyHome() {
    FrontChooser::Choose(FrontEnd::Lobby);
    GameData::Instance().InteractData().SetMainUIMode(State::MainUIMode::Home);
    Scenes::Load("MainUI");
    for (int frame = 0; frame < 150; ++frame) {
      Frames(1);
      if (UIMgr::Instance() != nullptr && UIMgr::Instance()->IsShowing(UIPanelType::UICratesPage))
        break;
    }
    return *UIMgr::Instance();
  }
  static NetData& Net() { return GameData::Instance().NetData(); }
  // One timed crate in slot 0: its crate row, state and the unlock's start.
  static void SetSlot(int32_t crateId, State::BoxTimeState state, int64_t openTime) {
    auto box = wire::CCTimeBoxItem::CreateBuilder()
                   .SetType(100)
                   .SetId(crateId)
                   .SetState(static_cast<int32_t>(state))
                   .SetOt(openTime)
                   .SetLocId(0)
                   .Build();
    auto assets = wire::CCAssetData::CreateBuilder().AddTimeBoxes(box).Build();
    Net().UpdateAssertData(&assets);
  }
  static void SetFree(int32_t owned, int64_t refreshMs) {
    auto status = wire::CCCycleTimeRewardStatus::CreateBuilder()
                      .SetOwnCnt(owned)
                      .SetRefreshTime(refreshMs)
                      .Build();
    Net().UpdateCycleTimeRewardStatus(&status);
  }
  static void SetWinner(bool active, int32_t progress, int64_t refreshMs) {
    auto status = wire::CCAccWinStatus::CreateBuilder()
                      .SetActive(active)
                      .SetProgress(progress)
                      .SetRefreshTime(refreshMs)
                      .Build();
    Net().UpdateAccWinStatus(&status);
  }
  static int64_t Duration(int32_t crateId) {
    return (*GameData::Instance().ConfigFileMgr().BoxCfg())[crateId]->m_OpenTime;
  }

  CrateRequests* requests = nullptr;
};

// The free supply counts down to the next crate and, once it is due, asks for the new status
// once, however many frames pass before the answer.
TEST_F(CratesTest, TheFreeSupplyCountsDownAndIsReadyWithOneRequest) {
  Mgr::CrateOpenMgr::Instance();  // the manager that asks for the fresh status
  SetFree(0, NowMs() + (3600 + 120 + 5) * 1000);
  auto& card = Card<CardCrateFree>("CardCrateFree");
  card.SetCrateState();
  Frames(1);
  EXPECT_EQ(card.SupplyState(), CardCrate::FreeSupplyState::Waitting);
  EXPECT_EQ(Text(card.GetNode(), "Container/Status/RemainTime/Time"), "01:02:05");
  Advance(3600 + 120 + 5 - 1);
  Frames(1);
  EXPECT_EQ(Text(card.GetNode(), "Container/Status/RemainTime/Time"), "00:00:01");
  Advance(1);
  Frames(1);
  EXPECT_EQ(Text(card.GetNode(), "Container/Status/RemainTime/Time"), "00:00:01")
      << "no 00:00:00 is shown";
  Advance(1);
  Frames(30);
  EXPECT_EQ(card.SupplyState(), CardCrate::FreeSupplyState::CanOpen);
  EXPECT_TRUE(Shown(card.GetNode(), "Container/Status/Open"));
  EXPECT_EQ(requests->freeStatus, 1);

  // One crate held past its refresh asks again each frame; the manager keeps it to one request.
  SetFree(1, NowMs() - 5000);
  card.SetCrateState();
  Frames(30);
  EXPECT_EQ(requests->freeStatus, 1);
}

// The winner crate's countdown rests at 0 past its refresh, and without a target to count toward
// the card shows its waiting look rather than dividing by nothing.
TEST_F(CratesTest, TheWinnerCountdownNeverGoesBelowZeroAndNoTargetMeansWaiting) {
  SetWinner(false, 0, NowMs() + 2000);
  auto& card = Card<CardCrateWinner>("CardCrateWinner");
  card.SetCrateState();
  Frames(1);
  EXPECT_EQ(card.WinState(), CardCrate::AccWinState::RefreshWaitting);
  EXPECT_EQ(Text(card.GetNode(), "Container/TimeLabel/Time"), "00:00:02");
  Advance(10);
  Frames(2);
  EXPECT_EQ(Text(card.GetNode(), "Container/TimeLabel/Time"), "00:00:00");

  SetWinner(true, 12, 0);
  card.SetCrateState();
  EXPECT_EQ(card.WinState(), CardCrate::AccWinState::CanOpen);
  EXPECT_EQ(Text(card.GetNode(), "Container/BackGround/WinCounts"), "10/10");
  card.OnCardClick();
  EXPECT_EQ(requests->winnerClaim, 1);

  const int32_t tier = UserItem::ArenaStateItem::arenaTier;
  UserItem::ArenaStateItem::arenaTier = 99;  // a tier the table has no target for
  card.SetCrateState();
  EXPECT_EQ(card.WinState(), CardCrate::AccWinState::Loading);
  EXPECT_EQ(Text(card.GetNode(), "Container/TimeLabel/Time"), "--:--:--");
  UserItem::ArenaStateItem::arenaTier = tier;
}

// An unlocking slot counts whole seconds and, under a second, keeps what it showed until the
// crate turns ready.
TEST_F(CratesTest, ASlotUnderASecondKeepsItsTextUntilTheCrateIsReady) {
  SetSlot(1001, State::BoxTimeState::Box_Opening, NowMs() - Duration(1001) + 1500);
  auto& card = Card<CardCrateVs>("CardCrateVs");
  card.SetCrateState(0);
  Frames(1);
  EXPECT_EQ(card.BoxState(), State::BoxTimeState::Box_Opening);
  EXPECT_EQ(Text(card.GetNode(), "Container/OpenImm/TimeRemain/TimeLabel"), "00:00:01");
  Advance(0.8);
  Frames(1);
  EXPECT_EQ(Text(card.GetNode(), "Container/OpenImm/TimeRemain/TimeLabel"), "00:00:01");
  EXPECT_TRUE(Shown(card.GetNode(), "Container/OpenImm"));
  Advance(1);
  Frames(1);
  EXPECT_EQ(card.BoxState(), State::BoxTimeState::Box_CanOpen);
  EXPECT_TRUE(Shown(card.GetNode(), "Container/OpenNow"));
  card.OnCrateBtnClick();
  ASSERT_EQ(requests->timeBox.size(), 1u);
  EXPECT_EQ(requests->timeBox[0], (std::vector<int32_t>{1001, 1, 0}));
}

// A crate the tables do not know is an empty slot, not a crash on its missing row.
TEST_F(CratesTest, ACrateWithNoRowIsAnEmptySlot) {
  SetSlot(424242, State::BoxTimeState::Box_UnOpen, 0);
  auto& card = Card<CardCrateVs>("CardCrateVs");
  card.SetCrateState(0);
  EXPECT_EQ(card.BoxState(), State::BoxTimeState::Box_None);
  EXPECT_EQ(Sprite(card.GetNode(), "Container"), "UI_crateSlot");
  EXPECT_FALSE(Shown(card.GetNode(), "Container/NameFloor"));
}

// A new crate flies in after 0.8 s; with no page to start from it rises from below its own slot.
TEST_F(CratesTest, WithNoPageANewCrateFliesInFromItsOwnSlot) {
  SetSlot(1002, State::BoxTimeState::Box_UnOpen, 0);
  Mgr::BoxMgr::Instance().UpdateVsBoxNew(0, 0,
                                         static_cast<int32_t>(State::BoxTimeState::Box_UnOpen));
  ASSERT_TRUE(Mgr::BoxMgr::Instance().GetVsBoxNew(0));
  auto& card = Card<CardCrateVs>("CardCrateVs");
  card.SetCrateState(0);
  EXPECT_EQ(card.BoxState(), State::BoxTimeState::Box_None);
  EXPECT_TRUE(card.IsBoxFlying());
  Frames(27);
  Ref<BubbleCellPosition> fly =
      card.GetNode().Find("Container/BoxFly")->GetComponent<BubbleCellPosition>();
  EXPECT_FLOAT_EQ(fly->from.x, 0);
  EXPECT_FLOAT_EQ(fly->from.y, -CardCrateVs::kFlyDrop);
  Frames(30);
  EXPECT_FALSE(card.IsBoxFlying());
  EXPECT_EQ(card.BoxState(), State::BoxTimeState::Box_UnOpen);
}

// Tuning texts are upper-cased and matched by prefix; a value that is no number changes nothing.
TEST_F(CratesTest, TuningTakesNumbersAndIgnoresTheRest) {
  struct Case {
    const char* text;
    int32_t fov;
    float speed;
    int32_t slide;
  };
  const int32_t fov = Var::EXPAND_SIGHT_FOV_BUFF;
  const float speed = Var::FOV_SCALE_SPEED_FACTOR;
  const int32_t slide = Var::SLIDE_SCREEN_SPEED_FACTOR;
  for (const Case& c : {Case{"c_12", 12, speed, slide}, Case{"C_twelve", fov, speed, slide},
                        Case{"C12", fov, speed, slide}, Case{"s_0.75", fov, 0.75f, slide},
                        Case{"V_", fov, speed, slide}, Case{"v_3", fov, speed, 3},
                        Case{"A_7", fov, speed, slide}, Case{"X_5", fov, speed, slide}}) {
    SCOPED_TRACE(c.text);
    Var::EXPAND_SIGHT_FOV_BUFF = fov;
    Var::FOV_SCALE_SPEED_FACTOR = speed;
    Var::SLIDE_SCREEN_SPEED_FACTOR = slide;
    UICratesPage::ApplyTuning(c.text);
    EXPECT_EQ(Var::EXPAND_SIGHT_FOV_BUFF, c.fov);
    EXPECT_FLOAT_EQ(Var::FOV_SCALE_SPEED_FACTOR, c.speed);
    EXPECT_EQ(Var::SLIDE_SCREEN_SPEED_FACTOR, c.slide);
  }
}

// The dialog's faults: an unranked player has no band and sees no crate; without the player's
// video record the video button hides; the lesson's crate is a copy and the table keeps its row.
TEST_F(CratesTest, TheCrateDialogShowsNoCrateUnrankedHidesTheVideoAndKeepsTheTable) {
  GameData::Instance().PlayerComData().LocelLeaderboardState().m_SelfWorldRank = -1;
  UICrateInfo::SetBoxInfoMode(UICrateInfo::BoxInfoMode::Rank);
  auto& dialog = Card<UICrateInfo>("UICrateInfo");
  dialog.UpdateVal();
  EXPECT_EQ(dialog.Shown(), nullptr);
  EXPECT_FALSE(Shown(dialog.GetNode(), "Adapte_S/Container/BoxInfoTitle"));

  SetSlot(1005, State::BoxTimeState::Box_Opening, NowMs() - Duration(1005) / 2);
  GameData::Instance().InteractData().SetCurrentBoxTimeLocalId(0);
  GameData::Instance().PlayerData().BaseItem().m_InitClientVersion = "nil";  // the lesson runs
  UICrateInfo::SetBoxInfoMode(UICrateInfo::BoxInfoMode::BoxTime);
  dialog.UpdateVal();
  ASSERT_NE(dialog.Shown(), nullptr);
  EXPECT_TRUE(Shown(dialog.GetNode(), "Adapte_S/Container/BoxInfoBtn/Buttons/BtnOpenUseMoney"));
  EXPECT_TRUE(Shown(dialog.GetNode(), "Adapte_S/Container/BoxInfoBtn/RemainTime"));
  EXPECT_FALSE(Shown(dialog.GetNode(), "Adapte_S/Container/BoxInfoBtn/Buttons/BtnAdFree"));
  EXPECT_EQ(dialog.Shown()->m_CoinNumItem.m_Num, 8000);
  const BoxCfgItem& table = *(*GameData::Instance().ConfigFileMgr().BoxCfg())[1005];
  EXPECT_NE(table.m_CoinNumItem.m_Num, 8000);
  EXPECT_EQ(table.CardKindList.size(), 2u);
}

// In the crate lesson the dialog lifts the one button of the step above its mask, and puts the
// one before back.
TEST_F(CratesTest, TheCrateDialogLiftsTheButtonOfTheCrateLessonsStepAlone) {
  GameSetting::OverrideTUTORIALSTATE(GameSetting::TutorialState::Normal);
  TutorialInfoMgr::CompleteTutorialStep(TutorialStep::tutorial_match);
  ASSERT_EQ(TutorialInfoMgr::GetTutorialStep(), TutorialStep::tutorial_open_box);
  SetSlot(1005, State::BoxTimeState::Box_UnOpen, 0);
  GameData::Instance().InteractData().SetCurrentBoxTimeLocalId(0);
  UICrateInfo::SetBoxInfoMode(UICrateInfo::BoxInfoMode::BoxTime);
  auto& dialog = Card<UICrateInfo>("UICrateInfo");
  dialog.UpdateVal();
  Node& root = dialog.GetNode();
  const int cover = root.Find("Adapte_F/TutorialMask")->GetComponent<UIWidget>()->Depth();
  auto depth = [&](const char* button) {
    return root.Find(std::string("Adapte_S/Container/BoxInfoBtn/Buttons/") + button)
        ->GetComponentInChildren<UIWidget>(true)
        ->Depth();
  };
  TutorialInfoMgr::SetTutorialCrateStep(TutorialCrateStep::unlock);
  dialog.UpdateTutorial();
  EXPECT_GT(depth("BtnUnlock"), cover);
  EXPECT_LT(depth("BtnOpenUseMoney"), cover);
  TutorialInfoMgr::SetTutorialCrateStep(TutorialCrateStep::immOpen);
  dialog.UpdateTutorial();
  EXPECT_LT(depth("BtnUnlock"), cover);
  EXPECT_GT(depth("BtnOpenUseMoney"), cover);
}

// Opening at once pays the price of the minutes left: short of it, the shortage dialog is told
// why; with it, the open request goes out.
TEST_F(CratesTest, OpeningNowShortOfGemsAsksForGemsAndWithThemSendsTheRequest) {
  SetSlot(1001, State::BoxTimeState::Box_Opening, NowMs() - Duration(1001) / 2);
  GameData::Instance().InteractData().SetCurrentBoxTimeLocalId(0);
  UICrateInfo::SetBoxInfoMode(UICrateInfo::BoxInfoMode::BoxTime);
  auto& dialog = Card<UICrateInfo>("UICrateInfo");
  dialog.UpdateVal();
  SetBalances(0, 0);
  dialog.OnOpenUseMoneyClick();
  EXPECT_EQ(UICurrencyNotEnough::CONSUME_RESULT, State::ConsumeResult::ShortageDiamond);
  EXPECT_EQ(UICurrencyNotEnough::PurchaseDiamond_PayReasone,
            State::PayReasone::pay_reason_open_chest);
  EXPECT_TRUE(requests->timeBox.empty());
  SetBalances(0, 9);  // half of 18 gems
  dialog.OnOpenUseMoneyClick();
  ASSERT_EQ(requests->timeBox.size(), 1u);
  EXPECT_EQ(requests->timeBox[0], (std::vector<int32_t>{1001, 2, 0}));
}

// Offline, the run's first home visit moves on to the level list 0.8 s after the crates show; a
// later visit stays on the home screen.
TEST_F(CratesTest, TheFirstHomeVisitMovesOnToTheLevelListAndLaterOnesStay) {
  UIMgr& mgr = OpenLobbyHome();
  EXPECT_TRUE(mgr.IsShowing(UIPanelType::UIHomePage));
  EXPECT_TRUE(mgr.IsShowing(UIPanelType::UICratesPage));
  Node* mask = mgr.GetPanelObj(UIPanelType::UICratesPage)->Find("Adapte_F/OfflineMask").Get();
  EXPECT_TRUE(mask->ActiveSelf());
  EXPECT_FALSE(GameData::Instance().InteractData().IsGoEnterOffline());
  EXPECT_NE(UIMainMenu::Instance(), nullptr);
  for (int frame = 0; frame < 90 && !mgr.IsShowing(UIPanelType::UILevelSelect); ++frame) Frames(1);
  EXPECT_TRUE(mgr.IsShowing(UIPanelType::UILevelSelect));
  EXPECT_FALSE(mgr.IsShowing(UIPanelType::UICratesPage));
  Frames(60);
  mgr.EnablePanel(UIPanelType::UIHomePage, UIPanelMode::Panel);
  Frames(90);
  EXPECT_TRUE(mgr.IsShowing(UIPanelType::UIHomePage));
  EXPECT_TRUE(mgr.IsShowing(UIPanelType::UICratesPage));
  EXPECT_FALSE(mgr.IsShowing(UIPanelType::UILevelSelect));
}

// While the menu lessons of the tutorial run, the first home visit stays on the lobby's pages, and
// moves on to the level list once they are over.
TEST_F(CratesTest, TheLevelListWaitsForTheMenuLessons) {
  GameSetting::OverrideTUTORIALSTATE(GameSetting::TutorialState::Normal);
  TutorialInfoMgr::CompleteTutorialStep(TutorialStep::tutorial_buy_specialoffer);
  ASSERT_EQ(TutorialInfoMgr::GetTutorialStep(), TutorialStep::tutorial_equip_upgrade);
  UIMgr& mgr = OpenLobbyHome();
  ASSERT_TRUE(mgr.IsShowing(UIPanelType::UICratesPage));
  Frames(90);
  EXPECT_FALSE(mgr.IsShowing(UIPanelType::UILevelSelect));
  EXPECT_TRUE(mgr.IsShowing(UIPanelType::UICratesPage));
  TutorialInfoMgr::CompleteTutorialStep(TutorialStep::tutorial_alter_name);
  for (int frame = 0; frame < 90 && !mgr.IsShowing(UIPanelType::UILevelSelect); ++frame) Frames(1);
  EXPECT_TRUE(mgr.IsShowing(UIPanelType::UILevelSelect));
}

// The prize crate's slot takes touches in the crate lesson alone: the lessons after it keep the
// whole page under its mask.
TEST_F(CratesTest, OnlyTheCrateLessonLiftsThePrizeSlotAboveThePagesMask) {
  GameSetting::OverrideTUTORIALSTATE(GameSetting::TutorialState::Normal);
  TutorialInfoMgr::CompleteTutorialStep(TutorialStep::tutorial_match);
  ASSERT_EQ(TutorialInfoMgr::GetTutorialStep(), TutorialStep::tutorial_open_box);
  UIMgr& mgr = OpenLobbyHome();
  ASSERT_TRUE(mgr.IsShowing(UIPanelType::UICratesPage));
  Frames(30);
  Node& page = *mgr.GetPanelObj(UIPanelType::UICratesPage);
  Node& mask = *page.Find("Adapte_F/TutorialMask");
  const UIWidget& slot =
      *page.Find("Adapte_S/Anchor_Center/Crates/CrateSlot1")->GetComponentInChildren<UIWidget>();
  const int cover = mask.GetComponent<UIWidget>()->Depth();
  EXPECT_TRUE(mask.ActiveInHierarchy());
  EXPECT_GT(slot.Depth(), cover);
  TutorialInfoMgr::CompleteTutorialStep(TutorialStep::tutorial_open_box);
  ASSERT_EQ(TutorialInfoMgr::GetTutorialStep(), TutorialStep::tutorial_buy_specialoffer);
  mgr.UpdateUITutorial();
  EXPECT_TRUE(mask.ActiveInHierarchy());
  EXPECT_LT(slot.Depth(), cover);
}

}  // namespace
}  // namespace brisvane::testing
