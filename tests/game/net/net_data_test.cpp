/*
 * Checks how server answers turn into game state and how the record of each answer ages. The tests
 * move a fake clock by hand and read event states back, and they feed built wire messages to
 * NetData's update methods and look for the values in the player models. Everything goes through
 * the one GameData instance, so NetData and the models that a test inspects are the same objects
 * that the update wrote to.
 */
#include "game/net/net_data.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/clock.h"
#include "engine/core/store.h"
#include "engine/scene/loop.h"
#include "game/config/config_test_util.h"
#include "game/frame/game_data.h"
#include "game/model/offline_data.h"
#include "game/model/player_asset_data.h"
#include "game/model/player_com_data.h"
#include "game/model/player_data.h"
#include "game/wire/messages.wire.h"

namespace brisvane {
namespace {

constexpr int64_t kStart = 638000000000000000;  // ticks of a present-day date

using testing::LogCapture;

// The server clock of the events, moved by hand.
class NetDataTest : public ::testing::Test {
 protected:
  // Ends the routines that the asset data start, before the scene goes.
  ~NetDataTest() override { Loop::Shutdown(); }
  // The fake source goes in before anything else asks for the time, and the saved store is wiped
  // so that no earlier values show through. Time owns the source; clock_ only points at it for
  // Wait.
  NetDataTest() {
    auto source = std::make_unique<FakeTimeSource>(kStart);
    clock_ = source.get();
    Time::SetSource(std::move(source));
    Store::DeleteAll();
  }
  void Wait(double seconds) { clock_->Advance(seconds); }
  NetData& Net() { return GameData::Instance().NetData(); }
  FakeTimeSource* clock_;
  LogCapture log_;
};

TEST_F(NetDataTest, ARequestLeftUnansweredFailsAfterItsWait) {
  NetDataStateEvent& event = Net().Event_CCGetMailsResponse;
  EXPECT_EQ(event.Real_NetDataState(), NetDataState::NONE);
  event.Handle_Request();
  Wait(5.0);
  EXPECT_EQ(event.Real_NetDataState(), NetDataState::RUNNING);
  // The limit itself still counts as waiting: at 5.000 s the request is running, at 5.002 s it has
  // failed. Nothing is updated in between, so the state follows from the clock when it is read.
  Wait(0.002);
  EXPECT_EQ(event.Real_NetDataState(), NetDataState::FAILED);
  // A failure is final until something new happens; more time does not change it.
  Wait(100);
  EXPECT_EQ(event.Real_NetDataState(), NetDataState::FAILED);
}

TEST_F(NetDataTest, AnswersExpireAfterTheirInterval) {
  NetData& net = Net();
  net.Event_CCMulMatchInfoResponse.Handle_Response();
  net.Event_CCStoreSpecialStatus.Handle_Response();
  net.Event_CCGetLeaderboardResponse.Handle_Response();
  // All three were answered at the same moment, so one wait tests them together: at 60.002 s only
  // the match info has expired.
  Wait(60.0);
  EXPECT_EQ(net.Event_CCMulMatchInfoResponse.Real_NetDataState(), NetDataState::SUCCESS);
  Wait(0.002);
  EXPECT_EQ(net.Event_CCMulMatchInfoResponse.Real_NetDataState(), NetDataState::EXPIRED);
  EXPECT_EQ(net.Event_CCStoreSpecialStatus.Real_NetDataState(), NetDataState::SUCCESS);
  EXPECT_EQ(net.Event_CCGetLeaderboardResponse.Real_NetDataState(), NetDataState::SUCCESS);
  // The reset changes the leaderboard's rule and not just its state: the same 60.002 s that left
  // it valid above now makes it expire.
  net.ResetState();
  EXPECT_TRUE(log_.Has("--------------------Reset NetData"));
  net.Event_CCGetLeaderboardResponse.Handle_Response();
  Wait(60.002);
  EXPECT_EQ(net.Event_CCGetLeaderboardResponse.Real_NetDataState(), NetDataState::EXPIRED)
      << "after a reset the leaderboard expires";
}

TEST_F(NetDataTest, UserDataAppliesBothPartsAndAnAbsentPartEmptiesNothing) {
  NetData& net = Net();
  auto base = wire::CCBaseData::CreateBuilder().SetCoin(900).SetName("Server").Build();
  auto assets = wire::CCAssetData::CreateBuilder()
                    .AddGuns(wire::CCWeaponItem::CreateBuilder().SetId(1001).SetLv(3).Build())
                    .Build();
  auto userData = wire::CCUserData::CreateBuilder().SetBaseData(base).SetAssetData(assets).Build();
  // One call has to mark the whole and both parts as received, and the store's special status too,
  // besides passing the coins and guns on to their models.
  net.UpdateUserData(&userData);
  EXPECT_EQ(net.State_CCUserData, NetDataState::SUCCESS);
  EXPECT_EQ(net.State_CCAssetData, NetDataState::SUCCESS);
  EXPECT_EQ(net.State_CCBaseData, NetDataState::SUCCESS);
  EXPECT_EQ(net.Event_CCStoreSpecialStatus.m_NetDataState, NetDataState::SUCCESS);
  EXPECT_EQ(GameData::Instance().PlayerData().coin(), 900);
  EXPECT_EQ(GameData::Instance().PlayerAssetData().GetGunInfoItem(1001).m_Lv, 3);

  // A response without user data, and user data without its parts, change nothing.
  auto openBox = wire::CCOpenBoxResponse::CreateBuilder().SetResult(0).Build();
  // The missing user data must not be taken for an empty record, which would set the 900 coins to
  // 0 and drop the gun.
  net.UpdateOpenBoxResponse(openBox);
  auto empty = wire::CCUserData::CreateBuilder().Build();
  net.UpdateUserData(&empty);
  // Null stands for a part the server left out: it is accepted, and the state stays NONE rather
  // than SUCCESS.
  net.UpdateArenaStatus(nullptr);
  net.UpdateUserAccount(nullptr);
  EXPECT_EQ(GameData::Instance().PlayerData().coin(), 900);
  EXPECT_EQ(GameData::Instance().PlayerData().name(), "Server");
  EXPECT_EQ(GameData::Instance().PlayerAssetData().GetGunInfoItem(1001).m_Lv, 3);
  EXPECT_EQ(net.State_CCArenaStatus, NetDataState::NONE);
}

TEST_F(NetDataTest, ArenaStatusReachesTheStatusAndTheOfflineTier) {
  NetData& net = Net();
  auto status = wire::CCArenaStatus::CreateBuilder().SetTier(4).Build();
  net.UpdateArenaStatus(&status);
  EXPECT_EQ(net.State_CCArenaStatus, NetDataState::SUCCESS);
  // The tier is kept in two places, the player's status and the offline data, and one update must
  // reach both.
  EXPECT_EQ(PlayerComData::ArenaTier(), 4);
  EXPECT_EQ(GameData::Instance().OfflineData().ArenaTier(), 4);
}

TEST_F(NetDataTest, AServerPushOfMissionsLeavesTheEventAlone) {
  NetData& net = Net();
  auto push = wire::CCGetAchStatusResponse::CreateBuilder().SetServerPush(true).Build();
  net.UpdateGetAchStatusResponse(push);
  // The stored field is read here, not Real_NetDataState, so time plays no part. A push answers no
  // request: were it recorded as a response, the state would leave NONE and the response time
  // would no longer be -1.
  EXPECT_EQ(net.Event_CCGetAchStatusResponse.m_NetDataState, NetDataState::NONE);
  EXPECT_EQ(net.Event_CCGetAchStatusResponse.m_Current_ResponseTime, -1);
}

}  // namespace
}  // namespace brisvane
