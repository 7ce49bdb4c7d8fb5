/*
 * Steps the match panel through a scripted game. OnCreated loads the configuration if none is
 * there and fills the shared play data; OnStarted then opens the panel and starts Play, which
 * calls the panel's handlers between timed waits. RunTimer runs beside Play as a second routine
 * and feeds the slider, so the two agree only through their timings. A new room status goes into
 * the shared data before the panel is told of the turn.
 */
#include "showroom/match_hud_showroom.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "game/battle/play/play_scene_data.h"
#include "game/battle_view/scores/match_finish.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/load_file_util.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/panels/play/ui_play_game.h"
#include "game/ui/ui_mgr.h"
#include "game/wire/match.wire.h"
#include "game/wire/player_data.wire.h"

namespace brisvane::showroom {
namespace {

struct Seat {
  std::string id, name;
  std::vector<int32_t> scores;
};

// A room with the local player as P1 on the left; `turn` 0 is the local player's.
wire::CCRoomStatus Room(const Seat& self, const Seat& rival, int32_t turn, int32_t extra) {
  // The round count is taken from the scores, so a seat with {8, 9} reports 2 and cannot disagree
  // with its own list.
  auto user = [](const Seat& seat, int32_t position) {
    return wire::CCRoomUserData::CreateBuilder()
        .SetBaseData(wire::CCBaseData::CreateBuilder().SetId(seat.id).SetName(seat.name))
        .AddRangeScoreList(seat.scores)
        .SetRoundCnt(static_cast<int32_t>(seat.scores.size()))
        .SetPosition(position);
  };
  return wire::CCRoomStatus::CreateBuilder()
      .SetP1Data(user(self, 0))
      .SetP2Data(user(rival, 1))
      .SetTurn(turn)
      .SetExtraGameCnt(extra)
      .SetWind(2.4f)
      .SetWindDir(wire::CCVector2::CreateBuilder().SetX(0.6f).SetY(0.8f))
      .Build();
}

void SetRoom(const wire::CCRoomStatus& room) {
  GameData::Instance().playSceneData->SetRoomStatus(room);
}

// Looks the panel up afresh at each call; null when the manager, the panel or its component is
// absent.
UIPlayGame* Hud() {
  UIMgr* mgr = UIMgr::Instance();
  Node* node = mgr != nullptr ? mgr->GetPanelObj(UIPanelType::UIPlayGame) : nullptr;
  return node != nullptr ? node->GetComponent<UIPlayGame>().Get() : nullptr;
}

const std::string kSelfId = "s-1";

}  // namespace

void MatchHudShowroom::OnCreated() {
  if (GameData::Instance().ConfigFileMgr().StageCfg() == nullptr) LoadFileUtil::Offline_LoadFiles();
  GameData::Instance().GameStateManager().SetGameMode(Mode);
  // SetRoom writes through this pointer, so the fresh play data must be in place before the first
  // room status.
  GameData::Instance().playSceneData = std::make_shared<PlaySceneData>();
  SetRoom(Room({kSelfId, "Alex", {8, 9}}, {"r-2", "Mira", {10, 7}}, 0, 0));
}

void MatchHudShowroom::OnStarted() {
  if (UIMgr* mgr = UIMgr::Instance()) mgr->OpenPanel(UIPanelType::UIPlayGame);
  StartRoutine(Play());
}

Routine MatchHudShowroom::RunTimer(float from, float to) {
  for (float left = from; left > to; left -= Time::UnscaledDeltaTime()) {
    if (UIPlayGame* hud = Hud()) hud->UpdateSlider(left, TurnSeconds);
    co_await NextFrame{};
  }
  // The loop ends without showing the value that reached `to`, so the exact end is sent here:
  // RunTimer(12, 1) takes 11 seconds and finishes on 1.
  if (UIPlayGame* hud = Hud()) hud->UpdateSlider(to, TurnSeconds);
}

Routine MatchHudShowroom::Play() {
  co_await Seconds{0.5f};
  // Fetched once and kept across the waits below, so the panel has to stay open until the script
  // ends.
  UIPlayGame* hud = Hud();
  if (hud == nullptr) co_return;
  const bool timing = Mode == State::GameMode::Timing;
  hud->OnTargetDisChange(120);
  hud->OnRoundTurn();
  hud->SetWindState(2.4f, {0.6f, 0.8f}, WindState::RefreshTweenMode::NormalRefresh);
  hud->StartRoundTimer();
  // From 12 s left: yellow below 10 s, red below 2.5 s (Timing measures against 20 s too).
  StartRoutine(RunTimer(12, 1));
  co_await Seconds{5};  // 5.5 s
  if (timing) {
    // Both shots land together: the rival's moves its total at once, the local one pops up.
    hud->OnShootScore(10, -1, 17, 3, true, [] {});
    hud->OnShootScore(9, -1, 17, 3, false, [] {});
    co_await Seconds{5.5f};  // 11 s
    hud->OnEnterShoot();
    hud->OnStartAimShoot();
    co_await Seconds{1.5f};  // 12.5 s: time is up
    hud->OnCancelShoot();
    // RunTimer came to rest on 1 at 11.5 s, so the last step to 0 is made by hand.
    hud->UpdateSlider(0, TurnSeconds);
    if (hud->matchFinish) {
      hud->matchFinish->Init();
      hud->matchFinish->ShowUI();
    }
    co_return;
  }
  co_await Seconds{6};  // 11.5 s
  hud->OnEnterShoot();
  hud->OnStartAimShoot();
  co_await Seconds{1};  // 12.5 s
  hud->OnShot();
  hud->StopRoundTimer();
  // 17 is the local total before this shot, 8 + 9; the 10 joins the list with the next room
  // status, making 27.
  hud->OnShootScore(10, -1, 17, 3, true, nullptr);
  hud->OnFinishShoot();
  co_await Seconds{2.5f};  // 15 s
  SetRoom(Room({kSelfId, "Alex", {8, 9, 10}}, {"r-2", "Mira", {10, 7}}, 1, 0));
  hud->OnRoundTurn();
  hud->StartRoundTimer();
  StartRoutine(RunTimer(18, 14));
  co_await Seconds{2.5f};  // 17.5 s
  hud->OnClickScreenResponse(State::ScreenResponseType::TurnOpponent, {0, -300, 0});
  co_await Seconds{1};  // 18.5 s
  hud->StopRoundTimer();
  hud->OnShootScore(10, -1, 17, 3, false, nullptr);
  co_await Seconds{2.5f};  // 21 s: level after five rounds each
  // Both lists add up to 44, the totals sent just after, and the extra game count goes to 1 with
  // the tie.
  SetRoom(Room({kSelfId, "Alex", {8, 9, 10, 9, 8}}, {"r-2", "Mira", {10, 7, 10, 9, 8}}, 0, 1));
  hud->OnRefreshScore(44, 44);
  hud->OnRoundTurn();
}

}  // namespace brisvane::showroom
