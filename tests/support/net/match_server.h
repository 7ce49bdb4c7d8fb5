#pragma once
// The server's side of one match for the scripted server: both seats' scores, the round, the
// turn and the turn's clock, and the records it sends as the match goes (the match found, the
// start of play, each verified shot, each change of turn, the room on request, the game result,
// the opponent's relayed aim). The bodies are made as they are sent, in script order, so that each
// room status holds the scores so far and its turn ends ahead of the game's clock at that moment.
//
// Rules kept here, as the client expects a server to keep them: in Round the local player (p1)
// shoots first in every round, a turn without a shot scores -1, five rounds are played and a
// level total brings one shoot-off round, after which the room is over; in Timing both shoot
// against one clock and the change of turn at its end closes the room.

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/net/scripted_server.h"

namespace brisvane::wire {
class CCPVPStartData;
class CCRoomStatus;
}  // namespace brisvane::wire

namespace brisvane::testing {

class MatchServer {
 public:
  struct Options {
    int32_t roomType = 0;  // 0 Round, 1 Timing
    int32_t arenaId = 7001;
    bool robot = true;             // the opponent's id is "-1"
    int32_t roundTotalMs = 30000;  // the client counts 10 s less
    int32_t aiIntervalMs = 500;
    int32_t targetId = 20001;
    int32_t carrierId = 40010;
    int32_t initPosOff = 30;
    float wind = 2.5f;
  };
  struct Seat {
    std::string id, name;
    std::vector<int32_t> scores;
    float extraShootDis = -1;
    bool online = true;
  };

  explicit MatchServer(Options options);

  // The server's clock in milliseconds; the game's own server clock unless a test sets one.
  std::function<int64_t()> now;

  // Bodies for the script, each made when its step runs.
  Script::Body Found();       // 1206: the match, its room and its start data
  Script::Body StartPlay();   // 1506
  Script::Body Room();        // 1507
  Script::Body ChangeTurn();  // 1504: the turn passes, or the room closes
  // 1501: seat 0 is the local player's verified shot (an answer), seat 1 the opponent's (a push).
  Script::Body Shot(int seat, int32_t ring);
  // 502: the opponent's aim for its next shot; a robot's is a point in its target anchor's space.
  Script::Body Aim(glm::vec3 value);
  // What a match's result gives: coins, a match crate (none when -1), and the wins still needed
  // toward the next crate, of its quality.
  struct Reward {
    int32_t coins = 0;
    int32_t crate = -1;
    int32_t nextCrateWins = 0;
    int32_t nextCrateQuality = 0;
  };
  // 1508; state 0 the local player won; without a reward, none is given.
  Script::Body GameResult(int32_t state, std::optional<Reward> reward = std::nullopt);
  // 1210: both agreed to a rematch; the same room starts again from its first round.
  Script::Body Rematch();

  // What the server holds now.
  const Seat& P1() const { return seats_[0]; }
  const Seat& P2() const { return seats_[1]; }
  int32_t Round() const { return round_; }
  int32_t Turn() const { return turn_; }
  bool Over() const { return over_; }
  const Options& Settings() const { return options_; }
  // The room status as the server would send it now.
  wire::CCRoomStatus RoomRecord() const;
  // The where a shot of that ring lands on the face, in the anchor's space; the n-th shot turns
  // about the centre so that holes do not pile up.
  static glm::vec3 HitPoint(int32_t ring, int n);
  // Sums as the server counts them: a negative score counts nothing; in Round the shoot-off not.
  int32_t Total(const Seat& seat) const;

 private:
  bool RoundMode() const { return options_.roomType == 0; }
  bool Shot(const Seat& seat) const;  // this round's shot is in (Round)
  void PassTurn();
  wire::CCPVPStartData StartData() const;

  Options options_;
  Seat seats_[2];
  int32_t round_ = 1;
  int32_t turn_ = 0;
  bool over_ = false;
  int64_t turnEnd_ = 0;
};

}  // namespace brisvane::testing
