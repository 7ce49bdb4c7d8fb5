/*
 * Answers from the config tables and the player's data and keeps no state itself. WatchedRanOut
 * looks up the access of both the watched and the equipped bullet, and reads the held count only
 * when the watch applies.
 */
#include "game/battle_view/flight/bullet_watch.h"

#include "game/config/config_file_data_mgr.h"
#include "game/config/rows/weapon_rows.h"
#include "game/frame/game_data.h"
#include "game/model/interact_data.h"
#include "game/model/player_asset_data.h"
#include "game/model/player_data.h"

namespace brisvane {

int32_t BulletWatch::Access(int32_t bulletId) {
  const BulletCfg* bullets = GameData::Instance().ConfigFileMgr().BulletCfg();
  CfgRow<BulletCfgItem> row = bullets != nullptr && bulletId >= 0 ? bullets->Dict().Find(bulletId)
                                                                  : CfgRow<BulletCfgItem>();
  return row ? row->m_Access : 0;
}

int32_t BulletWatch::EquippedBulletId() {
  return GameData::Instance().PlayerData().m_EquippedWeaponItem().m_Bullet.m_Id;
}

bool BulletWatch::WatchedRanOut(bool none) {
  const int32_t watched = GameData::Instance().InteractData().NotEnough_BulletId();
  // A negative watched id, a free watched bullet or a paid equipped one gives false for either
  // value of `none`, so false for one does not mean true for the other.
  if (watched < 0 || Access(watched) == 0 || Access(EquippedBulletId()) != 0) return false;
  const int32_t held = GameData::Instance().PlayerAssetData().GetBulletInfoItem(watched).m_Num;
  return none ? held < 1 : held >= 1;
}

}  // namespace brisvane
