#pragma once
// The level progress of the older single-player screens, kept in the key-value store: each of the
// 120 levels' stars, the highest unlocked level and the level being played. One lives from the
// front end's first scene on and survives every scene load.

#include <array>
#include <cstdint>
#include <string>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class GameManager : public Component {
 public:
  static constexpr int32_t kLevelCount = 120;

  static void Describe(Class<GameManager>&) {}

  // The one progress keeper, or none before the front end made it.
  static GameManager* Instance() { return instance_; }
  static bool IsLevel(int32_t level) { return level >= 1 && level <= kLevelCount; }

  // -1 locked, 0 open without stars, 1 to 3; -1 for a level outside 1 to 120.
  int32_t GetStars(int32_t level);
  // Ignored, with a log, for a level outside 1 to 120.
  void SetStars(int32_t level, int32_t stars);
  int32_t GetLastUnlockedLevel();
  void SetLastUnlockedLevel(int32_t level);
  int32_t GetCurrentPlayingLevel();
  void SetCurrentPlayingLevel(int32_t level);

  const std::string KeyLastUnlokedLevel = "LastUnlockedLevel";
  const std::string KeyLevelStarInfo = "LevelStarInfo-";
  const std::string KeyCurrentLevele = "CurrentLevel";
  int32_t LastUnlockedLevel = 1;
  int32_t CurrentPlayingLevel = -1;
  // Indexed by level number; entry 0 is unused.
  std::array<int32_t, kLevelCount + 1> LevelStars{};

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  static GameManager* instance_;
};

}  // namespace brisvane
