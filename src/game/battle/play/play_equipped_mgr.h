#pragma once
// Builds what the players hold in one battle: the model, the equipped gun, its bullet and four
// parts, from the game state's loadouts and the item tables, and follows loadout changes while
// the battle runs. A changed bullet is swapped at the next shot.

#include <glm/vec3.hpp>
#include <string>

#include "engine/core/ref.h"
#include "game/model/records/user_items.h"

namespace brisvane {

class BulletBase;
class Cheekpiece;
class ConfigFileDataMgr;
class GameMgr;
class GameStateMgr;
class GunBase;
class Handle;
class Muzzle;
class Node;
class OppoPlayerCtl;
class PlayerAniMgr;
class Sight;

class PlayEquippedMgr : public Object {
 public:
  explicit PlayEquippedMgr(GameMgr* playMgr);
  ~PlayEquippedMgr();
  PlayEquippedMgr(const PlayEquippedMgr&) = delete;
  PlayEquippedMgr& operator=(const PlayEquippedMgr&) = delete;

  void InitPlayer(glm::vec3 pos, glm::vec3 euler);
  void InitOppoPlayer(glm::vec3 pos, glm::vec3 euler);

  // Each builder gives none when the slot's row, template or component is missing. A saved id
  // with no row builds the starting item's.
  GunBase* GenerateGun(const UserItem::WeaponItem& item);
  BulletBase* GenerateBullet(const UserItem::WeaponItem& item, GunBase* gun);
  Sight* GenerateSight(const UserItem::WeaponItem& item, GunBase* gun);
  Cheekpiece* GenerateCheekpiece(const UserItem::WeaponItem& item, GunBase* gun);
  Handle* GenerateHandle(const UserItem::WeaponItem& item, GunBase* gun);
  Muzzle* GenerateMuzzle(const UserItem::WeaponItem& item, GunBase* gun);

  // The bullet to fire now, built anew when the equipped bullet changed since the last shot.
  BulletBase* GetBulletScriptPlayer();
  BulletBase* GetBulletScriptOppoPlayer();
  // The opponent's replay for the game mode: Round's turns, or Timing's shots at once.
  OppoPlayerCtl* AddOppositePlayerCtl(Node& oppo);
  void EnableSigntCamera(bool enablePlayer);
  void OnChangePlayer();
  void OnChangeOppoPlayer();
  // No change event reaches this object afterwards.
  void Dispose();

  UserItem::UserWeaponItem m_iEquippedWeapon;
  UserItem::UserWeaponItem m_iOpponentEquippedWeapon;

  // One player's pieces; the objects belong to the scene.
  struct Pieces {
    Ref<GunBase> gun;
    Ref<BulletBase> bullet;
    Ref<Sight> sight;
    Ref<Cheekpiece> cheekpiece;
    Ref<Handle> handle;
    Ref<Muzzle> muzzle;
  };
  const Pieces& PlayerPieces() const { return player_; }
  const Pieces& OppoPieces() const { return oppo_; }

 private:
  void Build(const UserItem::UserWeaponItem& loadout, Pieces& pieces);
  PlayerAniMgr* BuildModel(int32_t roleId);
  void ApplyChange(UserItem::UserWeaponItem& old, const UserItem::UserWeaponItem& now,
                   Pieces& pieces, PlayerAniMgr* model, bool logBullet);
  BulletBase* BulletToFire(Pieces& pieces, int32_t equippedBulletId, PlayerAniMgr* model);
  int32_t BulletAntiwind(int32_t bulletId) const;

  GameMgr* m_PlayMgr;
  GameStateMgr* oGameStateMgr = nullptr;
  ConfigFileDataMgr* oConfigFileMgr = nullptr;
  bool registered_ = false;
  Pieces player_;
  Pieces oppo_;
};

}  // namespace brisvane
