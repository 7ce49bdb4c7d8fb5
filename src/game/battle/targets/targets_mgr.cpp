/*
 * Builds targets and carriers into parallel lists in which one index names the same seat, then
 * places them and answers questions about them by seat. SetShooters has to come before
 * InitTargets, because the building step copies the shooter's directions and later placements work
 * with that copy. In single mode the carriers are placed while they are built; otherwise their
 * places come from the room status, again whenever the lower of the two players' round counts
 * changes. Seat questions first pass the index through one of three rules and then through a
 * bounds check, so an empty list gives null or a neutral value.
 */
#include "game/battle/targets/targets_mgr.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/assets/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/battle/carriers/target_move_base.h"
#include "game/battle/play/game_mgr.h"
#include "game/battle/play/play_scene_data.h"
#include "game/battle/targets/target_base.h"
#include "game/config/assets/assets_file_data_mgr.h"
#include "game/config/config_file_data_mgr.h"
#include "game/frame/base/var.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/wire/match.wire.h"

namespace brisvane {

// The keys run from 10 to 150 in steps of 10 and fill 15 of the 16 cells; v falls as the number
// grows, so 60 is the second cell of the row at v 0.5.
const std::map<int, glm::vec2>& TargetsMgr::map_MatOffset() {
  // The distance numbers' cells in the board's 4 x 4 atlas.
  static const std::map<int, glm::vec2> offsets{
      {10, {0, 0.75f}}, {20, {0.25f, 0.75f}},  {30, {0.5f, 0.75f}},  {40, {0.75f, 0.75f}},
      {50, {0, 0.5f}},  {60, {0.25f, 0.5f}},   {70, {0.5f, 0.5f}},   {80, {0.75f, 0.5f}},
      {90, {0, 0.25f}}, {100, {0.25f, 0.25f}}, {110, {0.5f, 0.25f}}, {120, {0.75f, 0.25f}},
      {130, {0, 0}},    {140, {0.25f, 0}},     {150, {0.5f, 0}}};
  return offsets;
}

void TargetsMgr::InitTargets(int targetId, int carrierId, float horizonOff, int initVerticalOff,
                             float moveSpeed, float moveDir, SceneNameUtil::SceneType euSceneType,
                             int targetNum) {
  sceneType_ = euSceneType;
  m_iTargetNumCount = targetNum;
  // Has to run before the boards are set up, since it fills _initForward and _initRight, which
  // their positions use.
  GenerateTargets(targetId, carrierId, horizonOff, static_cast<float>(initVerticalOff), moveSpeed,
                  moveDir, targetNum);
  // The red X exists only with two targets. It waits 100 m up until ChangeRedXState moves it, and
  // stays null otherwise.
  if (targetNum == 2) {
    m_objRedX = AssetsFileDataMgr::LoadPfb("hongX");
    if (m_objRedX) m_objRedX->SetPosition({0, 100, 0});
  }
  InitTargetDisFlag(DisFlagCount(euSceneType, initVerticalOff), targetNum, horizonOff);
}

int TargetsMgr::DisFlagCount(SceneNameUtil::SceneType sceneType, int initVerticalOff) {
  // The battle ground has a farthest distance but no boards to count it.
  if (sceneType == SceneNameUtil::SceneType::SceneBattle) return 0;
  int sceneMax = Var::GetSceneMaxVerticalDis(static_cast<int32_t>(sceneType)) / 10;
  // The offset is whole, so adding 1.6 and cutting the fraction adds 1. An offset of 28 gives 29
  // and 29 / 10 + 2 = 4 boards, while 29 gives 30 and 5 boards. The boards thus reach past the
  // target unless the scene's limit is lower.
  auto start = static_cast<int>(static_cast<double>(initVerticalOff) + 1.6);
  return std::min(sceneMax, start / 10 + 2);
}

void TargetsMgr::GenerateTargets(int targetId, int carrierId, float horizonOff,
                                 float initVerticalPos, float moveSpeed, float moveDir,
                                 int targetNum) {
  // Both directions are copied once here. The boards, the red X and UpdatePositionAfterShoot read
  // the copies, while the shooters' positions are still read from shooters_.
  _initForward = shooters_.playerForward;
  _initRight = shooters_.playerRight;
  ConfigFileDataMgr& tables = GameData::Instance().ConfigFileMgr();
  CfgRow<TargetCfgItem> row =
      tables.TargetCfg() != nullptr ? (*tables.TargetCfg())[targetId] : CfgRow<TargetCfgItem>();
  CfgRow<TargetCarrierCfgItem> carrierRow = tables.CarrierCfg() != nullptr
                                                ? (*tables.CarrierCfg())[carrierId]
                                                : CfgRow<TargetCarrierCfgItem>();
  // With either row missing nothing is built, and the lists stay as they were.
  if (!row || !carrierRow) return;
  // The prefabs are checked before the first push_back, so a failed pass adds to none of the lists
  // and they keep equal lengths. A missing script or mover is pushed as a null entry, not skipped,
  // which keeps the index equal to the seat.
  for (int i = 0; i < targetNum; ++i) {
    Ref<Node> target = AssetsFileDataMgr::LoadPfb("Target_" + row->m_Name);
    Ref<Node> carrier = AssetsFileDataMgr::LoadPfb(carrierRow->m_Name);
    if (!target || !carrier) {
      Log::Error("target {} or carrier {} could not be built", row->m_Name, carrierRow->m_Name);
      return;
    }
    target->SetName(row->m_Name);
    Ref<TargetBase> targetScript = target->GetComponent<TargetBase>();
    if (targetScript) targetScript->SetID(row.Get());
    targetsList.push_back(targetScript);

    // Overwritten on each pass, so it ends as the last carrier built.
    CarrierObj_ = carrier;
    Ref<TargetMoveBase> mover = carrier->GetComponent<TargetMoveBase>();
    if (mover) {
      mover->movSpeed = moveSpeed;
      mover->movDir = moveDir;
      mover->SetTarget(target.Get());
    }
    targetMovList.push_back(mover);
    carrierList.push_back(carrier);
    aimPosList.push_back(carrier->Find("AimPos"));
    // The starting offsets are kept because UpdatePvpModeTargetPos adds the room's offsets to them
    // rather than to the carrier's current position.
    carrierInitPos.emplace_back(horizonOff, initVerticalPos);
    targetObjectList.push_back(target);

    // The other modes are placed after the loop, once all carriers are in the list. Here a start
    // distance of 30 puts the carrier 31.6 m ahead of the player.
    if (shooters_.mode == State::GameMode::Single) {
      SetTargetVerticalDis(initVerticalPos);
      carrier->SetPosition(shooters_.playerPos + _initRight * horizonOff +
                           _initForward * (initVerticalPos + DIS_COMPENSATION));
    }
  }
  if (targetsList.empty() || !targetsList[0]) return;
  playerBulletHole = targetsList[0]->playerBulletHole;
  if (shooters_.mode == State::GameMode::Single) return;
  // With a single target both bullet holes come from it, each from its own field.
  const Ref<TargetBase>& opponent = targetsList.size() > 1 ? targetsList[1] : targetsList[0];
  if (opponent) oppoPlayerBulletHole = opponent->oppoPlayerBulletHole;
  // False leaves the wind alone; this call is for the placement.
  UpdatePvpModeTargetPos(false);
}

void TargetsMgr::InitTargetDisFlag(int flagCount, int targetNum, float horizonOff) {
  if (flagCount <= 0) return;
  MaterialPtr numbers = AssetsFileDataMgr::LoadMat(disFlagNumberMatPath);
  glm::vec3 middle = (shooters_.playerPos + shooters_.opponentPos) * 0.5f;
  for (int i = 1; i <= flagCount; ++i) {
    auto cell = map_MatOffset().find(10 * i);
    // Boards past 150 m have no cell in the atlas and are left out.
    if (cell == map_MatOffset().end()) continue;
    Ref<Node> board = AssetsFileDataMgr::LoadPfb(disFlagPath);
    if (!board) return;
    if (Ref<Node> number = board->Find(disFlagNumber); number && numbers) {
      // Each board sets its offset on its own clone; on one shared material the last number set
      // would show on all of them.
      MaterialPtr material = numbers->Clone();
      material->textureOffset = cell->second;
      material->textureScale = matTiling;
      if (Ref<MeshRenderer> renderer = number->GetComponent<MeshRenderer>())
        renderer->SetMaterial(material);
    }
    auto ahead = static_cast<float>(i * 10);
    // With one target the boards stand 2 m to the right of the target's line; otherwise they run
    // along the middle between the two shooters.
    board->SetPosition(targetNum == 1 ? shooters_.playerPos + _initForward * ahead +
                                            _initRight * (horizonOff + 2)
                                      : middle + _initForward * ahead);
  }
}

void TargetsMgr::SetTargetVerticalDis(float distance) {
  verticalDis = distance + DIS_COMPENSATION;
  TargetDisChangeHandler.Fire(verticalDis);
}

void TargetsMgr::RegisterDisChangeListener(Object* owner, std::function<void(float)> listener) {
  TargetDisChangeHandler.Add(owner, std::move(listener));
}

// With one target an index of 1 becomes 0. With two, an index of 2 stays 2, and At then gives null
// instead of falling back to a seat as RuleB does.
int TargetsMgr::RuleA(int index) const {
  return index < 0 || (index > 0 && targetsList.size() == 1) ? 0 : index;
}
int TargetsMgr::RuleB(int index) const {
  return index < 0 || index >= static_cast<int>(targetsList.size()) ? 0 : index;
}
// An empty list gives -1, which At turns into null.
int TargetsMgr::RuleC(int index) const {
  return index < 0 || index >= static_cast<int>(targetsList.size())
             ? static_cast<int>(targetsList.size()) - 1
             : index;
}

namespace {
// The entry at index, or none past the end.
template <class T>
T* At(const std::vector<Ref<T>>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index].Get() : nullptr;
}
}  // namespace

TargetMoveBase* TargetsMgr::Mover(int index) const { return At(targetMovList, index); }

void TargetsMgr::StartTargetsMov(int index) {
  if (TargetMoveBase* mover = Mover(RuleA(index))) mover->StartMove();
}
void TargetsMgr::StopTargetsMov(int index) {
  if (TargetMoveBase* mover = Mover(RuleA(index))) mover->StopMove();
}
// The node the target hangs from. CameraCtl uses it to bring the hit point of a shot response from
// local into world space.
Node* TargetsMgr::GetAnchorTransform(int index) {
  TargetBase* target = At(targetsList, RuleA(index));
  return target != nullptr ? target->GetNode().Parent() : nullptr;
}
// Answers with the carrier; the target's own root node comes from TargetObjectTransform.
Node* TargetsMgr::GetTarget(int index) { return At(carrierList, RuleA(index)); }
Node* TargetsMgr::GetAimPos(int index) { return At(aimPosList, RuleA(index)); }

std::vector<wire::CCTargetSubObject> TargetsMgr::GetTargetLayerObject(int index) {
  TargetMoveBase* mover = Mover(RuleB(index));
  return mover != nullptr ? mover->GetTargetLayerObject() : std::vector<wire::CCTargetSubObject>{};
}
TargetBase* TargetsMgr::GetTargetInfo(int index) { return At(targetsList, RuleB(index)); }
glm::vec3 TargetsMgr::GetTargetCenterMidPos(int index) {
  TargetBase* target = At(targetsList, RuleB(index));
  return target != nullptr && target->Properties() != nullptr
             ? target->Properties()->GetCenterMidPos()
             : glm::vec3(0);
}
bool TargetsMgr::CanShoot(int index) {
  TargetMoveBase* mover = Mover(RuleB(index));
  return mover != nullptr && mover->CanShoot();
}
Node* TargetsMgr::TargetObjectTransform(int index) { return At(targetObjectList, RuleC(index)); }

float TargetsMgr::GetTargetZPlane(int index) {
  int count = static_cast<int>(targetsList.size());
  if (index < 0 || index >= count) {
    Log::Error("param invalid {}  count {}", index, count);
    return -1;
  }
  // An empty entry also gives -1, but without a log line.
  return targetsList[index] ? targetsList[index]->GetNode().Position().z : -1;
}

void TargetsMgr::StartAllTargetsMov() {
  for (const auto& mover : targetMovList) {
    if (mover) mover->StartMove();
  }
}
void TargetsMgr::StopAllTargetsMov() {
  for (const auto& mover : targetMovList) {
    if (mover) mover->StopMove();
  }
}
float TargetsMgr::GetTargetMoveTime() {
  TargetMoveBase* mover = Mover(0);
  return mover != nullptr ? mover->TargetMoveTime() : 0;
}

int TargetsMgr::TargetsListCompare(const Node* x, const Node* y) {
  float a = x->Position().z, b = y->Position().z;
  return a > b ? 1 : (a < b ? -1 : 0);
}

std::vector<Node*> TargetsMgr::GetTargetsObj() {
  std::vector<Node*> list;
  for (const auto& target : targetObjectList) {
    if (target) list.push_back(target.Get());
  }
  // Nearest first by world z; targets at the same z keep their seat order because the sort is
  // stable.
  std::stable_sort(list.begin(), list.end(),
                   [](const Node* x, const Node* y) { return TargetsListCompare(x, y) < 0; });
  return list;
}

std::vector<float> TargetsMgr::GetTargetsZPlane() {
  std::vector<float> planes;
  for (const auto& target : targetsList) {
    if (target) planes.push_back(target->GetNode().Position().z);
  }
  return planes;
}

glm::vec3 TargetsMgr::GetWantedDir(glm::vec3 eyePos, glm::vec3 aimDir, int targetIndex,
                                   float& toCenterDis) {
  toCenterDis = -1;
  TargetBase* target = At(targetsList, targetIndex);
  // Written as a negation so that a NaN is turned away along with zero and negative z; the
  // division below needs z above zero.
  if (!(aimDir.z > 0) || target == nullptr) return glm::vec3(0);
  float z = GetTargetZPlane(targetIndex);
  // f * x / z in double precision from the single values, rounded to single, then added.
  double f = static_cast<double>(z - eyePos.z);
  // Example: from an eye at the origin, a plane at z 30 and an aim of (0.1, 0, 1) give x = 30 *
  // 0.1 / 1 = 3.
  glm::vec3 point(eyePos.x + static_cast<float>(f * aimDir.x / aimDir.z),
                  eyePos.y + static_cast<float>(f * aimDir.y / aimDir.z), z);
  return target->GetNearestRound(point, toCenterDis);
}

// Looks at the target of seat 0 only; the result starts from 0, so ring numbers below that do not
// count.
int TargetsMgr::GetTargetMaxNum() {
  int best = 0;
  TargetBase* target = At(targetsList, 0);
  if (target == nullptr || target->Properties() == nullptr) return 0;
  for (const auto& face : target->Properties()->TargetInfoList()) {
    for (int number : face.ringNumber) best = std::max(best, number);
  }
  return best;
}

void TargetsMgr::ChangeRedXState(bool isPlayerShoot) {
  if (!m_objRedX) return;
  // The cross goes to the seat that is not shooting: when the local player shoots, seat 1 is
  // marked.
  int marked = isPlayerShoot ? 1 : 0;
  TargetBase* target = At(targetsList, marked);
  if (target != nullptr && target->m_TAnchor_RedX) {
    m_objRedX->SetParent(target->m_TAnchor_RedX.Get());
    m_objRedX->SetLocalPosition(glm::vec3(0));
    m_objRedX->SetLocalEulerAngles(glm::vec3(0));
  } else if (Node* carrier = At(carrierList, marked)) {
    // Without an anchor the cross is put in world space, 0.3 m from the carrier against the
    // forward direction and 1.05 m up.
    m_objRedX->SetPosition(carrier->Position() + _initForward * -0.3f + glm::vec3(0, 1.05f, 0));
  }
}

// Moves the carriers once per round and, when asked, passes the room status on for the wind.
// Returns 2 for a call with updatewinddata and 0 for one without, whether or not anything moved.
float TargetsMgr::UpdatePvpModeTargetPos(bool updatewinddata) {
  PlaySceneData* data = GameData::Instance().PlaySceneData();
  const wire::CCRoomStatus* rs = data != nullptr ? data->RoomStatus() : nullptr;
  if (rs == nullptr) return updatewinddata ? 2 : 0;
  const wire::CCRoomUserData& p1 = rs->P1Data();
  const wire::CCRoomUserData& p2 = rs->P2Data();
  // The lower count decides, so the targets wait until both players have reached the round.
  int n = std::min(p1.RoundCnt(), p2.RoundCnt());
  // lastRoundCnt holds the placed round minus one. It starts at -1, so n = 0 places nothing; n = 1
  // places and stores 0, and further calls with n = 1 are skipped until n becomes 2.
  if (n != lastRoundCnt + 1 && !carrierList.empty()) {
    lastRoundCnt = n - 1;
    float dstChange = 0;
    ConfigFileDataMgr& tables = GameData::Instance().ConfigFileMgr();
    if (tables.ArenaCfg() != nullptr) {
      CfgRow<ArenaCfgItem> arena =
          (*tables.ArenaCfg())[GameData::Instance().GameStateManager().ArenaId()];
      if (arena) dstChange = static_cast<float>(arena->m_TargetDstChange);
    }
    glm::vec2 off1{p1.TargetPosOff().X(), p1.TargetPosOff().Y()};
    // The table's change applies per round after the first: a start of 30, a change of 5 and no
    // room offset give 30 + 5 * 2 = 40 in round 3, stored as 41.6.
    SetTargetVerticalDis(off1.y + carrierInitPos[0].y + dstChange * static_cast<float>(n - 1));
    if (carrierList.size() > 1) {
      glm::vec2 off2{p2.TargetPosOff().X(), p2.TargetPosOff().Y()};
      UpdatePositionAfterShoot(carrierList[0].Get(), shooters_.playerPos, verticalDis,
                               carrierInitPos[0].x + off1.x);
      UpdatePositionAfterShoot(carrierList[1].Get(), shooters_.opponentPos, verticalDis + off2.y,
                               carrierInitPos[1].x + off2.x);
    } else {
      // A single carrier is shared by both shooters, so it is measured from the middle between
      // them.
      glm::vec3 middle = (shooters_.playerPos + shooters_.opponentPos) * 0.5f;
      UpdatePositionAfterShoot(carrierList[0].Get(), middle, verticalDis + off1.y, off1.x);
    }
  }
  if (!updatewinddata) return 0;
  if (GameMgr* root = GameMgr::Instance()) root->UpdateTurnWindData(*rs);
  return 2;
}

void TargetsMgr::UpdatePositionAfterShoot(Node* targetObj, glm::vec3 playPos, float offDis,
                                          float horiZonOff) {
  if (targetObj == nullptr) return;
  glm::vec3 p = playPos + _initForward * offDis;
  auto max = static_cast<float>(Var::GetSceneMaxVerticalDis(static_cast<int32_t>(sceneType_)));
  // The limit is tested on z before the sideways offset and DIS_COMPENSATION are added. With a
  // maximum of 100 and a forward along z, an offDis of 120 is cut to 100 and the carrier stands at
  // 101.6.
  if (std::abs(p.z - playPos.z) > max) p = playPos + _initForward * max;
  targetObj->SetPosition(p + (_initRight * horiZonOff + _initForward * DIS_COMPENSATION));
}

void TargetsMgr::Recover() {
  if (shooters_.mode == State::GameMode::Round) UpdatePvpModeTargetPos(true);
}

}  // namespace brisvane
