#pragma once
// The battle scene manager: the wind of a stage or of the tutorial, and the scene's weather
// effect. The battle root makes one per battle scene.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string_view>

#include "game/frame/base/scene_name_util.h"

namespace brisvane {

class GameMgr;
class Node;
class Random;

class PlaySceneMgr {
 public:
  explicit PlaySceneMgr(GameMgr* playMgr);

  // The weather template of a scene kind, or empty for none.
  static std::string_view SpecialEffectName(SceneNameUtil::SceneType kind);
  // Places the weather effect under tParent, where it follows the main camera.
  void CreateSceneSpecialEffect(SceneNameUtil::SceneType kind, Node* tParent);
  // Draws the stage's wind once; it stays for all of the stage's rounds.
  void InitWindDataSingle();
  void InitWindDataSingle(Random& random);
  // windTimes 1 and 2 are the lesson's two winds; any other count clears the wind.
  void SetWindDataTutorial(int windTimes);
  // A drawn direction with its sideways part never smaller than its vertical part.
  static glm::vec2 SidewaysFirst(glm::vec2 dir);

  float m_WindVal = 0;
  glm::vec2 m_WindDir{0};  // in the player's frame: x to the right, y up
  bool m_IsInitWindSingle = false;
  bool m_IsInitWindSingleShow = false;

 private:
  // Hands the wind to the aim controller as a world direction.
  void ApplyWind(int refreshMode);

  GameMgr* m_PlayMgr;
};

}  // namespace brisvane
