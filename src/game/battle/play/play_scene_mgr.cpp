/*
 * Chooses the wind and passes it on, and hangs a scene's weather effect under a node. A stage
 * draws its wind at random within the limits of its table row, while the tutorial takes fixed
 * values. Both store the result in m_WindVal and m_WindDir and then call ApplyWind, which reads
 * those members, so they must be set first.
 */
#include "game/battle/play/play_scene_mgr.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "game/battle/play/game_mgr.h"
#include "game/battle/targets/targets_mgr.h"
#include "game/battle_view/aim/camera_ctl.h"
#include "game/battle_view/flight/bullet_cam_ctl.h"
#include "game/battle_view/shooter/player_ani_mgr.h"
#include "game/config/assets/assets_file_data_mgr.h"
#include "game/config/config_file_data_mgr.h"
#include "game/frame/game_data.h"
#include "game/model/interact_data.h"
#include "game/single/tutorial_info_mgr.h"
#include "game/single/ui_single_game.h"

namespace brisvane {

PlaySceneMgr::PlaySceneMgr(GameMgr* playMgr) : m_PlayMgr(playMgr) {}

std::string_view PlaySceneMgr::SpecialEffectName(SceneNameUtil::SceneType kind) {
  switch (kind) {
    case SceneNameUtil::SceneType::SceneSnow: return "xuehua";
    case SceneNameUtil::SceneType::SceneNightfall: return "fengye";
    case SceneNameUtil::SceneType::SceneValley:
    case SceneNameUtil::SceneType::SceneBattle: return "lvye";
    default: return {};
  }
}

void PlaySceneMgr::CreateSceneSpecialEffect(SceneNameUtil::SceneType kind, Node* tParent) {
  if (tParent == nullptr) Log::Error("tParent is null !!!");
  std::string_view name = SpecialEffectName(kind);
  if (name.empty()) return;
  Ref<Node> effect = AssetsFileDataMgr::LoadPfb(name);
  if (!effect) return;
  effect->SetParent(tParent, false);
  // The effect sits exactly at its parent's origin, whatever pose the template carried.
  effect->SetLocalPosition(glm::vec3(0));
  effect->SetLocalEulerAngles(glm::vec3(0));
  effect->SetLocalScale(glm::vec3(1));
}

// Swapping the parts keeps the length, and each sign travels with its number: (0.6, -0.8) becomes
// (-0.8, 0.6).
glm::vec2 PlaySceneMgr::SidewaysFirst(glm::vec2 dir) {
  return std::abs(dir.x) < std::abs(dir.y) ? glm::vec2(dir.y, dir.x) : dir;
}

void PlaySceneMgr::InitWindDataSingle() { InitWindDataSingle(Random::Game()); }

void PlaySceneMgr::InitWindDataSingle(Random& random) {
  const StageCfg* stages = GameData::Instance().ConfigFileMgr().StageCfg();
  const int32_t stageId = GameData::Instance().InteractData().CurrentStageId();
  CfgRow<StageCfgItem> row = stages != nullptr ? (*stages)[stageId] : CfgRow<StageCfgItem>();
  // Leaves the previous wind and m_IsInitWindSingle untouched.
  if (!row) return;  // logged by the table
  // A point inside the unit circle, by rejection, then its direction.
  glm::vec2 point(0);
  // Points outside the circle are redrawn, as (0.9, 0.9) is with a squared length of 1.62; keeping
  // them would favour the diagonals. Zero is redrawn because it cannot be normalized.
  do {
    point = glm::vec2(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
  } while (glm::dot(point, point) > 1 || glm::dot(point, point) == 0);
  const glm::vec2 dir = SidewaysFirst(glm::normalize(point));
  const float r = random.Range(0.0f, 1.0f);
  // With limits 2 and 6, an r of 0.25 gives a wind of 3.
  m_WindVal = row->m_WindMin + r * (row->m_WindMax - row->m_WindMin);
  m_WindDir = dir;
  m_IsInitWindSingle = true;
  ApplyWind(0);
}

void PlaySceneMgr::SetWindDataTutorial(int windTimes) {
  if (windTimes == 2) {
    m_WindDir = TutorialVar::SecondWindDir();
    m_WindVal = TutorialVar::SecondWindValue;
  } else if (windTimes == 1) {
    m_WindDir = TutorialVar::FirstWindDir();
    m_WindVal = TutorialVar::FirstWindValue;
  } else {
    m_WindDir = glm::vec2(0);
    m_WindVal = 0;
  }
  ApplyWind(2);
}

void PlaySceneMgr::ApplyWind(int refreshMode) {
  glm::vec3 world(m_WindDir, 0);
  if (Node* frame = m_PlayMgr->m_TPlayerDir()) world = frame->TransformDirection(world);
  // A cleared wind stays zero here; normalizing it would divide by zero.
  if (glm::dot(world, world) > 0) world = glm::normalize(world);
  // The HUD gets the direction in the player's frame, the aim controller the world one. Either is
  // skipped if absent.
  if (UIPlay* hud = m_PlayMgr->UIPlayGameCtl())
    hud->SetWindState(m_WindVal, m_WindDir, static_cast<WindState::RefreshTweenMode>(refreshMode));
  if (CameraCtl* aim = m_PlayMgr->MainCamCtl()) aim->InitWindData(m_WindVal, world);
}

}  // namespace brisvane
