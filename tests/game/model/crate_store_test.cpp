// The crate managers' badges, advert flags and opening queue, and the store's rules, fed with
// decoded server messages.
#include <gmock/gmock.h>

#include "engine/core/store.h"
#include "game/model/managers/box_mgr.h"
#include "game/model/managers/store_mgr.h"
#include "game/model/model_fixture.h"
#include "game/wire/player_data.wire.h"

namespace brisvane::testing {
namespace {

using Mgr::BoxMgr;
using Mgr::CrateOpenMgr;
using Mgr::StoreMgr;

// Keeps the arguments of the callbacks in call order, so a test can compare a whole sequence and
// also notice an event too many. OnPlain records nothing and only supplies a listener with three
// arguments.
struct Heard : Object {
  std::vector<std::tuple<int32_t, int32_t, bool>> opened;
  std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> bought;
  void OnOpen(int32_t id, int32_t type, bool ads) { opened.emplace_back(id, type, ads); }
  void OnBought(int32_t type, int32_t id, int32_t count, int32_t origin) {
    bought.emplace_back(type, id, count, origin);
  }
  void OnPlain(int32_t, int32_t, int32_t) {}
  int closed = 0;
  void OnClosed() { ++closed; }
};

class CrateStoreTest : public ModelTest {};

TEST_F(CrateStoreTest, SlotBadgesAppearWhenAnEmptySlotFillsAndStay) {
  BoxMgr& boxes = BoxMgr::Instance();
  // The last two arguments act as the slot's old and new state: 1 to 2 is a change in a filled
  // slot and raises no badge, 0 to 1 fills an empty one and does.
  boxes.UpdateVsBoxNew(1, 1, 2);
  EXPECT_FALSE(boxes.GetVsBoxNew(1));
  EXPECT_FALSE(boxes.GetIsMainMenuNewBox());
  boxes.UpdateVsBoxNew(1, 0, 1);
  EXPECT_TRUE(boxes.GetVsBoxNew(1));
  EXPECT_TRUE(boxes.GetIsMainMenuNewBox());
  // A change from 0 to 0 does not take the badge away; here it goes with ResetVsBoxNew.
  boxes.UpdateVsBoxNew(1, 0, 0);
  EXPECT_TRUE(boxes.GetVsBoxNew(1));
  // Slot 9 lies beyond slot 3, where the advert flags below stop. No result is checked; the call
  // just has to return.
  boxes.UpdateVsBoxNew(9, 0, 1);
  boxes.ResetVsBoxNew(1);
  EXPECT_FALSE(boxes.GetVsBoxNew(1));
}

TEST_F(CrateStoreTest, AdvertFlagsClampTheSlotAndAnOpeningClearsThem) {
  BoxMgr& boxes = BoxMgr::Instance();
  // Out-of-range slots are clamped, not dropped: 7 becomes 3 and -2 becomes 0.
  boxes.SetVsBoxAds(7);
  boxes.SetVsBoxAds(-2);
  EXPECT_TRUE(boxes.GetVsBoxAds(3));
  EXPECT_TRUE(boxes.GetVsBoxAds(0));
  Heard heard;
  EXPECT_TRUE(boxes.RegisterOnVsBoxOpenGetListener(&heard, &Heard::OnOpen));
  // The crate sits in slot 3, one of the two flagged above, so a reply that clears a flag shows up
  // there.
  auto response = [](int32_t result, int32_t op) {
    return Decoded(wire::CCHandleTimeBoxResponse::CreateBuilder()
                       .SetResult(result)
                       .SetOpType(op)
                       .SetTimeBoxItem(wire::CCTimeBoxItem::CreateBuilder().SetId(1001).SetLocId(3))
                       .Build());
  };
  // Result 6 raises no event. Result 0 with operation 0 raises one but leaves the flag set, and
  // operation 2 clears it.
  boxes.Handle_TimeBoxResponse(response(6, 1));
  boxes.Handle_TimeBoxResponse(response(0, 0));
  EXPECT_TRUE(boxes.GetVsBoxAds(3));
  boxes.Handle_TimeBoxResponse(response(0, 2));
  EXPECT_FALSE(boxes.GetVsBoxAds(3));
  // The event for operation 2 still says true although the flag is gone afterwards, so the flag
  // must be read for the listeners before it is cleared.
  EXPECT_THAT(heard.opened,
              ::testing::ElementsAre(std::tuple(1001, 0, true), std::tuple(1001, 2, true)));
}

TEST_F(CrateStoreTest, OpenedCratesQueueOldestFirstAndTheFirstOwnedCommonCrateIsOpened) {
  CrateOpenMgr& crates = CrateOpenMgr::Instance();
  EXPECT_EQ(crates.GetCrateOpenItem(), nullptr);
  crates.AddCrateOpenItem(UserItem::ComItem(103, 1, 1), nullptr);
  crates.AddCrateOpenItem(UserItem::ComItem(100, 2, 1), nullptr);
  // Getting only looks at the oldest crate: the removal on the next line returns the same one.
  EXPECT_EQ(crates.GetCrateOpenItem()->m_OpenBoxItem.m_Id, 1);
  EXPECT_EQ(crates.RemoveCrateOpenItem()->m_OpenBoxItem.m_Id, 1);
  EXPECT_EQ(crates.RemoveCrateOpenItem()->m_OpenBoxItem.m_Id, 2);
  // Removing from an empty queue gives an empty result.
  EXPECT_FALSE(crates.RemoveCrateOpenItem());

  auto box = [](int32_t id, int32_t num) {
    return wire::CCComBoxItem::CreateBuilder().SetType(103).SetId(id).SetNum(num).Build();
  };
  // Crates 1 and 2 are listed with a number of 0 and are passed over. Crate 3 is chosen with a
  // count of 1 although two are owned, so one is opened at a time.
  GameData::Instance().PlayerAssetData().UpdatePlayerInfoAssertData(
      Decoded(wire::CCAssetData::CreateBuilder()
                  .AddComBoxes(box(1, 0))
                  .AddComBoxes(box(2, 0))
                  .AddComBoxes(box(3, 2))
                  .Build()));
  crates.UpdateOpenCrate();
  EXPECT_EQ(crates.currentOpenBoxItem, UserItem::ComItem(103, 3, 1));

  crates.RequestMsg(19);
  // The result is already set when RequestMsg returns; no reply is fed in.
  EXPECT_EQ(crates.CurrentResponseResult(), State::ResponseResult::ErrorInvalid);
  Heard heard;
  // The last argument chooses between adding the listener (true) and removing it (false).
  EXPECT_TRUE(crates.Do_OnGetRewardWindowClose(&heard, &Heard::OnClosed, true));
  // The type is spelled out because it cannot be deduced from nullptr.
  EXPECT_FALSE(crates.Do_OnGetRewardWindowClose<Heard>(nullptr, &Heard::OnClosed, true));
  crates.SetIsGetRewardWindowState(true);
  // Announcing the close also resets the window state set just before.
  crates.To_OnGetRewardWindowClose();
  EXPECT_FALSE(crates.IsGetRewardWindowState());
  EXPECT_TRUE(crates.Do_OnGetRewardWindowClose(&heard, &Heard::OnClosed, false));
  crates.To_OnGetRewardWindowClose();
  EXPECT_EQ(heard.closed, 1);

  // Something is left in the queue so that the empty queue after Dispose means it was really
  // dropped. The manager is fetched again instead of using the old reference.
  crates.AddCrateOpenItem(UserItem::ComItem(103, 1, 1), nullptr);
  crates.Dispose();
  CrateOpenMgr& fresh = CrateOpenMgr::Instance();
  EXPECT_EQ(fresh.GetCrateOpenItem(), nullptr);
  EXPECT_EQ(fresh.CurrentResponseResult(), State::ResponseResult::LocalTimeOut);
  EXPECT_EQ(fresh.currentOpenBoxItem, UserItem::ComItem());
}

TEST_F(CrateStoreTest, TheLookedRefreshTimeSurvivesAndJunkCountsAsNone) {
  Store::SetText("RefreshTime_StoreSpecialOffer_Key", "later");
  EXPECT_EQ(StoreMgr::Instance().LookedRefreshTime(), -1);
  // Asking has a side effect: with no offers at hand the answer is false, and the offers' state is
  // RUNNING afterwards.
  EXPECT_FALSE(StoreMgr::Instance().IsAppearNewDaily()) << "offers not fetched yet";
  EXPECT_EQ(GameData::Instance().NetData().Event_CCStoreSpecialStatus.Real_NetDataState(),
            NetDataState::RUNNING);
  // With no offers fetched, marking them as looked at replaces the unreadable text with "0".
  StoreMgr::Instance().LookedAppearNewDaily();
  EXPECT_EQ(Store::GetText("RefreshTime_StoreSpecialOffer_Key"), "0");
}

TEST_F(CrateStoreTest, APurchaseSucceedsOnOkOrConsumedAndAGiftPackAsksForPromotionsAgain) {
  StoreMgr& store = StoreMgr::Instance();
  Heard heard;
  EXPECT_FALSE(store.RegisterOnPurchaseSuccessSuperSaleListener<Heard>(nullptr, &Heard::OnBought));
  // Removing a listener that was never added also returns true, so the result does not tell
  // whether one was there.
  EXPECT_TRUE(store.UnRegisterOnPurchaseSuccessListener(&heard, &Heard::OnPlain));
  ASSERT_TRUE(store.RegisterOnPurchaseSuccessSuperSaleListener(&heard, &Heard::OnBought));
  auto reply = [](int32_t result) {
    return Decoded(wire::CCBuyItemResponse::CreateBuilder().SetResult(result).Build());
  };
  // A reply carries just a result. What was bought comes from SetBuyItem, so without that call
  // there is nothing to report.
  store.Handle_BuyItemResponse(reply(0));
  EXPECT_TRUE(heard.bought.empty()) << "no purchase recorded";
  store.SetBuyItem(200, 3, 1);
  // This value reaches the listener as the fourth argument, the origin.
  store.SetSuperSalePopOrStore(1);
  store.Handle_BuyItemResponse(reply(6));
  store.Handle_BuyItemResponse(reply(7));
  // Two replies, one entry: only one of the two results counts as a purchase.
  EXPECT_THAT(heard.bought, ::testing::ElementsAre(std::tuple(200, 3, 1, 1)));
  NetDataStateEvent& promotions = GameData::Instance().NetData().Event_CCPromotionStatus;
  // Checked before the next purchase, so that RUNNING below can only come from buying type 151 and
  // not from type 200.
  EXPECT_NE(promotions.Real_NetDataState(), NetDataState::RUNNING);
  store.SetBuyItem(151, 12, 1);
  store.Handle_BuyItemResponse(reply(0));
  EXPECT_EQ(promotions.Real_NetDataState(), NetDataState::RUNNING);
}

}  // namespace
}  // namespace brisvane::testing
