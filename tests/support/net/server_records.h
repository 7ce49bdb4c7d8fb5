#pragma once
// Whole records the scripted server answers with, so that a test script reads like the exchange
// it stands for: the start-up's answers, a room status, the start data of a match, a shot's
// result and a game's result. Each returns the encoded body; the parts are there too for tests
// that build their own.

#include <cstdint>
#include <string>

#include "support/net/scripted_server.h"

namespace brisvane::wire {
class CCPVPStartData;
class CCRoomStatus;
}  // namespace brisvane::wire

namespace brisvane::testing::records {

inline constexpr std::string_view kAccountId = "1000042";
inline constexpr std::string_view kToken = "token-of-1000042";
inline constexpr std::string_view kPlayerName = "Ridgeline";
inline constexpr int64_t kServerTime = 63900000000000;  // ms from the start of year 1
inline constexpr int32_t kArena = 7001;
inline constexpr int32_t kRoomRound = 0;  // a Round match

// The resource and version check, with no resource list and no upgrade; or with an upgrade.
Bytes CheckRs(int32_t upgradeState = 0, int64_t rewardGems = 0);
Bytes Account(std::string_view id = kAccountId, std::string_view token = kToken);
// A login with the player's base data (name, coins, gems, cups), the daily bonus and the time.
Bytes Login(int64_t coins = 1200, int64_t gems = 35, bool syncAccount = false);
// The data after login: arenas, last week's league (rank 12, rewarded), single-player levels.
Bytes RequireData();
Bytes PlayerState(int32_t playState = 0, int32_t matchState = 0);
Bytes Result(int32_t result);  // any response with only its result
// A purchase that brought five cards of the sight SIGHT: the player's wallet after it, the new
// sight and the reward to show.
Bytes BoughtSight(int32_t sightId, int64_t coins, int64_t gems);
// The answer to a crate slot's unlock (OP 0) or opening (OP 1 when ready, 2 for gems): the wallet,
// the slot LOC now holding crate ID in STATE, its opening ending at OT (ms); an opening brings
// 8000 coins.
Bytes TimeBox(int32_t op, int32_t loc, int32_t id, int32_t state, int64_t ot, int64_t coins,
              int64_t gems);

// The match's records: turn 1, the round's end in 20 s, wind 3.5 from the left, scores 0.
wire::CCRoomStatus RoomStatusRecord(int32_t runningState = 2, int32_t turn = 1);
wire::CCPVPStartData StartDataRecord(int32_t targetId = 1, int32_t carrierId = 1);
Bytes RoomStatus(int32_t runningState = 2, int32_t turn = 1);
Bytes Match(int32_t result = 0, int32_t roomType = kRoomRound, int32_t arenaId = kArena);
Bytes MatchConfirm(int32_t roomType = kRoomRound, int32_t arenaId = kArena);
Bytes StartPlay(int32_t result = 0);
Bytes ShotResult(int32_t ringNumber, int32_t roundNum = 1, int32_t shootNum = 1);
Bytes GameResult(int32_t reason = 0, int32_t cupsGained = 30);
Bytes Recover(int32_t roomType = kRoomRound, int32_t arenaId = kArena);
// A Round match well under way, as a recovery finds it: ROUND (from 1) and TURN (0 the local
// player's, 1 the opponent's, who shoots second), each earlier round scored 10 to 9 and, on the
// opponent's turn, the local player's shot of this round in (10); the range's own target.
wire::CCRoomStatus RoomStatusAt(int32_t round, int32_t turn);
Bytes RoomStatusAtBytes(int32_t round, int32_t turn);
Bytes RecoverAt(int32_t round, int32_t turn);
// The opponent's aim and quick chat, as the server relays them.
Bytes AimRelay(float x, float y, float z, int32_t shootNum);
Bytes Chat(int32_t msgId);

}  // namespace brisvane::testing::records
