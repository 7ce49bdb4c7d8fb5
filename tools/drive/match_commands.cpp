// match, turn, shot, until match over, match totals, threads: a whole match on loopback between the
// game and the scripted server. The search is asked for as the match field's button asks, and the
// battle loaded as the matching screen loads it; from then on the game plays its own road and the
// driver only touches the screen. Every turn prints the requests the server took in it.

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "commands.h"
#include "driver.h"
#include "engine/core/enum_names.h"
#include "engine/scene/scene.h"
#include "game/battle/play/game_mgr.h"
#include "game/battle/play/play_scene_data.h"
#include "game/battle_view/aim/camera_ctl.h"
#include "game/battle_view/aim/gesture_recognition_shoot.h"
#include "game/battle_view/shooter/player_ani_mgr.h"
#include "game/frame/base/scene_name_util.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/front/loading/ui_loading_logic.h"
#include "game/net/messages/net_mgr.h"
#include "game/net/tavrin_net_work.h"
#include "game/wire/match.wire.h"
#include "game/wire/messages.wire.h"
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
constexpr int32_t kChangeTurn = 504;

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

// The requests since the last print, heartbeats left out and repeats counted:
// "502 x4, 501, 504 (normal)".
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
    if (requests[i].msgCode == kChangeTurn) {
      // A change of turn says why it is asked for.
      flush();
      repeats = 0;
      last = 0;
      const auto change = wire::CCChangeTurnRequest::ParseFrom(requests[i].content);
      if (!text.empty()) text += ", ";
      text += fmt::format("{} ({})", kChangeTurn,
                          change.Reason() == static_cast<int32_t>(State::ChangeTurnReason::TimeOver)
                              ? "time-over"
                              : "normal");
      continue;
    }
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

// Runs until the test holds; a failure says where the server's script waits and what came.
void Until(Driver& driver, std::string_view what, const std::function<bool()>& test) {
  try {
    driver.RunUntil(what, [&test] {
      CheckServer();
      return test();
    });
  } catch (const LineFailed& failure) {
    throw LineFailed(fmt::format("{}; the server waits at \"{}\", requests since: {}",
                                 failure.what(), Seam().Server().Waiting(), NewRequests()));
  }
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
  Until(driver, "the menu online",
        [seam] { return seam->Net().LoggedIn() && Scenes::CurrentName() == "MainUI"; });
  Print("log-in");
  const MatchServer::Options& options = server->Settings();
  TavrinNetWork::NetMgr().SendMatchEnterRequest(options.roomType, options.arenaId);
  GameStateMgr& state = GameData::Instance().GameStateManager();
  Until(driver, "the match found",
        [&state] { return state.g_euMatchState() == State::MatchState::MatchComplete; });
  UILoadingLogic::LoadToGameScene(
      std::string(EnumName(SceneNameUtil::GetSceneTypeByRoomId(state.ArenaId()))));
  Until(driver, "the start of play", [] {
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
    Until(driver, "the local player's aim", MayShoot);
    SteadyShot(driver);
  }
  Until(driver, "the change of turn", [turn, round] {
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
  Until(driver, "the local player's aim", [] { return MayShoot() || Ended(); });
  if (Ended()) throw LineFailed("the match ended before the shot");
  SteadyShot(driver);
}

void UntilMatchOver(Driver& driver, Arguments) {
  Until(driver, "the end of the match",
        [] { return GameData::Instance().g_euGameState() == EuCameraState::eu_display_end_ui; });
  Print("end of the match");
}

// match totals: the server's script has run to its end, and the totals the client counts from the
// last room status equal the server's.
void Totals(Driver& driver, Arguments) {
  Until(driver, "the server's script", [] { return Seam().Server().Done(); });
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

// expect turn ROUND local|opponent: the battle is in play in that round, on that side's turn.
void ExpectTurn(Driver& driver, Arguments arguments) {
  const int round = ArgumentInt(arguments[0], "ROUND");
  if (arguments[1] != "local" && arguments[1] != "opponent")
    throw LineFailed("usage: expect turn ROUND local|opponent");
  const bool local = arguments[1] == "local";
  driver.RunUntil("the battle in play", [] {
    return GameMgr::Instance() != nullptr &&
           GameData::Instance().g_euGameState() == EuCameraState::eu_gaming_state;
  });
  const int held = Room().P1Data().RoundCnt();
  const bool self = GameMgr::Instance()->IsSelf();
  if (held != round || self != local)
    throw LineFailed(fmt::format("round {}, the {} turn", held, self ? "local" : "opponent's"));
}

// One thread's CPU time (ms) and voluntary wake-ups so far, from the kernel's accounts.
struct ThreadUse {
  double cpuMs = 0;
  long wakeups = 0;
};
std::map<std::string, ThreadUse> ThreadUses() {
  std::map<std::string, ThreadUse> uses;
  const double tick = 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    ThreadUse use;
    std::ifstream stat(task.path() / "stat");
    std::string line;
    std::getline(stat, line);
    // The fields after the name in parentheses: state is the 3rd, utime the 14th, stime the 15th.
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::vector<std::string> fields;
    for (std::string field; rest >> field;) fields.push_back(field);
    if (fields.size() > 12) use.cpuMs = (std::stod(fields[11]) + std::stod(fields[12])) * tick;
    std::ifstream status(task.path() / "status");
    while (std::getline(status, line)) {
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
        use.wakeups = std::stol(line.substr(line.find(':') + 1));
    }
    uses[task.path().filename().string()] = use;
  }
  return uses;
}

// threads SECONDS: nothing moves for that long in real time (no frame runs, nothing is sent),
// and each thread other than the game's own reports the CPU time and the wake-ups it took.
void Threads(Driver&, Arguments arguments) {
  const float seconds = ArgumentFloat(arguments[0], "SECONDS");
  const std::string main = std::to_string(getpid());
  const std::map<std::string, ThreadUse> before = ThreadUses();
  std::this_thread::sleep_for(std::chrono::duration<float>(seconds));
  double cpu = 0, busiest = 0;
  long wakeups = 0, mostWakeups = 0;
  int threads = 0, waking = 0;
  for (const auto& [tid, use] : ThreadUses()) {
    if (tid == main || !before.contains(tid)) continue;
    const double spent = use.cpuMs - before.at(tid).cpuMs;
    cpu += spent;
    busiest = std::max(busiest, spent);
    const long woke = use.wakeups - before.at(tid).wakeups;
    wakeups += woke;
    mostWakeups = std::max(mostWakeups, woke);
    waking += woke > 0 ? 1 : 0;
    ++threads;
  }
  fmt::print(
      "{{\"idle_s\":{:.1f},\"threads\":{},\"cpu_ms\":{:.1f},\"busiest_cpu_ms\":{:.1f},"
      "\"wakeups_per_s\":{:.1f},\"waking_threads\":{},\"most_wakeups_per_s\":{:.1f}}}\n",
      seconds, threads, cpu, busiest, static_cast<double>(wakeups) / seconds, waking,
      static_cast<double>(mostWakeups) / seconds);
  std::fflush(stdout);
}

// match seam: the real time the seam spent settling the link in each frame since the last call,
// which the frames' simulation time includes though the game does not: its 99th percentile and
// its most, as one JSON line.
void SeamTimes(Driver&, Arguments) {
  std::vector<double> ms = Seam().TakeSettleMs();
  std::sort(ms.begin(), ms.end());
  const double p99 = ms.empty() ? 0 : ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
  fmt::print("{{\"settles\":{},\"settle_ms_p99\":{:.3f},\"settle_ms_max\":{:.3f}}}\n", ms.size(),
             p99, ms.empty() ? 0.0 : ms.back());
  std::fflush(stdout);
}

constexpr Command kCommands[] = {
    {"match", "SCRIPT", 1, 1, Match},
    {"turn", "[idle]", 0, 1, Turn},
    {"shot", "", 0, 0, Shot},
    {"until match over", "", 0, 0, UntilMatchOver},
    {"match totals", "", 0, 0, Totals},
    {"match seam", "", 0, 0, SeamTimes},
    {"threads", "SECONDS", 1, 1, Threads},
    {"expect turn", "ROUND local|opponent", 2, 2, ExpectTurn},
};

}  // namespace

std::span<const Command> MatchCommands() { return kCommands; }

void PlayMatchOf(std::shared_ptr<MatchServer> match) { Run().server = std::move(match); }

}  // namespace brisvane::drive
