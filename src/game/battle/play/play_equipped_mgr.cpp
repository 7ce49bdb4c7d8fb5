/*
 * Turns saved loadouts into scene objects for both sides of a battle and keeps them in step with
 * later loadout changes. An item id leads through its own table to a model id, and from there to
 * the template to load; the bullet and parts are then attached to the gun, so the gun is built
 * first. The manager holds its own copy of each loadout and answers a change event by comparing
 * that copy with the game state, rebuilding or levelling the slots that differ. Bullets are left
 * out of that comparison and checked when a shot asks for one.
 */
#include "game/battle/play/play_equipped_mgr.h"

#include <initializer_list>
#include <type_traits>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "game/battle/bullet/bullet_base.h"
#include "game/battle/play/game_mgr.h"
#include "game/battle/play/oppo_player_ctl.h"
#include "game/battle/targets/targets_mgr.h"
#include "game/battle_view/aim/camera_ctl.h"
#include "game/battle_view/aim/sight.h"
#include "game/battle_view/flight/bullet_cam_ctl.h"
#include "game/battle_view/shooter/anim_fsm.h"
#include "game/battle_view/shooter/equipment_rows.h"
#include "game/battle_view/shooter/gun_base.h"
#include "game/battle_view/shooter/part_base.h"
#include "game/battle_view/shooter/player_ani_mgr.h"
#include "game/config/assets/assets_file_data_mgr.h"
#include "game/config/config_file_data_mgr.h"
#include "game/frame/game_data.h"
#include "game/frame/game_state_mgr.h"

namespace brisvane {

using UserItem::UserWeaponItem;
using UserItem::WeaponItem;

namespace {

// A new instance of the template, named after it, and its component of kind T, or none.
template <class T>
T* GenPrefab(const std::string& pfbName) {
  Ref<Node> node = AssetsFileDataMgr::LoadPfb(pfbName);
  if (!node) return nullptr;
  node->SetName(pfbName);
  Ref<T> part = node->GetComponent<T>();
  // The loaded node is already in existence here, so a template without the wanted component has
  // to be destroyed, or it would stay behind with nothing referring to it.
  if (!part) Destroy(node.Get());
  return part.Get();
}

// The template name that the model table gives for id, or empty.
std::string ModelName(const ConfigFileDataMgr& cfg, int32_t modelId) {
  // A missing table and a missing row both end as an empty name, which the callers treat as a
  // failed build.
  const ModelCfg* models = cfg.ModelCfg();
  CfgRow<ModelCfgItem> row = models != nullptr ? (*models)[modelId] : CfgRow<ModelCfgItem>();
  return row ? row->m_Name : std::string();
}

// A part of kind T from its table row (the starting row when the saved id has none).
template <class T, class Row>
T* GeneratePart(const ConfigFileDataMgr& cfg, const Table<Row>* table, const WeaponItem& item,
                int32_t startingId) {
  // Two lookups lead to the template. If item 7 has a row with m_ModelId 42, and row 42 of the
  // model table is named "abc", the template "abc" is loaded. A gap at either step gives null
  // before anything is created.
  CfgRow<Row> row = RowOrStarting(table, item.m_Id, startingId);
  if (!row) return nullptr;
  std::string name = ModelName(cfg, row->m_ModelId);
  T* part = name.empty() ? nullptr : GenPrefab<T>(name);
  if (part == nullptr) return nullptr;
  part->SetID(row);
  part->SetLv(item.m_Lv);
  return part;
}

// Destroys the whole node that carries the piece, not just the component. An empty slot passes
// null and nothing happens.
void DestroyPiece(Component* piece) {
  if (piece != nullptr) Destroy(&piece->GetNode());
}

}  // namespace

// The listeners are registered with a plain pointer to this object, so they must be removed before
// it goes away; registered_ records that this is still to be done.
PlayEquippedMgr::PlayEquippedMgr(GameMgr* playMgr) : m_PlayMgr(playMgr) {
  GameData& data = GameData::Instance();
  oGameStateMgr = &data.GameStateManager();
  oConfigFileMgr = &data.ConfigFileMgr();
  oGameStateMgr->RegisterOnChangeEquippedIdListener(this, &PlayEquippedMgr::OnChangePlayer);
  oGameStateMgr->RegisterOnChangeOpponentEquippedIdListener(this,
                                                            &PlayEquippedMgr::OnChangeOppoPlayer);
  registered_ = true;
}

PlayEquippedMgr::~PlayEquippedMgr() { Dispose(); }

// The gun takes no parent piece, and its result may be null. The other builders accept that null
// and still return their own piece, just unattached.
GunBase* PlayEquippedMgr::GenerateGun(const WeaponItem& item) {
  CfgRow<GunCfgItem> row =
      RowOrStarting(oConfigFileMgr->GunCfg(), item.m_Id, UserWeaponItem::m_InitialGunId);
  if (!row) return nullptr;
  std::string name = ModelName(*oConfigFileMgr, row->m_ModelId);
  GunBase* gun = name.empty() ? nullptr : GenPrefab<GunBase>(name);
  if (gun == nullptr) return nullptr;
  gun->SetID(row);
  gun->SetLv(item.m_Lv);
  return gun;
}

BulletBase* PlayEquippedMgr::GenerateBullet(const WeaponItem& item, GunBase* gun) {
  CfgRow<BulletCfgItem> row =
      RowOrStarting(oConfigFileMgr->BulletCfg(), item.m_Id, UserWeaponItem::m_InitialBulletId);
  if (!row) return nullptr;
  std::string name = ModelName(*oConfigFileMgr, row->m_ModelId);
  BulletBase* bullet = name.empty() ? nullptr : GenPrefab<BulletBase>(name);
  if (bullet == nullptr) return nullptr;
  // The item's level is not applied to a bullet, unlike the gun and the parts. Its id alone
  // decides what is built, and BulletToFire relies on that.
  bullet->SetID(row.Get());
  // The wind value comes from the row really used, so after a fallback to the starting bullet the
  // gun gets the starting bullet's value.
  if (gun != nullptr) gun->SetBullet(bullet, row->m_Antiwind);
  return bullet;
}

Sight* PlayEquippedMgr::GenerateSight(const WeaponItem& item, GunBase* gun) {
  Sight* sight = GeneratePart<Sight>(*oConfigFileMgr, oConfigFileMgr->SightCfg(), item,
                                     UserWeaponItem::m_InitialSightId);
  if (sight == nullptr) return nullptr;
  // The sight's camera is set up whether or not there is a gun to mount the sight on.
  sight->SetSightCamera();
  if (gun != nullptr) gun->SetSight(sight);
  return sight;
}

Cheekpiece* PlayEquippedMgr::GenerateCheekpiece(const WeaponItem& item, GunBase* gun) {
  Cheekpiece* part = GeneratePart<Cheekpiece>(*oConfigFileMgr, oConfigFileMgr->CheekpieceCfg(),
                                              item, UserWeaponItem::m_InitialSupportplateId);
  if (part != nullptr && gun != nullptr) gun->SetCheekpiece(part);
  return part;
}

Handle* PlayEquippedMgr::GenerateHandle(const WeaponItem& item, GunBase* gun) {
  Handle* part = GeneratePart<Handle>(*oConfigFileMgr, oConfigFileMgr->HandleCfg(), item,
                                      UserWeaponItem::m_InitialHandleId);
  if (part != nullptr && gun != nullptr) gun->SetHandle(part);
  return part;
}

Muzzle* PlayEquippedMgr::GenerateMuzzle(const WeaponItem& item, GunBase* gun) {
  Muzzle* part = GeneratePart<Muzzle>(*oConfigFileMgr, oConfigFileMgr->MuzzleCfg(), item,
                                      UserWeaponItem::m_InitialMuzzleId);
  if (part != nullptr && gun != nullptr) gun->SetMuzzle(part);
  return part;
}

// The gun must come first, because each later builder attaches its piece to the gun passed in. The
// slots are overwritten without destroying what they held, so pieces should be empty on entry.
void PlayEquippedMgr::Build(const UserWeaponItem& loadout, Pieces& pieces) {
  pieces.gun = Ref<GunBase>(GenerateGun(loadout.m_Gun));
  GunBase* gun = pieces.gun.Get();
  pieces.bullet = Ref<BulletBase>(GenerateBullet(loadout.m_Bullet, gun));
  pieces.sight = Ref<Sight>(GenerateSight(loadout.m_Sight, gun));
  pieces.cheekpiece = Ref<Cheekpiece>(GenerateCheekpiece(loadout.m_Supportplate, gun));
  pieces.handle = Ref<Handle>(GenerateHandle(loadout.m_Handle, gun));
  pieces.muzzle = Ref<Muzzle>(GenerateMuzzle(loadout.m_Muzzle, gun));
}

// The role row names its template directly in m_Name, so the model table is not consulted here. An
// unknown role id falls back to the initial role.
PlayerAniMgr* PlayEquippedMgr::BuildModel(int32_t roleId) {
  const RoleCfg* roles = oConfigFileMgr->RoleCfg();
  CfgRow<RoleCfgItem> row =
      RowOrStarting(roles, roleId, static_cast<int32_t>(UserWeaponItem::m_InitialRoleId));
  return row ? GenPrefab<PlayerAniMgr>(row->m_Name) : nullptr;
}

void PlayEquippedMgr::InitPlayer(glm::vec3 pos, glm::vec3 euler) {
  if (oConfigFileMgr->RoleCfg() == nullptr || oConfigFileMgr->GunCfg() == nullptr ||
      oConfigFileMgr->BulletCfg() == nullptr)
    Log::Error("cfg is null");
  // The copy is filled before building so that it describes the pieces in the scene; ApplyChange
  // later works out the differences from it. With no loadout in the state, the copy's present
  // values are built.
  if (oGameStateMgr->m_iEquippedWeapon)
    m_iEquippedWeapon.UpdateData(*oGameStateMgr->m_iEquippedWeapon);
  Build(m_iEquippedWeapon, player_);

  PlayerAniMgr* model = BuildModel(oGameStateMgr->m_iPlayerRoleId);
  // Stored even when the model failed to build, so that users of playerMgr find an empty
  // reference.
  m_PlayMgr->playerMgr = Ref<PlayerAniMgr>(model);
  if (model != nullptr) {
    // The model needs the finished gun and the bullet's node, which is why Build runs before this
    // block.
    model->SetGun(player_.gun.Get());
    model->Init(pos, euler, RoundPlayer::Player,
                player_.bullet ? &player_.bullet->GetNode() : nullptr,
                m_PlayMgr->bulletCamScript.Get());
    model->SetID(oGameStateMgr->m_iPlayerRoleId, oGameStateMgr->m_iPlayerRoleSkinId);
  }
  if (m_PlayMgr->MainCamCtl()) m_PlayMgr->MainCamCtl()->InitData(euler, player_.bullet.Get());
}

void PlayEquippedMgr::InitOppoPlayer(glm::vec3 pos, glm::vec3 euler) {
  if (oGameStateMgr->m_iOpponentEquippedWeapon)
    m_iOpponentEquippedWeapon.UpdateData(*oGameStateMgr->m_iOpponentEquippedWeapon);
  Build(m_iOpponentEquippedWeapon, oppo_);

  PlayerAniMgr* model = BuildModel(oGameStateMgr->m_iOpponentRoleId);
  m_PlayMgr->oppoPlayerMgr = Ref<PlayerAniMgr>(model);
  // Without a model there is no node to carry the replay controller, so oppoPlayerCtl is left as
  // it was. The pieces built above stay in oppo_.
  if (model == nullptr) return;
  model->SetGun(oppo_.gun.Get());
  model->Init(pos, euler, RoundPlayer::OppoPlayer,
              oppo_.bullet ? &oppo_.bullet->GetNode() : nullptr, m_PlayMgr->bulletCamScript.Get());
  OppoPlayerCtl* replay = AddOppositePlayerCtl(model->GetNode());
  m_PlayMgr->oppoPlayerCtl = Ref<OppoPlayerCtl>(replay);
  // The controller gets its bullet before SetPlayerMgr hands it the model and the network manager.
  replay->bulletScript = oppo_.bullet;
  model->SetID(oGameStateMgr->m_iOpponentRoleId, oGameStateMgr->m_iOpponentRoleSkinId);
  constexpr int kHiddenHead = 21;
  for (const Ref<Node>& head : model->heads) {
    // The layer is set on the head's whole subtree, so anything parented to the head moves to the
    // same layer.
    if (head) head->SetLayerRecursively(kHiddenHead);
  }
  replay->SetPlayerMgr(model, &m_PlayMgr->m_NetMgr());
}

// The mode is read once, when the opponent is built. Any mode other than Round gets the Timing
// replay.
OppoPlayerCtl* PlayEquippedMgr::AddOppositePlayerCtl(Node& oppo) {
  if (oGameStateMgr->GameMode() == State::GameMode::Round)
    return oppo.AddComponent<NormalOppoPlayer>();
  return oppo.AddComponent<TimingOppoPlayer>();
}

int32_t PlayEquippedMgr::BulletAntiwind(int32_t bulletId) const {
  CfgRow<BulletCfgItem> row =
      RowOrStarting(oConfigFileMgr->BulletCfg(), bulletId, UserWeaponItem::m_InitialBulletId);
  return row ? static_cast<int32_t>(row->m_Antiwind) : 0;
}

// Brings one side's pieces from the loadout in old to the one in now. For each slot a new id means
// a new object, while the same id with a new level just updates the existing one: gun 2 at level 1
// becoming gun 2 at level 3 takes a single SetLv call. The gun is handled first because the parts
// are attached to it. A changed bullet id builds nothing here.
void PlayEquippedMgr::ApplyChange(UserWeaponItem& old, const UserWeaponItem& now, Pieces& pieces,
                                  PlayerAniMgr* model, bool logBullet) {
  if (old.m_Gun.m_Id != now.m_Gun.m_Id) {
    // The bullet and parts outlive a gun change, so they are taken off the old gun's node before
    // that gun is discarded, then handed to the new one.
    for (Component* piece : std::initializer_list<Component*>{
             pieces.bullet.Get(), pieces.sight.Get(), pieces.cheekpiece.Get(), pieces.handle.Get(),
             pieces.muzzle.Get()})
      if (piece != nullptr) piece->GetNode().SetParent(nullptr);
    GunBase* gun = GenerateGun(now.m_Gun);
    if (logBullet) Log::Info("equipped bullet {}", now.m_Bullet.m_Id);
    if (gun != nullptr) {
      // The wind value belongs to the newly equipped bullet id, while the bullet object handed
      // over is still the held one, because bullets are swapped when a shot is fired.
      CfgRow<BulletCfgItem> bulletRow = oConfigFileMgr->BulletCfg() != nullptr
                                            ? (*oConfigFileMgr->BulletCfg())[now.m_Bullet.m_Id]
                                            : CfgRow<BulletCfgItem>();
      gun->SetBullet(pieces.bullet.Get(), bulletRow ? bulletRow->m_Antiwind : 0.0f);
      gun->SetSight(pieces.sight.Get());
      gun->SetCheekpiece(pieces.cheekpiece.Get());
      gun->SetHandle(pieces.handle.Get());
      gun->SetMuzzle(pieces.muzzle.Get());
    }
    if (model != nullptr) {
      // The model switches to the new gun before the old one is discarded below, so it is not left
      // holding a discarded gun.
      model->SetGun(gun);
      if (AnimFSM* fsm = model->GetAnimFSM()) fsm->ForceToStandAfterChangeGun();
    }
    if (pieces.gun) pieces.gun->SetDestory();
    pieces.gun = Ref<GunBase>(gun);
  } else if (old.m_Gun.m_Lv != now.m_Gun.m_Lv && pieces.gun) {
    // Reached when the id is unchanged. A newly built gun already got its level in GenerateGun.
    pieces.gun->SetLv(now.m_Gun.m_Lv);
  }
  // Read again because the branch above may have replaced the gun, and the parts below must attach
  // to the current one.
  GunBase* gun = pieces.gun.Get();

  if (old.m_Sight.m_Id != now.m_Sight.m_Id) {
    // The new sight is made before the old one is destroyed, so that its enabled state can be
    // carried over and the view chosen by EnableSigntCamera survives the change.
    Sight* sight = GenerateSight(now.m_Sight, gun);
    if (pieces.sight) {
      if (sight != nullptr) sight->SetEnabled(pieces.sight->Enabled());
      DestroyPiece(pieces.sight.Get());
    }
    pieces.sight = Ref<Sight>(sight);
  } else if (old.m_Sight.m_Lv != now.m_Sight.m_Lv && pieces.sight) {
    pieces.sight->SetLv(now.m_Sight.m_Lv);
    // The gun is told about the new level as well; setting it on the part alone would not pass it
    // on.
    if (gun != nullptr) gun->UpdateSight(pieces.sight.Get());
  }

  // The other three parts are alike: replaced on a new id, levelled on a new level.
  auto change = [&](auto& ref, const WeaponItem& was, const WeaponItem& is, auto generate,
                    auto update) {
    if (was.m_Id != is.m_Id) {
      // These parts have no state to carry over, so the old one can go first.
      DestroyPiece(ref.Get());
      // The auto parameter is a reference, so the reference is stripped from its type to name the
      // Ref to construct. The builder attaches the new part to the gun itself, so no update call
      // follows.
      ref = std::remove_reference_t<decltype(ref)>((this->*generate)(is, gun));
    } else if (was.m_Lv != is.m_Lv && ref) {
      ref->SetLv(is.m_Lv);
      if (gun != nullptr) (gun->*update)(ref.Get());
    }
  };
  change(pieces.cheekpiece, old.m_Supportplate, now.m_Supportplate,
         &PlayEquippedMgr::GenerateCheekpiece, &GunBase::UpdateCheekpiece);
  change(pieces.handle, old.m_Handle, now.m_Handle, &PlayEquippedMgr::GenerateHandle,
         &GunBase::UpdateHandle);
  change(pieces.muzzle, old.m_Muzzle, now.m_Muzzle, &PlayEquippedMgr::GenerateMuzzle,
         &GunBase::UpdateMuzzle);
  // Must stay last: the comparisons above need the previous values, and copying earlier would make
  // each slot look unchanged.
  old.UpdateData(now);
}

void PlayEquippedMgr::OnChangePlayer() {
  if (!oGameStateMgr->m_iEquippedWeapon) return;
  ApplyChange(m_iEquippedWeapon, *oGameStateMgr->m_iEquippedWeapon, player_,
              m_PlayMgr->playerMgr.Get(), true);
}

void PlayEquippedMgr::OnChangeOppoPlayer() {
  if (!oGameStateMgr->m_iOpponentEquippedWeapon) return;
  ApplyChange(m_iOpponentEquippedWeapon, *oGameStateMgr->m_iOpponentEquippedWeapon, oppo_,
              m_PlayMgr->oppoPlayerMgr.Get(), false);
}

// Reuses the held bullet while its id matches the equipped one. With bullet 3 held and 5 equipped,
// bullet 5 is built, attached to the gun and stored, and the next call finds 5 and returns it.
BulletBase* PlayEquippedMgr::BulletToFire(Pieces& pieces, int32_t equippedBulletId,
                                          PlayerAniMgr* model) {
  BulletBase* current = pieces.bullet.Get();
  if (current != nullptr && current->GetBulletId() == equippedBulletId) return current;
  // The zeros fill item fields that GenerateBullet does not read.
  BulletBase* bullet = GenerateBullet(WeaponItem(equippedBulletId, 0, 0, 0), pieces.gun.Get());
  // The model is pointed at the new bullet's node before the old bullet is discarded.
  if (model != nullptr && bullet != nullptr) model->SetBulletGo(&bullet->GetNode());
  if (current != nullptr) current->SetDestory();
  pieces.bullet = Ref<BulletBase>(bullet);
  return bullet;
}

BulletBase* PlayEquippedMgr::GetBulletScriptPlayer() {
  // The state's loadout is preferred; the local copy serves when the state has none.
  int32_t id = oGameStateMgr->m_iEquippedWeapon ? oGameStateMgr->m_iEquippedWeapon->m_Bullet.m_Id
                                                : m_iEquippedWeapon.m_Bullet.m_Id;
  BulletBase* bullet = BulletToFire(player_, id, m_PlayMgr->playerMgr.Get());
  // The camera keeps its own reference to the bullet, so it is refreshed on each request, even
  // when the bullet was not replaced.
  if (m_PlayMgr->MainCamCtl()) m_PlayMgr->MainCamCtl()->bulletScript = Ref<BulletBase>(bullet);
  return bullet;
}

BulletBase* PlayEquippedMgr::GetBulletScriptOppoPlayer() {
  int32_t id = oGameStateMgr->m_iOpponentEquippedWeapon
                   ? oGameStateMgr->m_iOpponentEquippedWeapon->m_Bullet.m_Id
                   : m_iOpponentEquippedWeapon.m_Bullet.m_Id;
  BulletBase* bullet = BulletToFire(oppo_, id, m_PlayMgr->oppoPlayerMgr.Get());
  if (OppoPlayerCtl* replay = m_PlayMgr->OppoCtl()) replay->bulletScript = Ref<BulletBase>(bullet);
  return bullet;
}

// The two sights are switched as opposites: true enables the player's and disables the opponent's,
// false does the reverse. A missing sight is skipped.
void PlayEquippedMgr::EnableSigntCamera(bool enablePlayer) {
  if (player_.sight) player_.sight->SetEnabled(enablePlayer);
  if (oppo_.sight) oppo_.sight->SetEnabled(!enablePlayer);
}

// May be called more than once, as the destructor calls it again; the flag keeps the listeners
// from being removed twice. Clearing the pieces drops the references and leaves the scene's
// objects in place.
void PlayEquippedMgr::Dispose() {
  if (registered_) {
    oGameStateMgr->UnRegisterOnChangeEquippedIdListener(this, &PlayEquippedMgr::OnChangePlayer);
    oGameStateMgr->UnRegisterOnChangeOpponentEquippedIdListener(
        this, &PlayEquippedMgr::OnChangeOppoPlayer);
    registered_ = false;
  }
  player_ = {};
  oppo_ = {};
}

}  // namespace brisvane
