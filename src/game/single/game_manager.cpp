/*
 * Keeps the stars, the highest unlocked level and the level being played in step between public
 * fields and the key-value store. Setters write both, and getters read the store again and refresh
 * the field, so the store's value wins.
 */
#include "game/single/game_manager.h"

#include "engine/core/log.h"
#include "engine/core/store.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace brisvane {

GameManager* GameManager::instance_ = nullptr;

void GameManager::OnCreated() {
  instance_ = this;
  LevelStars.fill(-1);
  // On a first run no level has a stored value, so level 1 is opened with 0 stars; later runs find
  // it stored and leave it alone.
  if (GetStars(1) == -1) SetStars(1, 0);
  SetCurrentPlayingLevel(-1);
  Scenes::KeepAcrossLoads(&GetNode());
}

void GameManager::OnDestroyed() {
  // A keeper that is no longer the current one must not clear the pointer to its successor.
  if (instance_ == this) instance_ = nullptr;
}

int32_t GameManager::GetStars(int32_t level) {
  if (!IsLevel(level)) return -1;
  return LevelStars[level] = Store::GetInt(KeyLevelStarInfo + std::to_string(level), -1);
}

void GameManager::SetStars(int32_t level, int32_t stars) {
  if (!IsLevel(level)) {
    Log::Warning("GameManager: no level {} to give {} stars", level, stars);
    return;
  }
  LevelStars[level] = stars;
  Store::SetInt(KeyLevelStarInfo + std::to_string(level), stars);
}

int32_t GameManager::GetLastUnlockedLevel() {
  return LastUnlockedLevel = Store::GetInt(KeyLastUnlokedLevel, 1);
}

void GameManager::SetLastUnlockedLevel(int32_t level) {
  LastUnlockedLevel = level;
  Store::SetInt(KeyLastUnlokedLevel, level);
}

int32_t GameManager::GetCurrentPlayingLevel() {
  return CurrentPlayingLevel = Store::GetInt(KeyCurrentLevele, 0);
}

void GameManager::SetCurrentPlayingLevel(int32_t level) {
  CurrentPlayingLevel = level;
  Store::SetInt(KeyCurrentLevele, level);
}

}  // namespace brisvane
