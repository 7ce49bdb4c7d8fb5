// The analytics events as a recording sink receives them: once-only events per arena, stage and
// weapon, the range labels, which purchases and openings count, and the A/B version's text.
#include <gmock/gmock.h>

#include "engine/core/store.h"
#include "engine/scene/scene_fixture.h"
#include "game/config/config_test_util.h"
#include "game/model/managers/match_event_mgrs.h"
#include "game/services/analytics/flurry_control.h"
#include "game/services/analytics/flurry_mgr.h"
#include "game/services/analytics/flurry_var.h"
#include "game/services/video/video_mgr.h"

namespace brisvane::testing {
namespace {

using ::testing::ElementsAre;

// Record is a free function with no fixture to write to, so the events gather in a static list. It
// outlives each test, and TearDown has to empty it.
std::vector<std::string>& Sent() {
  static std::vector<std::string> sent;
  return sent;
}
// Makes one text of each event, its three parts joined by " | ", which is the form the
// expectations use. The views are copied, so the list doesn't depend on the sender's buffers.
void Record(std::string_view title, std::string_view name, std::string_view value) {
  Sent().push_back(std::string(title) + " | " + std::string(name) + " | " + std::string(value));
}

// Gives each test a store in its own scratch directory and a started FlurryControl whose events
// land in Sent.
class AnalyticsTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // Opened before the component is made, because its record is loaded from the store when it
    // starts.
    Store::Open(dir_.Path() / "store");
    FlurryMgr::sink = &Record;
    control_ = NewNode("Analytics")->AddComponent<FlurryControl>();
    Frames(1);  // the record loads as the component starts
    control_->RegisterListener();
  }
  void TearDown() override {
    // Unsubscribes while the component still exists. The store closes last, after the scene is
    // torn down.
    control_->UnRegisterListener();
    FlurryMgr::sink = nullptr;
    Sent().clear();
    SceneTest::TearDown();
    Store::Close();
  }
  // Empties the list as it returns it, so each check sees only what was sent since the one before.
  std::vector<std::string> Take() { return std::exchange(Sent(), {}); }

  ScratchDir dir_;
  FlurryControl* control_ = nullptr;
};

TEST_F(AnalyticsTest, AnArenaUnlockAndItsFullCupAreSentOnceEach) {
  control_->Arena_Unlock_FullCup(7003, true, false);
  control_->Arena_Unlock_FullCup(7003, true, false);
  EXPECT_THAT(Take(), ElementsAre("ArenaId_7003 | Unlock | Unlock_Value"));
  // The arena counts as unlocked already, so passing both flags sends the full cup alone.
  control_->Arena_Unlock_FullCup(7003, true, true);
  EXPECT_THAT(Take(), ElementsAre("ArenaId_7003 | FullCup | FullCup_Value"));
  const Arena_Unlock state = control_->m_FlurryData->GetArenaInfoState(7003);
  EXPECT_TRUE(state.m_Unlock && state.m_FullCup);
  // The flags are saved: a new record read from the store knows them.
  auto stored = RWData::Load<FlurryData>(FlurryData::prefsKey);
  EXPECT_TRUE(stored->GetArenaInfoState(7003).m_FullCup);
}

TEST_F(AnalyticsTest, AStageIsFirstEnteredAndFirstWonOnce) {
  control_->Offline_EnterOfflineGame(5, 2, 3);
  control_->Offline_EnterOfflineGame(5, 2, 3);
  // The first entry sends three events and the second only two, without FirstEnterTimes. The stage
  // number is padded to three digits, so 5 becomes Level_005.
  EXPECT_THAT(Take(), ElementsAre("OfflineGame | FirstEnterTimes | Level_005",
                                  "OfflineGame | EnterTimes | Level_005",
                                  "OfflineGame_EquipmentInfo | Level_005 | Gun_2__Sight_3",
                                  "OfflineGame | EnterTimes | Level_005",
                                  "OfflineGame_EquipmentInfo | Level_005 | Gun_2__Sight_3"));
  // No stars means no win: nothing is sent, and the first win isn't used up, as the next call
  // still sends FirstWinTimes.
  control_->Offline_CompleteOfflineGame(5, 0);
  EXPECT_TRUE(Take().empty());
  control_->Offline_CompleteOfflineGame(5, 2);
  control_->Offline_CompleteOfflineGame(5, 2);
  EXPECT_THAT(Take(), ElementsAre("OfflineGame | FirstWinTimes | Level_005",
                                  "OfflineGame | WinTimes | Level_005_Star_2",
                                  "OfflineGame | WinTimes | Level_005_Star_2"));
}

TEST_F(AnalyticsTest, RangeLabelsCoverEveryValueFromZeroUp) {
  const FlurryVar& var = FlurryVar::Instance();
  struct Case {
    float value;
    std::string wind, range, attribute;
  };
  // A bound belongs to the range it opens: 35 gives "35--50" and 60 gives "60--70". Zero has a
  // label of its own for wind and range, which -3 shares, while the attribute label of -3 is
  // empty.
  const Case cases[] = {
      {0, "0--0", "0--0", "0--10"},   {0.5f, "0--1", "0--5", "0--10"},
      {7, "5+", "5--10", "0--10"},    {35.5f, "5+", "35--50", "30--40"},
      {35, "5+", "35--50", "30--40"}, {60, "5+", "50+", "60--70"},
      {-3, "0--0", "0--0", ""},       {95, "5+", "50+", "90+"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(var.GetWindExceedValue(c.value), c.wind);
    EXPECT_EQ(var.GetRangeExceedValue(c.value), c.range);
    EXPECT_EQ(var.GetAttributeValue(c.value), c.attribute);
  }
  // Looks for gaps between the ranges in quarter steps up to 119.75. A quarter is exact in binary,
  // so the sum doesn't drift.
  for (float v = 0; v < 120; v += 0.25f) EXPECT_NE(var.GetRangeExceedValue(v), "") << v;
}

TEST_F(AnalyticsTest, OnlyTheListedPurchasesAndOpeningsAreSent) {
  // Both handlers hear the store's one purchase event.
  auto purchase = [&](int32_t type, int32_t id) {
    control_->Box_ComBox_OnPurchase(type, id, 1);
    control_->Store_OnPurchase(type, id, 1);
  };
  purchase(202, 11);
  EXPECT_TRUE(Take().empty()) << "a bullet pack of the store sends nothing";
  purchase(204, 12);
  EXPECT_THAT(Take(), ElementsAre("Box | StoreBox_Purchase | BoxID_12"));
  purchase(200, 13);
  EXPECT_THAT(Take(), ElementsAre("Store | StoreGold_Purchase | Gold_13"));
  // Differs from the next call only in the last argument: 2 sends nothing and 1 sends the
  // purchase.
  control_->SuperSale_OnPurchase(151, 14, 1, 2);
  EXPECT_TRUE(Take().empty());
  control_->SuperSale_OnPurchase(151, 14, 1, 1);
  EXPECT_THAT(Take(), ElementsAre("SuperSale | Pop_Purchase | SuperSaleID_14"));
  // The second argument picks the label: 2 gives VsBox_Open_Imm and 0 gives VsBox_Open_Video.
  control_->Box_VsBox_Open(3, 2, true);
  control_->Box_VsBox_Open(3, 0, true);
  EXPECT_THAT(Take(),
              ElementsAre("Box | VsBox_Open_Imm | BoxID_3", "Box | VsBox_Open_Video | BoxID_3"));
  control_->Arsenal_Unlock(1, 1001);
  control_->Arsenal_Unlock(1, 1001);
  // Type 1 is reported by name as Unlock_Gun. Type 9 goes out under its number, so its event isn't
  // lost.
  control_->Arsenal_Unlock(9, 1002);
  EXPECT_THAT(Take(), ElementsAre("Arsenal | Unlock_Gun | 1001", "Arsenal | Unlock_9 | 1002"));
}

TEST_F(AnalyticsTest, TheManagersEventsReachTheRecorderOnceSubscribed) {
  Mgr::AchMgr::Instance().OnClaimAch(9);
  Mgr::VideoMgr::Instance().ShowQuarnAds(Item::ItemId::VideoIncentive::FreeEnterTour, 4, 8, 7003,
                                         1);
  // Has to come before the score, whose event carries the arena, target, carrier and position set
  // here.
  Mgr::ArenaMgr::Instance().SetGameInfo(7002, true, 3, 4, 1);
  Mgr::ArenaMgr::Instance().OnSingleScore(true, 2, 9);
  EXPECT_THAT(Take(),
              ElementsAre("Achievement | GetReward | AchID_9",
                          "Video | Watch Video | EnterArena_Click_Id_7003",
                          "ArenaId_7002 | TargetId_3_CarrierId_4_PosId_1 | Times_2__Score_9"));
  control_->UnRegisterListener();
  Mgr::AchMgr::Instance().OnClaimAch(9);
  EXPECT_TRUE(Take().empty());
  // Subscribes again so that TearDown has listeners to remove.
  control_->RegisterListener();
}

TEST_F(AnalyticsTest, AFullOnceOnlyListStoresNothingAndTheEventComesAgain) {
  // Takes every place in the list with a different stage. Stage 500 is new to it only while
  // StageItemCount is at most 500.
  for (int32_t id = 0; id < static_cast<int32_t>(FlurryData::StageItemCount); ++id)
    control_->m_FlurryData->RecordStageState(id, true, false);
  Take();
  control_->Offline_EnterOfflineGame(500, 1, 1);
  control_->Offline_EnterOfflineGame(500, 1, 1);
  const std::vector<std::string> sent = Take();
  // With no place to record it, the stage looks new on both entries. Only this text is counted,
  // since other events are sent along with it.
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "OfflineGame | FirstEnterTimes | Level_500"), 2);
}

TEST_F(AnalyticsTest, AStoredRecordOfAnotherShapeIsCutOrFilledToItsSizes) {
  // Spoils three lists in different ways: one resized to 2, one to 300 and one emptied. Loading
  // must bring each to its fixed size.
  FlurryData odd;
  odd.list_Arena_Unlock.resize(2);
  odd.list_WeaponItem_Unlock.resize(300);
  odd.list_Stage_First.clear();
  Store::SetText(FlurryData::prefsKey, odd.ToJsonString());
  auto loaded = RWData::Load<FlurryData>(FlurryData::prefsKey);
  EXPECT_EQ(loaded->list_Arena_Unlock.size(), FlurryData::MultiModeItemCount);
  EXPECT_EQ(loaded->list_WeaponItem_Unlock.size(), FlurryData::WeaponItemCount);
  EXPECT_EQ(loaded->list_Stage_First.size(), FlurryData::StageItemCount);
  // The refilled list has to be usable too: the first stage recorded takes the first place.
  loaded->RecordStageState(5, true, false);
  EXPECT_EQ(loaded->list_Stage_First[0].m_Id, 5);
}

TEST_F(AnalyticsTest, TheABVersionIsChosenOnceAndKept) {
  FlurryMgr::FlurryABUser(1);
  // The argument differs from the first call, yet the version already stored is sent again.
  FlurryMgr::FlurryABUser(2);
  EXPECT_THAT(Take(), ElementsAre("ab_test | version | 1.6.0_A", "ab_test | version | 1.6.0_A"));
  EXPECT_EQ(Store::GetText(FlurryMgr::AB_TEST_KEY), "1.6.0_A");
}

}  // namespace
}  // namespace brisvane::testing
