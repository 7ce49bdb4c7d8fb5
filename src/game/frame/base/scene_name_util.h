#pragma once
// Scene names and kinds, tests on the loaded scene, and the render and physics layers. A battle
// scene is loaded by the name of its kind ("SceneDesert"); the arena table gives each arena's kind.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/enum_names.h"

namespace brisvane {

class Node;

class SceneNameUtil {
 public:
  static constexpr std::string_view StartScene = "Start";
  static constexpr std::string_view LoadingScene = "Loading";
  static constexpr std::string_view MainUIScene = "MainUI";
  static constexpr std::string_view TutorialMatch = "TutorialMatch";
  static constexpr std::string_view SceneInDoor = "SceneIndoor";

  BRISVANE_MEMBER_ENUM(SceneType, SceneStadium = 1, SceneIndoor = 2, SceneDesert = 3, SceneSnow = 4,
                       SceneNightfall = 5, SceneValley = 6, SceneBattle = 7, Start = 8, Loading = 9,
                       MainUI = 10, TutorialMatch = 11)

  // The arena's scene kind; SceneStadium, after logging, for an arena the table lacks.
  static SceneType GetSceneTypeByRoomId(int32_t arenaId);
  // The loaded scene is neither "Start" nor "Loading".
  static bool IsGameScene();
  // Not empty and none of "Start", "Loading" and "MainUI".
  static bool IsBattleScene(std::string_view sceneName);
  static bool IsMianUI();
  // "Start" or "Loading".
  static bool IsLoading();
};

// Layer numbers of nodes, for drawing and for what a bullet can hit.
class SceneLayer {
 public:
  static constexpr int32_t Default = 0;
  static constexpr int32_t UI = 5;
  static constexpr int32_t Target = 10;
  static constexpr int32_t Ground = 12;
  static constexpr int32_t Bullet = 13;
  static constexpr int32_t Gun = 14;
  static constexpr int32_t Smoke = 15;
  static constexpr int32_t Metal = 16;
  static constexpr int32_t PlayerHead = 17;
  static constexpr int32_t Body = 18;
  static constexpr int32_t Woodiness = 20;
  static constexpr int32_t Player = 21;
  // Target, Ground, Metal, Body and Woodiness.
  static constexpr int32_t BulletHitLayerMask =
      1 << Target | 1 << Ground | 1 << Metal | 1 << Body | 1 << Woodiness;
  static_assert(BulletHitLayerMask == 1381376);

  // The node and every descendant, depth first; nothing for no node.
  static void SetLayerRecursively(Node* node, int32_t layer);
};

class SceneTag {
 public:
  static constexpr std::string_view TargetRound = "TargetRound";
};

}  // namespace brisvane
