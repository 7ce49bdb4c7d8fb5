/*
 * Drives a shooter's model through a battle: dressing, gun in hand, animation states and the
 * flight of each shot. SetGun must come before a shot can launch, since the bullet takes its power
 * from the gun, and Init sets the player type that decides which state machine is built. A shot
 * picks a camera follow type, starts the bullet and, for StartBulletTime, the bullet camera; the
 * bullet's hit callbacks then fire the registered listeners and flash the ring. OnBulletTimeEnd
 * closes the shot and returns the model to Stand.
 */
#include "game/battle_view/shooter/player_ani_mgr.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/motion/animation.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/battle/play/game_mgr.h"
#include "game/battle/play/oppo_player_ctl.h"
#include "game/battle/targets/target_base.h"
#include "game/battle/targets/targets_mgr.h"
#include "game/battle_view/aim/camera_ctl.h"
#include "game/battle_view/flight/bullet_cam_ctl.h"
#include "game/battle_view/hud/ui_play.h"
#include "game/battle_view/shooter/equipment_rows.h"
#include "game/battle_view/shooter/gun_base.h"
#include "game/battle_view/shooter/gun_models.h"
#include "game/config/config_file_data_mgr.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"
#include "game/services/sound_mgr.h"
#include "game/wire/match.wire.h"

namespace brisvane {

void PlayerAniMgr::Describe(Class<PlayerAniMgr>& c) {
  // The action names have to match the strings LoadGunClips writes into the reload clip's events,
  // because the events find these methods by name.
  c.Field("playerSex", &PlayerAniMgr::playerSex)
      .Field("gunBoneParent", &PlayerAniMgr::gunBoneParent)
      .Field("PlayerBody", &PlayerAniMgr::PlayerBody)
      .Field("PlayerHand", &PlayerAniMgr::PlayerHand)
      .Field("heads", &PlayerAniMgr::heads)
      .Field("cameraPos", &PlayerAniMgr::cameraPos)
      .Field("cameraEulerAngle", &PlayerAniMgr::cameraEulerAngle)
      .Field("thirdPersonCameraPos", &PlayerAniMgr::thirdPersonCameraPos)
      .Field("thirdPersonCameraEuler", &PlayerAniMgr::thirdPersonCameraEuler)
      .Action("GunPullMagazine", &PlayerAniMgr::GunPullMagazine)
      .Action("GunPushMagazine", &PlayerAniMgr::GunPushMagazine)
      .Action("GunPullBolt", &PlayerAniMgr::GunPullBolt)
      .Action("GunPutBullet", &PlayerAniMgr::GunPutBullet)
      .Action("PlaySound_Breath", &PlayerAniMgr::PlaySound_Breath);
}

const std::string& PlayerAniMgr::SexName() const {
  // Static strings keep the returned reference valid after the call. The text is also the first
  // part of the clip asset names, so changing it changes which clips are loaded.
  static const std::string male = "Male", female = "Female";
  return playerSex == PlayerSex::Female ? female : male;
}

GunBase* PlayerAniMgr::GunScript() const { return m_gunScript.Get(); }

// Hangs a piece of the gun on an anchor node below the bone. A null piece or bone is skipped
// quietly, while a missing anchor is logged and the piece stays under its old parent.
void PlayerAniMgr::Anchor(Node* piece, Node* bone, const std::string& path) {
  if (piece == nullptr || bone == nullptr) return;
  Ref<Node> anchor = bone->Find(path);
  if (!anchor) {
    Log::Missing("node", bone->Path() + "/" + path);
    return;
  }
  piece->SetParent(anchor.Get(), false);
  // Zero offset and identity rotation make the piece sit exactly on the anchor, whatever local
  // pose it had before.
  piece->SetLocalPosition(glm::vec3(0));
  piece->SetLocalRotation(glm::quat(1, 0, 0, 0));
}

// Attaches the gun, its bolts and its magazine to the bone named in the gun's animation info. The
// gun and its info are stored first because LoadGunClips reads both.
void PlayerAniMgr::SetGun(GunBase* gun) {
  if (gun == nullptr) return;
  m_gunScript = gun;
  m_GunAnimInfo = GunAnimMgr::Find(gun->Name());
  if (m_GunAnimInfo == nullptr) {
    Log::Error("GunAnimInfo {}Non-Existent", gun->Name());
    return;
  }
  // Clips are loaded before the bone is looked up, so a model lacking the bone still gets the
  // gun's animations.
  LoadGunClips();
  Ref<Node> bone = gunBoneParent ? gunBoneParent->Find(m_GunAnimInfo->m_GunName) : Ref<Node>();
  if (!bone) {
    Log::Missing("node", m_GunAnimInfo->m_GunName);
    return;
  }
  Anchor(&gun->GetNode(), bone.Get(), "Anchor");
  const std::string& boltName = m_GunAnimInfo->m_BoltName;
  auto* twoBolts = dynamic_cast<TwoBoltGun*>(gun);
  // Two-bolt guns hang each bolt on its own numbered anchor. For AWM the numbers agree: m_gBolt01
  // goes to the 01 anchor.
  if (gun->Name() == "AWM" && twoBolts != nullptr) {
    Anchor(twoBolts->m_gBolt01.Get(), bone.Get(), boltName + "01/Anchor");
    Anchor(twoBolts->m_gBolt02.Get(), bone.Get(), boltName + "02/Anchor");
  } else if (gun->Name() == "MosinFinal" && twoBolts != nullptr) {
    // Here the pairing is crossed: m_gBolt02 goes to the 01 anchor and m_gBolt01 to the 02 anchor.
    Anchor(twoBolts->m_gBolt02.Get(), bone.Get(), boltName + "01/Anchor");
    Anchor(twoBolts->m_gBolt01.Get(), bone.Get(), boltName + "02/Anchor");
  } else {
    Anchor(gun->bolt.Get(), bone.Get(), boltName + "/Anchor");
  }
  Anchor(gun->magzine.Get(), bone.Get(), m_GunAnimInfo->m_MagazineName + "/Anchor");
  gunGo = gun->NodeRef();
  // Smoke starts hidden; StartBulletTime shows it for a shot followed by the hit-eye camera.
  gun->SetBulletSmokeActive(false);
}

// Swaps the model's clips for those of the current gun. The asset name carries sex and gun, but
// the clip is added under its short name, so the states can play the same names with any gun:
// Male_AWM_shoot becomes shoot. SetGun calls this only after checking m_GunAnimInfo, which is
// dereferenced below.
void PlayerAniMgr::LoadGunClips() {
  Ref<Animation> anim = GetComponent<Animation>();
  if (!anim || !m_gunScript) return;
  for (const char* clip :
       {changeMagazineAni, aimingAni, loadAni, shootAni, standAni, stand2Aiming}) {
    // The old clip goes first, so a gun without its own version does not play the previous gun's.
    anim->RemoveClip(clip);
    if (AnimationClipPtr loaded =
            AnimationClip::Load(SexName() + "_" + m_gunScript->Name() + "_" + clip))
      anim->AddClip(loaded, clip);
  }
  // The events are attached to the reload clip, so without that clip there is nothing to mark.
  if (anim->State(changeMagazineAni) == nullptr) return;
  const GunAnimMgr::GunAnimInfo& info = *m_GunAnimInfo;
  auto mark = [&](int frame, const char* function) {
    // A frame of 0 or less means the gun has no such moment, and no event is added. Otherwise the
    // event time is the frame number times AnimFrameRate.
    if (frame > 0)
      anim->AddEvent(changeMagazineAni, {frame * GunAnimMgr::AnimFrameRate, function, {}});
  };
  mark(info.m_Reload_AnimFramePullMagazine, "GunPullMagazine");
  mark(info.m_Reload_AnimFramePushMagazine, "GunPushMagazine");
  mark(info.m_Reload_AnimFramePullBolt_Start, "GunPullBolt");
  mark(info.m_Reload_AnimFramePushBolt_Start, "GunPullBolt");
  // One event is added for each listed frame, so a gun loaded round by round repeats the sound.
  for (int frame : info.m_AnimFramePutBullets) mark(frame, "GunPutBullet");
}

void PlayerAniMgr::SetUI() {
  Ref<Animation> anim = GetComponent<Animation>();
  if (!anim) return;
  // If the clip is missing, Play is still asked for the name and whatever was added under it
  // earlier is used.
  if (AnimationClipPtr loaded = AnimationClip::Load(SexName() + "_UI_stand"))
    anim->AddClip(loaded, uiStandAni);
  anim->Play(uiStandAni);
}

// Dresses the model from two rows, the role for the head and the skin for gloves and body. Both
// must exist, otherwise nothing is changed.
void PlayerAniMgr::SetID(int32_t roleId, int32_t skinId) {
  ConfigFileDataMgr& tables = GameData::Instance().ConfigFileMgr();
  const RoleCfg* roles = tables.RoleCfg();
  const RoleSkinCfg* skins = tables.RoleSkinCfg();
  CfgRow<RoleCfgItem> role = roles != nullptr ? (*roles)[roleId] : CfgRow<RoleCfgItem>();
  CfgRow<RoleSkinCfgItem> skin = skins != nullptr ? (*skins)[skinId] : CfgRow<RoleSkinCfgItem>();
  // Each table has logged its own miss; an undressed model is still playable.
  if (!role || !skin) return;
  if (!heads.empty()) {
    // Head ids count from 1 and the list from 0, so head id 3 is heads[2].
    int32_t index = role->m_HeadId - 1;
    head = heads[std::clamp(index, 0, static_cast<int32_t>(heads.size()) - 1)];
    for (size_t i = 0; i < heads.size(); ++i)
      if (heads[i]) heads[i]->SetActive(static_cast<int32_t>(i) == index);
  }
  // A part is built of several meshes, and each one wears the part's material.
  auto dress = [](Node* node, int32_t materialId) {
    // A null node yields a null material, so the check below covers a missing node as well as an
    // unknown material id.
    MaterialPtr material = node != nullptr ? MaterialById(materialId) : nullptr;
    if (!material) return;
    for (const Ref<MeshRenderer>& renderer : node->GetComponentsInChildren<MeshRenderer>(true))
      renderer->SetMaterial(material);
  };
  // Nodes assigned in the template win; otherwise the child is looked up by name.
  dress(PlayerHand ? PlayerHand.Get() : GetNode().Find("Hand").Get(), skin->m_GloveMatId);
  dress(PlayerBody ? PlayerBody.Get() : GetNode().Find("Body").Get(), skin->m_BodyMatId);
  dress(head.Get(), role->m_HeadMatId);
}

// Places the model and readies it for battle. The type has to be set before InitFSM, which chooses
// the machine by it, and the machine has to exist before Stand can be entered.
void PlayerAniMgr::Init(glm::vec3 pos, glm::vec3 euler, RoundPlayer type, Node* bullet,
                        BulletCamCtl* bulletCam) {
  GetNode().SetPosition(pos);
  GetNode().SetEulerAngles(euler);
  playerType = type;
  SetBulletGo(bullet);
  bulletTimeScript = Ref<BulletCamCtl>(bulletCam);
  InitFSM();
  ChangePlayerAnimationState(AnimState::Stand);
}

void PlayerAniMgr::SetBulletGo(Node* bullet) {
  // The bullet's script is replaced along with the node, so passing null also drops the old script
  // and later shots launch nothing.
  bulletGo = bullet;
  bulletBaseScript = bullet != nullptr ? bullet->GetComponent<BulletBase>() : Ref<BulletBase>();
  if (!bulletBaseScript) return;
  // The bullet reports back twice: the first callback tells the look-target listeners, the second
  // the move-end listeners. The ring flashes after the move-end listeners have run.
  bulletBaseScript->RegisterHitEvent(
      this, [this] { CameraLookTargetListener.Fire(); },
      [this](Node* hit, int ringIndex) {
        BulletMoveEndListener.Fire(hit, ringIndex);
        FlashingRingNumber(hit, ringIndex);
      });
}

// Builds the state machine for the player type. The local player's gets callbacks for entering and
// leaving aim; the opponent's leaves the main camera alone. A model with no player type gets none.
void PlayerAniMgr::InitFSM() {
  Animation* anim = GetComponent<Animation>().Get();
  if (playerType == RoundPlayer::Player) {
    // The battle root moves the main camera into and out of the aiming pose.
    m_oAnimFSM = std::make_unique<AnimFSM>(
        anim, true,
        [] {
          if (GameMgr* root = GameMgr::Instance()) root->EnterAimStateSetMainCameraPos();
        },
        [] {
          if (GameMgr* root = GameMgr::Instance()) root->ExitAimStateSetMainCameraPos();
        });
  } else if (playerType == RoundPlayer::OppoPlayer) {
    m_oAnimFSM = std::make_unique<AnimFSM>(anim, false);
  }
}

AnimFSM* PlayerAniMgr::GetAnimFSM() {
  // A model whose type is still unset tries again at each call, so the machine appears once
  // playerType is assigned.
  if (!m_oAnimFSM) InitFSM();
  return m_oAnimFSM.get();
}

void PlayerAniMgr::ChangePlayerAnimationState(AnimState s) {
  // The play screen is told that aiming starts before the state changes, and only for the local
  // player.
  if (playerType == RoundPlayer::Player && s == AnimState::Aimming) {
    if (GameMgr* root = GameMgr::Instance(); root != nullptr && root->UIPlayGameCtl() != nullptr)
      root->UIPlayGameCtl()->OnStartAimShoot();
  }
  AnimFSM* fsm = GetAnimFSM();
  if (fsm == nullptr) {
    Log::Error("m_oAnimFSM is null");
    return;
  }
  fsm->ChangeState(s);
}

AnimState PlayerAniMgr::curState() {
  AnimFSM* fsm = GetAnimFSM();
  if (fsm == nullptr) {
    Log::Error("AnimFSM is null");
    // Stand is the answer when there is no machine, so callers always get a usable state.
    return AnimState::Stand;
  }
  return fsm->AniState();
}

void PlayerAniMgr::OnFrame() {
  // GetAnimFSM may create the machine here, on the first frame after the type is known.
  if (AnimFSM* fsm = GetAnimFSM()) fsm->CurState()->Execute();
}

Node* PlayerAniMgr::SightCamera() const {
  if (!m_gunScript) {
    Log::Error("GunScript is null");
    return nullptr;
  }
  return m_gunScript->SightCamera();
}

Node* PlayerAniMgr::MainCameraPosition() const {
  if (!m_gunScript) {
    Log::Error("m_gunScript is null !!!");
    return nullptr;
  }
  return m_gunScript->MainCameraPosition();
}

glm::vec3 PlayerAniMgr::SightCenter() const {
  // Without a gun the model's own position stands in for the sight.
  return m_gunScript ? m_gunScript->SightCenter() : GetNode().Position();
}

// cameraPos is in the model's local space, so the result follows the model as it moves and turns.
glm::vec3 PlayerAniMgr::CameraWorldPos() const { return GetNode().TransformPoint(cameraPos); }

std::string PlayerAniMgr::CameraStandAniName() const {
  // Built from the name of the gun's node as stored by SetGun. Before a gun is held that part is
  // empty and the name has two underscores in a row.
  return SexName() + "_" + (gunGo ? gunGo->Name() : std::string()) + "_StandCameraState";
}

void PlayerAniMgr::SetForward(glm::vec3 direction) {
  // A zero vector gives no direction to face, so the model keeps its rotation.
  if (glm::length(direction) > 0) GetNode().LookAt(GetNode().Position() + direction);
}

bool PlayerAniMgr::IsChangeMagazine() const {
  if (playerType != RoundPlayer::Player) return false;
  // Fewer than one round left means a reload is due; an opponent's model never asks for one.
  return GameData::Instance().GameStateManager().GetPlayerMagazineSize() < 1;
}

void PlayerAniMgr::ReloadMagazine() {
  if (playerType != RoundPlayer::Player) return;
  GameData::Instance().GameStateManager().ReloadPlayerMagazineSize();
}

EuFollowType PlayerAniMgr::GetFollowType(bool canHit, int32_t ringNumber, float distance) {
  const State::GameMode mode = GameData::Instance().GameStateManager().GameMode();
  return GetFollowType(canHit, ringNumber, distance, mode == State::GameMode::Timing,
                       mode == State::GameMode::Single);
}

// Chooses the camera for a shot and keeps the streak of tens. Outside timing and single modes the
// first ten gives the great follow with the count at 1; a second in a row brings it to 2, gives
// the hit-eye follow and resets it to 0. In single mode every ten gets the hit-eye follow. Misses
// and lower rings break the streak, as does a ten in timing mode.
EuFollowType PlayerAniMgr::GetFollowType(bool canHit, int32_t ringNumber, float distance,
                                         bool timingMode, bool singleMode) {
  if (!canHit) {
    m_iContinusHitEyeTimes = 0;
    return EuFollowType::eu_miss_target;
  }
  // The forced hit-eye follow is used up by the first hit on ring 1 or better and leaves the
  // streak count as it was. A miss returns earlier, so the request waits for a later shot.
  if (ringNumber >= 1 && m_bForceHitEyeFollow) {
    m_bForceHitEyeFollow = false;
    return EuFollowType::eu_hit_target_eye;
  }
  if (ringNumber >= 10 && !timingMode) {
    ++m_iContinusHitEyeTimes;
    if (m_iContinusHitEyeTimes <= 1 && !singleMode) return EuFollowType::eu_great_follow;
    m_iContinusHitEyeTimes = 0;
    return EuFollowType::eu_hit_target_eye;
  }
  m_iContinusHitEyeTimes = 0;
  // The number is drawn before the distance is checked, so near shots draw one as well. Beyond a
  // distance of 10 an odd roll gives the fast follow and an even one the great follow.
  int32_t r = Random::Game().Range(1, 100);
  if (distance <= 10) return EuFollowType::eu_great_follow;
  return r % 2 == 1 ? EuFollowType::eu_fast_follow : EuFollowType::eu_great_follow;
}

// Launches the visible bullet and the camera that follows it. Without a bullet script or a gun it
// stops before either moves.
void PlayerAniMgr::StartBulletTime(int32_t ringNumber, int32_t ringIndex, bool canHit,
                                   Node* holeContainer, Node* muzzle, int32_t hitLayer,
                                   int32_t targetIndex, glm::vec3 hitPoint, Node* hitObject) {
  glm::vec3 from = muzzle != nullptr ? muzzle->Position() : GetNode().Position();
  // Init may have been given no bullet camera; the main camera's is then fetched at the first shot
  // and kept.
  if (!bulletTimeScript) {
    if (GameMgr* root = GameMgr::Instance(); root != nullptr && root->MainCamCtl() != nullptr)
      bulletTimeScript = root->MainCamCtl()->bulletTimeScript;
  }
  BulletCamCtl* camera = bulletTimeScript.Get();
  bool simulating = camera != nullptr && camera->IsSimulatingBulletFly();
  // During a simulated flight the camera has already settled its follow type. Not calling
  // GetFollowType here also keeps the streak count and the forced hit-eye request untouched.
  EuFollowType follow = simulating
                            ? camera->CamFollowType()
                            : GetFollowType(canHit, ringNumber, glm::distance(from, hitPoint));
  // The forced type replaces the chosen one once, then clears itself. It waits through misses and
  // simulated flights, and GetFollowType has already updated the streak by now.
  if (m_forcedFollow && canHit && !simulating) follow = *std::exchange(m_forcedFollow, {});
  if (!bulletBaseScript || !m_gunScript) return;
  bulletBaseScript->StarMove(muzzle, hitPoint, holeContainer, hitLayer, m_gunScript->Power(),
                             !simulating, canHit, follow, ringIndex, hitObject,
                             playerType == RoundPlayer::Player);
  // StartBulletMove does the work of starting the camera, so it has to stand ahead of the follow
  // test; placed after it, the camera would start for hit-eye shots only. Smoke shows only if the
  // camera accepted the shot.
  if (camera != nullptr &&
      camera->StartBulletMove(bulletBaseScript.Get(), from, hitPoint, m_gunScript->Power(),
                              targetIndex, follow, playerType == RoundPlayer::Player) &&
      follow == EuFollowType::eu_hit_target_eye) {
    m_gunScript->SetBulletSmokeActive(true);
  }
}

// Launches an opponent's bullet without starting the bullet camera. The follow type still comes
// from GetFollowType, so these shots count towards this model's streak too.
void PlayerAniMgr::StartOppoPlayerBulletTimingMode(int32_t ringNumber, int32_t ringIndex,
                                                   glm::vec3 hitPoint, bool canHit,
                                                   Node* holeContainer, Node* muzzle,
                                                   int32_t hitLayer, Node* hitObject) {
  glm::vec3 from = muzzle != nullptr ? muzzle->Position() : GetNode().Position();
  EuFollowType follow = GetFollowType(canHit, ringNumber, glm::distance(from, hitPoint));
  if (!bulletBaseScript || !m_gunScript) return;
  bulletBaseScript->StarMove(muzzle, hitPoint, holeContainer, hitLayer, m_gunScript->Power(), true,
                             canHit, follow, ringIndex, hitObject, false);
}

void PlayerAniMgr::BulletMoveAhead(glm::vec3 direction) {
  (void)direction;
  if (m_gunScript) m_gunScript->OnShoot(1, true);
}

// Ends what StartBulletTime began: smoke is hidden and the model goes back to Stand. Only the
// local player's shot touches the magazine count.
void PlayerAniMgr::OnBulletTimeEnd() {
  if (playerType == RoundPlayer::Player) {
    GameData::Instance().GameStateManager().ConsumPlayerMagazineSize(0);
  }
  if (m_gunScript) m_gunScript->SetBulletSmokeActive(false);
  ChangePlayerAnimationState(AnimState::Stand);
}

// Flashes the ring on the target that was hit. A negative ring index or no hit object means there
// is nothing to flash.
void PlayerAniMgr::FlashingRingNumber(Node* hitObject, int32_t ringIndex) {
  if (ringIndex < 0 || hitObject == nullptr) return;
  if (playerType == RoundPlayer::Player) {
    GameMgr* root = GameMgr::Instance();
    CameraCtl* aim = root != nullptr ? root->MainCamCtl() : nullptr;
    if (aim == nullptr || !aim->hitTargetBase) return;
    // The aiming camera's record of the hit wins for the local player: a differing index from the
    // bullet is logged, and the aim's index is the one flashed.
    if (ringIndex != aim->hitRingNumIndex)
      Log::Error("flashing ring number player {}  {}", ringIndex, aim->hitRingNumIndex);
    aim->hitTargetBase->FlashingRingNumber(aim->hitRingNumIndex, hitObject);
  } else if (playerType == RoundPlayer::OppoPlayer) {
    GameMgr* root = GameMgr::Instance();
    if (root == nullptr) return;
    OppoPlayerCtl* replay = root->OppoCtl();
    const wire::CCShootResultResponse* last = replay != nullptr ? replay->ShootResult() : nullptr;
    // For the opponent the order is reversed: the received shot result is only compared and
    // logged, and the bullet's index is flashed.
    if (last != nullptr && last->ShootInfo().RingIndex() != ringIndex)
      Log::Error("flashing ring number oppon {}  {}", ringIndex, last->ShootInfo().RingIndex());
    TargetsMgr* targets = root->TargetMgr();
    if (TargetBase* target = targets != nullptr ? targets->GetTargetInfo(1) : nullptr)
      target->FlashingRingNumber(ringIndex, hitObject);
  }
}

void PlayerAniMgr::RegisterBulletMoveEndAction(Object* owner,
                                               std::function<void(Node*, int32_t)> call) {
  BulletMoveEndListener.Add(owner, std::move(call));
}

void PlayerAniMgr::RegisterCameraLookTargetAction(Object* owner, std::function<void()> call) {
  CameraLookTargetListener.Add(owner, std::move(call));
}

// The reload clip's sounds.
void PlayerAniMgr::GunPullMagazine() { SoundMgr::Instance().Sound_Game().PlayGunPullMagazine(); }
void PlayerAniMgr::GunPushMagazine() { SoundMgr::Instance().Sound_Game().PlayGunPushMagazine(); }
// Marked on both the pull and the push frame of the bolt, so a reload that has both plays this
// sound twice.
void PlayerAniMgr::GunPullBolt() { SoundMgr::Instance().Sound_Game().PlayGunLoading(); }
void PlayerAniMgr::GunPutBullet() { SoundMgr::Instance().Sound_Game().PlayGunPutBullet(); }
void PlayerAniMgr::PlaySound_Breath() { SoundMgr::Instance().Sound_Game().PlayBreath(); }

}  // namespace brisvane
