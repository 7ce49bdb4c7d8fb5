// match, turn, shot, until match over, match totals: a whole match on loopback between the game
// and the scripted server. The search is asked for as the match field's button asks, and the
// battle loaded as the matching screen loads it; from then on the game plays its own road and the
// driver only touches the screen. Every turn prints the requests the server took in it.

#include <fmt/format.h>

#include <map>
#include <memory>

#include "commands.h"
#include "driver.h"
#include "engine/core/enum_names.h"
#include "engine/scene/scene.h"
#include "game/battle/game_mgr.h"
#include "game/battle/play_scene_data.h"
#include "game/battle_view/camera_ctl.h"
#include "game/battle_view/gesture_recognition_shoot.h"
#include "game/battle_view/player_ani_mgr.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/frame/scene_name_util.h"
#include "game/front/loading/ui_loading_logic.h"
#include "game/net/net_mgr.h"
#include "game/net/tavrin_net_work.h"
#include "game/wire/match.wire.h"
#include "script.h"
#include "server_file.h"
#include "stage_shot.h"
#include "support/net/match_server.h"
#include "support/net/net_seam.h"

namespace brisvane::drive {
namespace {

using testing::MatchServer;
using testing::NetSeam;

constexpr int32_t kHeartbeat = 1;

struct MatchRun {
  std::shared_ptr<MatchServer> server;
  size_t printed = 0;  // requests already printed
  int turn = 0;
};
MatchRun& Run() {
  static MatchRun run;
  return run;
}

NetSeam& Seam() {
  NetSeam* seam = NetSeam::Current();
  if (seam == nullptr || !Run().server) throw LineFailed("no match is being played (match SCRIPT)");
  return *seam;
}

void CheckServer() {
  if (!Seam().Failure().empty()) throw LineFailed(fmt::format("the server: {}", Seam().Failure()));
}

const wire::CCRoomStatus& Room() {
  PlaySceneData* data = GameData::Instance().PlaySceneData();
  if (data == nullptr || data->RoomStatus() == nullptr) throw LineFailed("no room status");
  return *data->RoomStatus();
}

bool RoundMode() { return Run().server->Settings().roomType == 0; }

bool Ended() {
  EuCameraState state = GameData::Instance().g_euGameState();
  return state == EuCameraState::eu_over_state || state == EuCameraState::eu_display_end_ui;
}

// The requests since the last print, heartbeats left out and repeats counted: "502 x4, 501, 504".
std::string NewRequests() {
  const auto& requests = Seam().Server().Requests();
  std::string text;
  int32_t last = 0;
  int repeats = 0;
  auto flush = [&] {
    if (repeats == 0) return;
    if (!text.empty()) text += ", ";
    text += repeats > 1 ? fmt::format("{} x{}", last, repeats) : std::to_string(last);
  };
  for (size_t i = Run().printed; i < requests.size(); ++i) {
    if (requests[i].msgCode == kHeartbeat) continue;
    if (requests[i].msgCode != last) {
      flush();
      last = requests[i].msgCode;
      repeats = 0;
    }
    ++repeats;
  }
  flush();
  Run().printed = requests.size();
  return text.empty() ? "none" : text;
}

void Print(std::string_view what) {
  fmt::print("{}: requests {}\n", what, NewRequests());
  std::fflush(stdout);
}

// The local player may take a shot: the aim reads the finger and a press would mean a shot.
bool MayShoot() {
  GameMgr* root = GameMgr::Instance();
  CameraCtl* aim = root != nullptr ? root->MainCamCtl() : nullptr;
  return aim != nullptr && aim->CanCtl() && aim->ControlButtonBase &&
         aim->ControlButtonBase->isActive() && aim->playerMgr &&
         aim->playerMgr->curState() == AnimState::Stand &&
         root->GetPressScreenResInGame() == State::ScreenResponseType::Normal &&
         GameData::Instance().g_euGameState() == EuCameraState::eu_gaming_state;
}

// match SCRIPT: the server takes the script (the log-in, then the match from `pvp` on); the game
// logs in, reaches the menu, asks for a match and enters its battle, up to the start of play.
void Match(Driver& driver, Arguments arguments) {
  std::shared_ptr<MatchServer> server;
  testing::Script script = LoadServerScript(driver, arguments[0], &server);
  if (!server) throw LineFailed(fmt::format("{} holds no match (pvp)", arguments[0]));
  NetSeam* seam = NetSeam::Install(std::move(script));
  if (seam == nullptr) throw LineFailed("the game's front object is in use already");
  Run().server = server;
  seam->Net().Init();
  driver.RunUntil("the menu online", [seam] {
    CheckServer();
    return seam->Net().LoggedIn() && Scenes::CurrentName() == "MainUI";
  });
  Print("log-in");
  const MatchServer::Options& options = server->Settings();
  TavrinNetWork::NetMgr().SendMatchEnterRequest(options.roomType, options.arenaId);
  GameStateMgr& state = GameData::Instance().GameStateManager();
  driver.RunUntil("the match found", [&state] {
    CheckServer();
    return state.g_euMatchState() == State::MatchState::MatchComplete;
  });
  UILoadingLogic::LoadToGameScene(
      std::string(EnumName(SceneNameUtil::GetSceneTypeByRoomId(state.ArenaId()))));
  driver.RunUntil("the start of play", [] {
    CheckServer();
    return GameMgr::Instance() != nullptr &&
           GameData::Instance().g_euGameState() == EuCameraState::eu_gaming_state;
  });
  Print("search and set-up");
}

// turn [idle]: plays the turn in hand: the local player's is shot (or, idle, left to run out), the
// opponent's watched; returns once the other side's turn has begun or the match has ended.
void Turn(Driver& driver, Arguments arguments) {
  if (!RoundMode()) throw LineFailed("a timed match has no turns (shot, until match over)");
  const bool idle = !arguments.empty() && arguments[0] == "idle";
  if (!arguments.empty() && !idle) throw LineFailed("usage: turn [idle]");
  const bool self = GameMgr::Instance() != nullptr && GameMgr::Instance()->IsSelf();
  const int32_t turn = Room().Turn();
  const int32_t round = Room().P1Data().RoundCnt();
  if (self && !idle) {
    driver.RunUntil("the local player's aim", [] {
      CheckServer();
      return MayShoot();
    });
    SteadyShot(driver);
  }
  driver.RunUntil("the change of turn", [turn, round] {
    CheckServer();
    if (Ended()) return true;
    const wire::CCRoomStatus& room = Room();
    return (room.Turn() != turn || room.P1Data().RoundCnt() != round) &&
           GameData::Instance().g_euGameState() == EuCameraState::eu_gaming_state;
  });
  Print(fmt::format("turn {} (round {}, {}{})", ++Run().turn, round, self ? "local" : "opponent",
                    self && idle ? ", left to run out" : ""));
}

// shot: one local shot in a timed match, as soon as the aim takes one.
void Shot(Driver& driver, Arguments) {
  driver.RunUntil("the local player's aim", [] {
    CheckServer();
    return MayShoot() || Ended();
  });
  if (Ended()) throw LineFailed("the match ended before the shot");
  SteadyShot(driver);
}

void UntilMatchOver(Driver& driver, Arguments) {
  driver.RunUntil("the end of the match", [] {
    CheckServer();
    return GameData::Instance().g_euGameState() == EuCameraState::eu_display_end_ui;
  });
  Print("end of the match");
}

// match totals: the server's script has run to its end, and the totals the client counts from the
// last room status equal the server's.
void Totals(Driver& driver, Arguments) {
  driver.RunUntil("the server's script", [] {
    CheckServer();
    return Seam().Server().Done();
  });
  const MatchServer& server = *Run().server;
  int p1 = 0, p2 = 0;
  GameMgr::CalTotalScore(Room(), p1, p2, RoundMode());
  fmt::print("totals: local {} opponent {}; the server's {} and {}; scores {} and {}\n", p1, p2,
             server.Total(server.P1()), server.Total(server.P2()),
             fmt::join(server.P1().scores, " "), fmt::join(server.P2().scores, " "));
  std::fflush(stdout);
  if (p1 != server.Total(server.P1()) || p2 != server.Total(server.P2()))
    throw LineFailed("the client's totals differ from the server's");
}

constexpr Command kCommands[] = {
    {"match", "SCRIPT", 1, 1, Match},   {"turn", "[idle]", 0, 1, Turn},
    {"shot", "", 0, 0, Shot},           {"until match over", "", 0, 0, UntilMatchOver},
    {"match totals", "", 0, 0, Totals},
};

}  // namespace

std::span<const Command> MatchCommands() { return kCommands; }

}  // namespace brisvane::drive
