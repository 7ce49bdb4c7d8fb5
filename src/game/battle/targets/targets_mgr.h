#pragma once
// The battle scene's owner of targets and carriers: it builds one target on one carrier per seat
// from the target and carrier tables, places them along the shooter's line of fire with distance
// boards every 10 m, and answers the shot's questions by seat (0 the local player, 1 the
// opponent): target planes, carriers, anchors, motion time, whether a target may be shot.

#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "game/frame/base/scene_name_util.h"
#include "game/frame/base/state.h"

namespace brisvane {

class Node;
class TargetBase;
class TargetMoveBase;
namespace wire {
class CCTargetSubObject;
}

class TargetsMgr : public Component {
 public:
  static void Describe(Class<TargetsMgr>&) {}

  static constexpr float DIS_COMPENSATION = 1.6f;  // metres between the given distance and a target
  static constexpr std::string_view disFlagPath = "scene_shejichang05_guanggao_3_Dis";
  static constexpr std::string_view disFlagNumberMatPath = "scene_aolinpike_guanggao_2_Dis";
  static constexpr std::string_view disFlagNumber = "scene_shejichang05_guanggao_3_2";

  // Where the shooters stand when the targets are built; the battle root tells before InitTargets.
  struct Shooters {
    State::GameMode mode = State::GameMode::Single;
    glm::vec3 playerPos{0};
    glm::vec3 playerForward{0, 0, 1};
    glm::vec3 playerRight{1, 0, 0};
    glm::vec3 opponentPos{0};
  };
  void SetShooters(const Shooters& shooters) { shooters_ = shooters; }

  void InitTargets(int targetId, int carrierId, float horizonOff, int initVerticalOff,
                   float moveSpeed, float moveDir, SceneNameUtil::SceneType euSceneType,
                   int targetNum);
  void GenerateTargets(int targetId, int carrierId, float horizonOff, float initVerticalPos,
                       float moveSpeed, float moveDir, int targetNum);
  void InitTargetDisFlag(int flagCount, int targetNum, float horizonOff);
  // The number of distance boards for a start distance on a scene kind; none on the battle ground.
  static int DisFlagCount(SceneNameUtil::SceneType sceneType, int initVerticalOff);

  float TargetVerticalDis() const { return verticalDis; }
  // Stores the distance plus DIS_COMPENSATION and tells the listeners.
  void SetTargetVerticalDis(float distance);
  void RegisterDisChangeListener(Object* owner, std::function<void(float)> listener);
  glm::vec3 PlayerInitForward() const { return _initForward; }

  // Seat rule A: a negative index, or any index with one target, means seat 0.
  void StartTargetsMov(int index);
  void StopTargetsMov(int index);
  Node* GetAnchorTransform(int index);
  Node* GetTarget(int index);
  Node* GetAimPos(int index);
  // Seat rule B: an index out of range means seat 0.
  std::vector<wire::CCTargetSubObject> GetTargetLayerObject(int index);
  TargetBase* GetTargetInfo(int index);
  glm::vec3 GetTargetCenterMidPos(int index);
  bool CanShoot(int index);
  // Seat rule C: an index out of range means the last seat.
  Node* TargetObjectTransform(int index);
  // The world z of that target's root; -1, logged, past the end.
  float GetTargetZPlane(int index);

  void StartAllTargetsMov();
  void StopAllTargetsMov();
  float GetTargetMoveTime();
  std::vector<Node*> GetTargetsObj();
  static int TargetsListCompare(const Node* x, const Node* y);
  std::vector<float> GetTargetsZPlane();
  // From the aim's point on the target's plane to its nearest face; zero and -1 for an aim that
  // meets no plane.
  glm::vec3 GetWantedDir(glm::vec3 eyePos, glm::vec3 aimDir, int targetIndex, float& toCenterDis);
  int GetTargetMaxNum();
  void ChangeRedXState(bool isPlayerShoot);
  float UpdatePvpModeTargetPos(bool updatewinddata);
  void UpdatePositionAfterShoot(Node* targetObj, glm::vec3 playPos, float offDis, float horiZonOff);
  void Recover();

  int TargetCount() const { return static_cast<int>(targetsList.size()); }
  TargetMoveBase* Mover(int index) const;
  Node* CarrierObj() const { return CarrierObj_.Get(); }
  Node* PlayerBulletHole() const { return playerBulletHole.Get(); }
  Node* OppoPlayerBulletHole() const { return oppoPlayerBulletHole.Get(); }

 private:
  int RuleA(int index) const;
  int RuleB(int index) const;
  int RuleC(int index) const;

  std::vector<Ref<Node>> carrierList;
  std::vector<glm::vec2> carrierInitPos;  // horizontal offset, initial distance
  std::vector<Ref<TargetMoveBase>> targetMovList;
  std::vector<Ref<Node>> targetObjectList;
  std::vector<Ref<TargetBase>> targetsList;
  std::vector<Ref<Node>> aimPosList;
  int lastRoundCnt = -1;
  glm::vec2 matTiling{0.25f, 0.25f};
  static const std::map<int, glm::vec2>& map_MatOffset();
  Ref<Node> playerBulletHole;
  Ref<Node> oppoPlayerBulletHole;
  Ref<Node> CarrierObj_;
  glm::vec3 _initForward{0, 0, 1};
  glm::vec3 _initRight{1, 0, 0};
  int m_iTargetNumCount = 0;
  Ref<Node> m_objRedX;
  float verticalDis = 0;
  Event<float> TargetDisChangeHandler;
  Shooters shooters_;
  SceneNameUtil::SceneType sceneType_ = SceneNameUtil::SceneType::SceneValley;
};

}  // namespace brisvane
