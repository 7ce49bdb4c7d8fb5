/*
 * Builds the message bodies a scripted server sends, filling a builder for each and returning its
 * encoded bytes or, for some parts, the built record. Small helpers make what several messages
 * share, such as the wallet, the arena table and the room, so the same player, opponent and match
 * id come back from message to message. Nothing is stored between calls: a balance, a turn or a
 * cup count changes only when the caller passes another value. The times worked out here are
 * offsets from one constant server time, not from the real clock, which keeps the bytes the same
 * from run to run.
 */
#include "support/net/server_records.h"

#include <string>

#include "game/wire/messages.wire.h"

namespace brisvane::testing::records {
namespace {

// The cups (140) and the level (3) are the same for every caller; only the wallet and the sync
// flag vary. RequireData and GameResult write the same 140 for themselves, so a change here has to
// be made there too.
wire::CCBaseData Base(int64_t coins, int64_t gems, bool syncAccount) {
  return wire::CCBaseData::CreateBuilder()
      .SetId(std::string(kAccountId))
      .SetName(std::string(kPlayerName))
      .SetCoin(coins)
      .SetGem(gems)
      .SetCup(140)
      .SetLv(3)
      .SetSyncAccountFlag(syncAccount)
      .Build();
}

// Only the rank and the rewarded flag vary, so the two leagues RequireData sends share week, score
// and player count and are told apart by rank, 12 against 40.
wire::CCWorldLeaderboardState League(int32_t rank, bool rewarded) {
  return wire::CCWorldLeaderboardState::CreateBuilder()
      .SetWeekId(2650)
      .SetRank(rank)
      .SetIsValid(true)
      .SetScore(880)
      .SetUserCnt(5000)
      .SetIsRewarded(rewarded)
      .SetIsResultShown(true)
      .Build();
}

// Every arena of the table: round mode from 7000, timed mode from 8000; the first two of each open.
wire::CCArenaStatus Arenas(int32_t cupsOfFirst) {
  // Makes 18 states, ids 7000 to 7008 and 8000 to 8008. The cups and the 12 games with 7 wins go
  // to the first of both groups, so 7000 and 8000 get the same count. The matches' default arena,
  // 7001, is the second: open, but with no cups or games.
  auto status = wire::CCArenaStatus::CreateBuilder();
  status.SetTier(1);
  for (int32_t base : {7000, 8000}) {
    for (int32_t i = 0; i <= 8; ++i) {
      status.AddStates(wire::CCArenaState::CreateBuilder()
                           .SetId(base + i)
                           .SetCup(i == 0 ? cupsOfFirst : 0)
                           .SetAllCnt(i == 0 ? 12 : 0)
                           .SetWinCnt(i == 0 ? 7 : 0)
                           .SetUlck(i < 2));
    }
  }
  return status.Build();
}

// A side at the start of a match, with no rounds counted and no score list. RoomStatusAt builds
// its sides itself because it adds scores.
wire::CCRoomUserData Side(std::string_view id, std::string_view name, int32_t position) {
  return wire::CCRoomUserData::CreateBuilder()
      .SetBaseData(
          wire::CCBaseData::CreateBuilder().SetId(std::string(id)).SetName(std::string(name)))
      .SetRoundCnt(0)
      .SetPosition(position)
      .SetIsOnline(true)
      .Build();
}

}  // namespace

Bytes CheckRs(int32_t upgradeState, int64_t rewardGems) {
  auto version = wire::CCVersionInf::CreateBuilder();
  version.SetServerVersion("1.6.0").SetClientUpgradeState(upgradeState);
  // Only a positive count adds a reward, so the default 0 sends an empty reward list. Type 0 with
  // id 1 means gems here, while the coins in TimeBox go as type 0 with id 0.
  if (rewardGems > 0)
    version.AddRewardItems(wire::CCItem::CreateBuilder().SetType(0).SetId(1).SetNum(rewardGems));
  return wire::CCCheckRsAndVersionResponse::CreateBuilder()
      .SetResult(0)
      .SetVersionInf(version)
      .Build()
      .ToByteArray();
}

Bytes Account(std::string_view id, std::string_view token) {
  return wire::CCCreateAccountResponse::CreateBuilder()
      .SetResult(0)
      .SetUserAccount(
          wire::CCUserAccount::CreateBuilder().SetId(std::string(id)).SetToken(std::string(token)))
      .Build()
      .ToByteArray();
}

// The server time sent here is the base from which the room and start records count theirs, so a
// round's end lies a known distance ahead of the clock given at login.
Bytes Login(int64_t coins, int64_t gems, bool syncAccount) {
  return wire::CCLoginResponse::CreateBuilder()
      .SetResult(0)
      .SetServerTime(kServerTime)
      .SetUserData(wire::CCUserData::CreateBuilder().SetBaseData(Base(coins, gems, syncAccount)))
      .SetDailyLoginRewardStatus(
          wire::CCDailyLoginRewardStatus::CreateBuilder().SetWeekCnt(1).SetNthDay(2).SetRewarded(
              false))
      .Build()
      .ToByteArray();
}

Bytes RequireData() {
  auto levels = wire::CCRequireDataResponse::CreateBuilder();
  levels.SetResult(0)
      .SetLdbdStatus(wire::CCLeaderboardStatus::CreateBuilder()
                         .SetLwWorldState(League(12, true))
                         .SetCwWorldState(League(40, false)))
      .SetArenaStatus(Arenas(140));
  for (int32_t level = 1; level <= 3; ++level) {
    // Levels 1 and 2 get three stars and level 3 gets none, so a test sees levels both with and
    // without stars.
    levels.AddSingleLevelStatus(
        wire::CCLevelItemData::CreateBuilder().SetLevelId(level).SetStarCnt(level == 3 ? 0 : 3));
  }
  return levels.Build().ToByteArray();
}

Bytes PlayerState(int32_t playState, int32_t matchState) {
  return wire::CCPlayerStateResponse::CreateBuilder()
      .SetResult(0)
      .SetState(playState)
      .SetMatchState(matchState)
      .Build()
      .ToByteArray();
}

// The leave-room type serves just to encode the number. When the bytes answer another request, the
// other fields of that response stay unset, so a result of 0 sent this way brings no data.
Bytes Result(int32_t result) {
  // Every response record has its result first, as field 1.
  return wire::CCLeaveRoomResponse::CreateBuilder().SetResult(result).Build().ToByteArray();
}

// Coins and gems are the balances after the purchase and are sent as given: no price is taken off
// here. The sight goes out twice, as a card among the player's assets and as the reward, with the
// same id and count.
Bytes BoughtSight(int32_t sightId, int64_t coins, int64_t gems) {
  constexpr int32_t kSight = 2;  // the item type of a sight
  return wire::CCBuyItemResponse::CreateBuilder()
      .SetResult(0)
      .SetUserData(wire::CCUserData::CreateBuilder()
                       .SetBaseData(Base(coins, gems, false))
                       .SetAssetData(wire::CCAssetData::CreateBuilder().AddSights(
                           wire::CCWeaponItem::CreateBuilder().SetId(sightId).SetLv(1).SetNum(5))))
      .AddRitems(wire::CCRewardItem::CreateBuilder().SetState(0).SetItem(
          wire::CCItem::CreateBuilder().SetType(kSight).SetId(sightId).SetNum(5)))
      .Build()
      .ToByteArray();
}

Bytes TimeBox(int32_t op, int32_t loc, int32_t id, int32_t state, int64_t ot, int64_t coins,
              int64_t gems) {
  constexpr int32_t kVsBox = 100;  // the item type of a match's crate
  // Built once and put both in the answer itself and in the player's assets, so the two cannot
  // disagree on the slot's state or time.
  const wire::CCTimeBoxItem slot = wire::CCTimeBoxItem::CreateBuilder()
                                       .SetType(kVsBox)
                                       .SetId(id)
                                       .SetOt(ot)
                                       .SetState(state)
                                       .SetLocId(loc)
                                       .Build();
  auto response = wire::CCHandleTimeBoxResponse::CreateBuilder();
  response.SetResult(0).SetOpType(op).SetTimeBoxItem(slot).SetUserData(
      wire::CCUserData::CreateBuilder()
          .SetBaseData(Base(coins, gems, false))
          .SetAssetData(wire::CCAssetData::CreateBuilder().AddTimeBoxes(slot)));
  // Op 0 only starts an unlock and brings no reward. For an opening the 8000 coins are not added
  // to the wallet: a test that opens a crate with 1200 coins and wants the sum to agree passes
  // 9200.
  if (op != 0)
    response.AddRitems(wire::CCRewardItem::CreateBuilder().SetState(0).SetItem(
        wire::CCItem::CreateBuilder().SetType(0).SetId(0).SetNum(8000)));
  return response.Build().ToByteArray();
}

// RoomStatus, Match, StartPlay and Recover all send this record, so an edit here changes each of
// them. The first side has the id and name that Login gives, which makes it the local player's.
wire::CCRoomStatus RoomStatusRecord(int32_t runningState, int32_t turn) {
  return wire::CCRoomStatus::CreateBuilder()
      .SetP1Data(Side(kAccountId, kPlayerName, 1))
      .SetP2Data(Side("2000077", "Saltmarsh", 2))
      .SetTurn(turn)
      .SetRoundEndTimestamp(kServerTime + 20000)
      .SetRunningState(runningState)
      .SetWind(3.5f)
      .SetWindDir(wire::CCVector2::CreateBuilder().SetX(-1).SetY(0))
      .SetRoundTotalTime(20)
      .SetMatchId("m-31337")
      .Build();
}

// The wait starts 3 s after the server time, well ahead of the round's end at 20 s in
// RoomStatusRecord.
wire::CCPVPStartData StartDataRecord(int32_t targetId, int32_t carrierId) {
  return wire::CCPVPStartData::CreateBuilder()
      .SetTargetId(targetId)
      .SetCarrierId(carrierId)
      .SetInitPosOff(0)
      .SetMoveSpeed(1.5f)
      .SetMoveDir(1)
      .SetWaitStartTimeStamp(kServerTime + 3000)
      .Build();
}

Bytes RoomStatus(int32_t runningState, int32_t turn) {
  return wire::CCRoomStatusResponse::CreateBuilder()
      .SetResult(0)
      .SetRoomStatus(RoomStatusRecord(runningState, turn))
      .Build()
      .ToByteArray();
}

Bytes Match(int32_t result, int32_t roomType, int32_t arenaId) {
  auto match = wire::CCMatchResponse::CreateBuilder();
  match.SetResult(result).SetRoomType(roomType).SetArenaId(arenaId);
  // A nonzero result goes out with the room type and arena but without room or start data, so a
  // reader has to look at the result before using either.
  if (result == 0) match.SetRoomStatus(RoomStatusRecord()).SetPvpStartData(StartDataRecord());
  return match.Build().ToByteArray();
}

Bytes MatchConfirm(int32_t roomType, int32_t arenaId) {
  return wire::CCMatchConfirm::CreateBuilder()
      .SetRoomType(roomType)
      .SetArenaId(arenaId)
      .Build()
      .ToByteArray();
}

// Unlike Match, this sends the room whatever the result is.
Bytes StartPlay(int32_t result) {
  return wire::CCStartPlayResponse::CreateBuilder()
      .SetResult(result)
      .SetRoomStatus(RoomStatusRecord())
      .Build()
      .ToByteArray();
}

// The ring index runs opposite to the ring number: ring 10 gives 0, ring 7 gives 3, and a miss (0)
// gives 10 with the hit flag off. The hit position is the same for every ring, so the score cannot
// be told from it.
Bytes ShotResult(int32_t ringNumber, int32_t roundNum, int32_t shootNum) {
  return wire::CCShootResultResponse::CreateBuilder()
      .SetResult(0)
      .SetId(std::string(kAccountId))
      .SetRoundNum(roundNum)
      .SetShootNum(shootNum)
      .SetShootInfo(
          wire::CCShootInfo::CreateBuilder()
              .SetRingNumber(ringNumber)
              .SetRingIndex(10 - ringNumber)
              .SetShootDis(300)
              .SetCanHit(ringNumber > 0)
              .SetHitPos(wire::CCVector3::CreateBuilder().SetX(0.01f).SetY(1.2f).SetZ(300)))
      .Build()
      .ToByteArray();
}

// The gain is added to the 140 cups the player starts with: the default 30 makes 170, both as the
// total and as the cups of the first arenas. A negative gain lowers both. The wallet is fixed, at
// 300 coins above Login's default.
Bytes GameResult(int32_t reason, int32_t cupsGained) {
  return wire::CCGameResultResponse::CreateBuilder()
      .SetResult(0)
      .SetGameResultStatus(
          wire::CCGameResultStatus::CreateBuilder()
              .SetState(1)
              .SetReason(reason)
              .SetUserData(wire::CCUserData::CreateBuilder().SetBaseData(Base(1500, 35, false)))
              .SetPlayerArenaTotalCup(140 + cupsGained)
              .SetPlayerArenaCurGainCup(cupsGained)
              .SetArenaStatus(Arenas(140 + cupsGained)))
      .Build()
      .ToByteArray();
}

// Recovers a match at its start, with the same room and start data as Match; RecoverAt is for one
// some rounds in.
Bytes Recover(int32_t roomType, int32_t arenaId) {
  return wire::CCRecoverResponse::CreateBuilder()
      .SetResult(0)
      .SetRoomType(roomType)
      .SetArenaId(arenaId)
      .SetRoomStatus(RoomStatusRecord())
      .SetPvpStartData(StartDataRecord())
      .Build()
      .ToByteArray();
}

// Works out the shots of each side from the round and the turn. In round 3 on turn 0 both sides
// have 2 scores; on turn 1 the local side has 3 and the opponent still 2. Round 1 on turn 0 leaves
// both lists empty. From round 6 on, the extra-game count is 1.
wire::CCRoomStatus RoomStatusAt(int32_t round, int32_t turn) {
  auto side = [round](std::string_view id, std::string_view name, int32_t position, int32_t score,
                      int32_t shots) {
    auto data = wire::CCRoomUserData::CreateBuilder();
    data.SetBaseData(
            wire::CCBaseData::CreateBuilder().SetId(std::string(id)).SetName(std::string(name)))
        .SetRoundCnt(round)
        .SetPosition(position)
        .SetIsOnline(true)
        .SetExtraShootDis(-1)
        .SetTargetPosOff(wire::CCVector2::CreateBuilder().SetX(0).SetY(0));
    for (int32_t i = 0; i < shots; ++i) data.AddScoreList(score);
    return data.Build();
  };
  return wire::CCRoomStatus::CreateBuilder()
      .SetP1Data(side(kAccountId, kPlayerName, 0, 10, round - 1 + (turn == 1 ? 1 : 0)))
      .SetP2Data(side("2000077", "Saltmarsh", 1, 9, round - 1))
      .SetTurn(turn)
      .SetRoundEndTimestamp(kServerTime + 30000)
      .SetRunningState(2)
      .SetExtraGameCnt(round >= 6 ? 1 : 0)
      .SetWind(2.5f)
      .SetWindDir(wire::CCVector2::CreateBuilder().SetX(-1).SetY(0))
      .SetRoundTotalTime(30000)
      .SetMatchId("m-31337")
      .Build();
}

Bytes RoomStatusAtBytes(int32_t round, int32_t turn) {
  return wire::CCRoomStatusResponse::CreateBuilder()
      .SetResult(0)
      .SetRoomStatus(RoomStatusAt(round, turn))
      .Build()
      .ToByteArray();
}

// The room is the one RoomStatusAtBytes sends for the same round and turn, so a recovery and a
// room status after it agree.
Bytes RecoverAt(int32_t round, int32_t turn) {
  return wire::CCRecoverResponse::CreateBuilder()
      .SetResult(0)
      .SetRoomType(kRoomRound)
      .SetArenaId(kArena)
      .SetRoomStatus(RoomStatusAt(round, turn))
      .SetPvpStartData(StartDataRecord(20001, 40010))
      .Build()
      .ToByteArray();
}

// Encoded as the request a player sends, since a relayed aim keeps that form. The direction goes
// out as given and is not normalized.
Bytes AimRelay(float x, float y, float z, int32_t shootNum) {
  return wire::CCPlayerDirRequest::CreateBuilder()
      .SetDir(wire::CCVector3::CreateBuilder().SetX(x).SetY(y).SetZ(z))
      .SetShootNum(shootNum)
      .Build()
      .ToByteArray();
}

// The sender is the opponent of the room records. The message type is fixed at 1, so only the id
// varies.
Bytes Chat(int32_t msgId) {
  return wire::CCChatRequest::CreateBuilder()
      .SetChatInfo(wire::CCChatInfo::CreateBuilder()
                       .SetId("2000077")
                       .SetTime(kServerTime + 5000)
                       .SetMsgType(1)
                       .SetMsgId(msgId))
      .Build()
      .ToByteArray();
}

}  // namespace brisvane::testing::records
