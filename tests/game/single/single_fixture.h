#pragma once
// A single-player stage on a fake clock: the stage table, the stage display with its result,
// pause, counter and reward parts, and the older screens' level progress.

#include <string>
#include <vector>

#include "engine/core/paths.h"
#include "engine/core/store.h"
#include "engine/scene/scene_fixture.h"
#include "game/config/config_test_util.h"
#include "game/config/load_file_util.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/model/interact_data.h"
#include "game/model/player_data.h"
#include "game/services/audio_sound_ctrl.h"
#include "game/single/game_manager.h"
#include "game/single/single_classes.h"
#include "game/single/ui_pause_single.h"
#include "game/single/ui_single_game.h"
#include "game/single/ui_single_result.h"
#include "game/single/uui_reward.h"
#include "game/single/uui_timer_counter.h"
#include "game/ui/ui_classes.h"
#include "game/ui/ui_mgr.h"

namespace brisvane::testing {

class StageTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Classes::RegisterEngine();
    RegisterSingleClasses();
    Store::DeleteAll();
    Paths::SetContentRoot(content_.Path());
    // Stages 1 and 7 score bronze 10, silver 20, gold 30; stage 120 is the last.
    content_.WriteTable("Cfg/StageCfg.csv",
                        {"stages", "3", "m_Id,m_Scene,m_Bronze,m_Silver,m_Golden,", "1,6,10,20,30,",
                         "7,6,10,20,30,", "120,6,10,20,30,"});
    LoadFileUtil::Offline_LoadFiles();
    // The pause dialog and the rate prompt, which the stage's panel manager opens from their
    // templates.
    RegisterUIClasses();
    content_.Write("Templates/UIPanel/UIPauseSingle.xml",
                   "<Node name=\"UIPauseSingle\"><UIPanel/><UIPauseSingle/></Node>");
    content_.Write("Templates/UIPanel/UUIRateus.xml",
                   "<Node name=\"UUIRateus\"><UIPanel/><UUIRateus/></Node>");
    content_.Write("Templates/UIPanel/UIScreenPanel.xml",
                   "<Node name=\"UIScreenPanel\"><UIPanel/><UIScreenListener/></Node>");
    content_.Write("Templates/UIPanel/UIDisable.xml",
                   "<Node name=\"UIDisable\"><UIPanel/><UIDisable/>"
                   "<Node name=\"Adapte_F\"><Node name=\"Bg\"/></Node></Node>");
    NewNode("Sound")->AddComponent<AudioSoundCtrl>();  // the result sounds play through it
    progress = NewNode("GameManager")->AddComponent<GameManager>();
  }

  // A stage display with every part it drives; the stage id is set first.
  void OpenStage(int32_t stageId) {
    GameData::Instance().InteractData().SetCurrentStageId(stageId);
    Node* root = stage_ = NewNode("StageUI");
    counter = NewNode("Counter", root)->AddComponent<UUITimerCounter>();
    reward = NewNode("Reward", root)->AddComponent<UUIReward>();
    Node* result = NewNode("PanelWinOrLoose", root);
    result->SetActive(false);
    NewNode("UI", root)->AddComponent<UIMgr>();
    Node* hudNode = NewNode("Hud", root);
    hud = hudNode->AddComponent<UISingleGame>();
    win = result->AddComponent<UISingleWin>();
    fail = result->AddComponent<UISingleFail>();
    win->_UISingleGame = hud;
    win->_UuiReward = reward;
    fail->_UISingleGame = hud;
    hud->PanelWinOrLoose = result;
    hud->_UUITimerCounter = counter;
    hud->_UUIReward = reward;
    Frames(1);
  }
  void CloseStage() {
    if (stage_ != nullptr) DestroyNow(stage_);
    stage_ = nullptr;
  }
  // A fresh progress keeper on the stored progress, as at the game's next start.
  void RestartProgress() {
    DestroyNow(&progress->GetNode());
    progress = NewNode("GameManager")->AddComponent<GameManager>();
  }
  // A landed shot and its pop-up's end.
  void Shoot(int32_t ring) {
    hud->OnShootScore(ring);
    hud->UpdateRound();
  }
  int32_t Total() { return GameData::Instance().GameStateManager().SingleFinalScore(); }
  int64_t Coins() { return GameData::Instance().PlayerData().BaseItem().m_Coin; }
  int64_t Gems() { return GameData::Instance().PlayerData().BaseItem().m_Gem; }
  bool ResultShown() { return hud->PanelWinOrLoose->ActiveSelf(); }

  ScratchDir content_;
  Node* stage_ = nullptr;
  GameManager* progress = nullptr;
  UISingleGame* hud = nullptr;
  UISingleWin* win = nullptr;
  UISingleFail* fail = nullptr;
  // The pause dialog while the manager lists it.
  UIPauseSingle* Pause() {
    Node* node = UIMgr::Instance() != nullptr
                     ? UIMgr::Instance()->GetPanelObj(UIPanelType::UIPauseSingle)
                     : nullptr;
    return node != nullptr ? node->GetComponent<UIPauseSingle>().Get() : nullptr;
  }
  bool PauseShown() {
    return UIMgr::Instance() != nullptr && UIMgr::Instance()->IsShowing(UIPanelType::UIPauseSingle);
  }
  UUITimerCounter* counter = nullptr;
  UUIReward* reward = nullptr;
};

}  // namespace brisvane::testing
