/*
 * Keeps the state of one match and turns it into reply bodies. The functions returning a
 * Script::Body hand out lambdas that work on this object when they run, except GameResult's, which
 * carries its own values; the MatchServer must therefore outlive the others. Shot adds a score but
 * does not pass the turn; ChangeTurn does that through PassTurn, which also decides when the room
 * is over. RoomRecord takes a snapshot of it all, so state and clock are changed before it is
 * called.
 */
#include "support/net/match_server.h"

#include <cmath>
#include <numeric>

#include "game/frame/time/time_util.h"
#include "game/wire/messages.wire.h"
#include "support/net/server_records.h"

namespace brisvane::testing {
namespace {

constexpr float kRingWidth = 0.026f;  // the paper face's rings, metres
constexpr int32_t kShootOffRound = 6;

wire::CCVector3 Vector(glm::vec3 v) {
  return wire::CCVector3::CreateBuilder().SetX(v.x).SetY(v.y).SetZ(v.z).Build();
}

}  // namespace

MatchServer::MatchServer(Options options) : options_(options) {
  // The bodies call this when they run, so a clock set after construction still takes effect.
  now = [] { return TimeUtil::CurrentTimeMills_Server(); };
  seats_[0] = {std::string(records::kAccountId), std::string(records::kPlayerName), {}};
  seats_[1] = {options_.robot ? "-1" : "2000077", options_.robot ? "Range Bot" : "Saltmarsh", {}};
}

// Puts a hit in the middle of its ring's band: ring 8 lies 2.5 * 0.026 = 0.065 m from the centre.
// The angle is in radians and grows by 2.2 with each n. A miss has one fixed point, whatever n is.
glm::vec3 MatchServer::HitPoint(int32_t ring, int n) {
  if (ring <= 0) return {0.45f, -0.3f, 0};  // off the face, on the board's corner
  float radius = (10.5f - static_cast<float>(ring)) * kRingWidth;
  // The formula would give ring 10 half a ring's width; 0.3 brings the hit closer to the centre,
  // at 0.0078 m.
  if (ring == 10) radius = 0.3f * kRingWidth;
  float angle = 0.9f + 2.2f * static_cast<float>(n);
  return {radius * std::cos(angle), radius * std::sin(angle), 0};
}

// In Round, {8, 9, 10, 9, 8, 10} gives 44, as the sixth score belongs to the shoot-off. A -1 adds
// 0.
int32_t MatchServer::Total(const Seat& seat) const {
  int32_t total = 0;
  for (size_t i = 0; i < seat.scores.size(); ++i) {
    if (RoundMode() && i >= 5) break;
    total += std::max(seat.scores[i], 0);
  }
  return total;
}

// Relies on one list entry a round, a -1 included: in round 3, two scores mean the shot is still
// due.
bool MatchServer::Shot(const Seat& seat) const {
  return static_cast<int32_t>(seat.scores.size()) >= round_;
}

// Reads the state without changing it; the turn's end is the one last stored. Timing has no rounds
// or turns, so it reports round 1 and turn 0 throughout.
wire::CCRoomStatus MatchServer::RoomRecord() const {
  auto side = [this](const Seat& seat, int32_t position) {
    auto data = wire::CCRoomUserData::CreateBuilder();
    data.SetBaseData(wire::CCBaseData::CreateBuilder().SetId(seat.id).SetName(seat.name))
        .SetRoundCnt(RoundMode() ? round_ : 1)
        .SetPosition(position)
        .SetIsOnline(seat.online)
        .SetExtraShootDis(seat.extraShootDis)
        .SetTargetPosOff(wire::CCVector2::CreateBuilder().SetX(0).SetY(0));
    for (int32_t score : seat.scores) data.AddScoreList(score);
    return data.Build();
  };
  return wire::CCRoomStatus::CreateBuilder()
      .SetP1Data(side(seats_[0], 0))
      .SetP2Data(side(seats_[1], 1))
      .SetTurn(RoundMode() ? turn_ : 0)
      .SetRoundEndTimestamp(turnEnd_)
      .SetRunningState(over_ ? 3 : 2)
      .SetExtraGameCnt(round_ >= kShootOffRound ? 1 : 0)
      .SetWind(options_.wind)
      .SetWindDir(wire::CCVector2::CreateBuilder().SetX(-1).SetY(0))
      .SetRoundTotalTime(options_.roundTotalMs)
      .SetMatchId("m-31337")
      .Build();
}

Script::Body MatchServer::Found() {
  return [this](const ServerRequest&) {
    // Set before RoomRecord runs, so that the record carries the new end of the turn.
    turnEnd_ = now() + options_.roundTotalMs;
    return wire::CCMatchResponse::CreateBuilder()
        .SetResult(0)
        .SetRoomType(options_.roomType)
        .SetArenaId(options_.arenaId)
        .SetRoomStatus(RoomRecord())
        .SetPvpStartData(StartData())
        .Build()
        .ToByteArray();
  };
}

// Depends on the options alone, so a rematch starts with the same data as the first match.
wire::CCPVPStartData MatchServer::StartData() const {
  return wire::CCPVPStartData::CreateBuilder()
      .SetTargetId(options_.targetId)
      .SetCarrierId(options_.carrierId)
      .SetInitPosOff(options_.initPosOff)
      .SetMoveSpeed(0)
      .SetMoveDir(1)
      .SetSlideScreenSpeedFactor(2)
      .SetExpandSightFovBuff(10)
      .SetFovScaleSpeedFactor(0.5f)
      .SetAiSendDataInternal(options_.aiIntervalMs)
      .Build();
}

Script::Body MatchServer::Rematch() {
  return [this](const ServerRequest&) {
    // Emptied lists also restart the shot numbers, which Shot and Aim derive from the list's
    // length.
    for (Seat& seat : seats_) {
      seat.scores.clear();
      seat.extraShootDis = -1;
    }
    round_ = 1;
    turn_ = 0;
    over_ = false;
    turnEnd_ = now() + options_.roundTotalMs;
    return wire::CCRematchResponse::CreateBuilder()
        .SetResult(0)
        .SetState(1)
        .SetRoomStatus(RoomRecord())
        .SetPvpStartData(StartData())
        .Build()
        .ToByteArray();
  };
}

Script::Body MatchServer::StartPlay() {
  return [this](const ServerRequest&) {
    turnEnd_ = now() + options_.roundTotalMs;
    return wire::CCStartPlayResponse::CreateBuilder()
        .SetResult(0)
        .SetRoomStatus(RoomRecord())
        .Build()
        .ToByteArray();
  };
}

// Leaves the clock alone, so asking for the room does not lengthen the turn.
Script::Body MatchServer::Room() {
  return [this](const ServerRequest&) {
    return wire::CCRoomStatusResponse::CreateBuilder()
        .SetResult(0)
        .SetRoomStatus(RoomRecord())
        .Build()
        .ToByteArray();
  };
}

// Moves Round on by one seat. After p1 the rival shoots in the same round; after p2 the room
// closes or a new round begins. At the end of round 5, 44 to 43 closes it, while 44 to 44 leads to
// round 6, which ends the match whatever the score.
void MatchServer::PassTurn() {
  if (!RoundMode()) {
    over_ = true;
    return;
  }
  Seat& shooter = seats_[turn_];
  if (!Shot(shooter)) shooter.scores.push_back(-1);  // the turn ran out without a shot
  if (turn_ == 0) {
    turn_ = 1;
  } else if (round_ >= kShootOffRound || (round_ == 5 && Total(P1()) != Total(P2()))) {
    // Round and turn stay where they were, so later records still show the last round.
    over_ = true;
  } else {
    ++round_;
    turn_ = 0;
  }
  turnEnd_ = now() + options_.roundTotalMs;
}

Script::Body MatchServer::ChangeTurn() {
  return [this](const ServerRequest&) {
    // Once the room is over, a repeated request changes nothing and gets the final status again.
    if (!over_) PassTurn();
    return wire::CCChangeTurnResponse::CreateBuilder()
        .SetResult(0)
        .SetRoomStatus(RoomRecord())
        .Build()
        .ToByteArray();
  };
}

// Any seat but 0 means the opponent. The ring is taken as given, and neither the turn nor an
// earlier shot in the round is checked, so the script must keep the order.
Script::Body MatchServer::Shot(int seat, int32_t ring) {
  return [this, seat, ring](const ServerRequest&) {
    Seat& side = seats_[seat == 0 ? 0 : 1];
    // The count and the sum are taken before the new score goes in: after {8, 9} the next shot is
    // number 3 with 17 before it.
    const int n = static_cast<int>(side.scores.size());
    const int32_t pre = std::accumulate(side.scores.begin(), side.scores.end(), 0);
    // The offset of 3 turns the opponent's holes away from the local player's: its first shot uses
    // n = 3, the local one n = 0.
    const glm::vec3 hit = HitPoint(ring, n + seat * 3);
    const float shootDis = std::sqrt(hit.x * hit.x + hit.y * hit.y);
    side.scores.push_back(ring);
    // Only a shoot-off shot records its distance from the centre; until then the seat keeps -1.
    if (RoundMode() && round_ >= kShootOffRound) side.extraShootDis = shootDis;
    // The ring index counts outward from the centre: ring 10 gives 0, ring 1 gives 9, and a miss
    // gives -1.
    return wire::CCShootResultResponse::CreateBuilder()
        .SetResult(0)
        .SetId(side.id)
        .SetRoundNum(RoundMode() ? round_ : 1)
        .SetShootNum(n + 1)
        .SetPreShootScoreSum(pre)
        .SetShootInfo(wire::CCShootInfo::CreateBuilder()
                          .SetRingNumber(ring)
                          .SetRingIndex(ring > 0 ? 10 - ring : -1)
                          .SetShootDis(shootDis)
                          .SetCanHit(ring > 0)
                          .SetHitPos(Vector(hit)))
        .Build()
        .ToByteArray();
  };
}

// The aim belongs to the shot still to come, so with two scores in the list it is sent as number
// 3.
Script::Body MatchServer::Aim(glm::vec3 value) {
  return [this, value](const ServerRequest&) {
    return wire::CCPlayerDirRequest::CreateBuilder()
        .SetDir(Vector(value))
        .SetShootNum(static_cast<int32_t>(seats_[1].scores.size()) + 1)
        .Build()
        .ToByteArray();
  };
}

// The cups are mirrored between the sides and fit a start of 140 each: the winner gains 32 to
// reach 172, the loser drops 16 to 124.
Script::Body MatchServer::GameResult(int32_t state, std::optional<Reward> reward) {
  return [state, reward](const ServerRequest&) {
    auto status = wire::CCGameResultStatus::CreateBuilder();
    status.SetState(state)
        .SetReason(0)
        .SetPlayerArenaTotalCup(state == 0 ? 172 : 124)
        .SetPlayerArenaCurGainCup(state == 0 ? 32 : -16)
        .SetOpponArenaTotalCup(state == 0 ? 124 : 172)
        .SetOpponArenaCurGainCup(state == 0 ? -16 : 32);
    if (reward) {
      status.AddRewardItems(
          wire::CCItem::CreateBuilder().SetType(0).SetId(0).SetNum(reward->coins));
      // Crate 0 is a real id, so only a negative one leaves the crate out; the coins are sent
      // either way.
      if (reward->crate >= 0)
        status.AddRewardItems(
            wire::CCItem::CreateBuilder().SetType(100).SetId(reward->crate).SetNum(1));
      status.SetNextBoxQuaGe1WinTimes(reward->nextCrateWins).SetBoxQua(reward->nextCrateQuality);
    }
    return wire::CCGameResultResponse::CreateBuilder()
        .SetResult(0)
        .SetGameResultStatus(status)
        .Build()
        .ToByteArray();
  };
}

}  // namespace brisvane::testing
