// What the player records read of the profile, assets and interaction records of the game-data
// root.
#include <optional>

#include "game/frame/game_data.h"
#include "game/model/interact_data.h"
#include "game/model/player_asset_data.h"
#include "game/model/player_data.h"
#include "game/model/records/guard.h"
#include "game/model/records/reward_records.h"
#include "game/model/status/player_com_mail.h"
#include "game/model/status/player_com_ranks.h"
#include "game/wire/player_data.wire.h"
#include "game/wire/social.wire.h"

namespace brisvane {

void PlayerComRanks::UpdateLeaderboard(const wire::CCGetLeaderboardResponse& response) {
  PlayerData& player = GameData::Instance().PlayerData();
  UpdateLeaderboard(response, Self{player.BaseItem().m_Id, player.Account().m_Id,
                                   player.BaseItem().m_Name, player.BaseItem().m_BillTime});
}

PlayerComMail::Promotion PlayerComMail::FindGiftPkgCanPop() const {
  return FindGiftPkgCanPop(GameData::Instance().InteractData().IsloadingPopGiftPkg());
}

}  // namespace brisvane

namespace brisvane::UserItem {

namespace {

// The owned item of a gun, part or bullet; nothing for other kinds.
std::optional<WeaponItem> OwnedCard(const ComItem& item) {
  PlayerAssetData& assets = GameData::Instance().PlayerAssetData();
  switch (item.m_Type) {
    case 1: return assets.GetGunInfoItem(item.m_Id);
    case 2:
    case 3:
    case 4:
    case 5: return assets.GetPartInfoItem(item.m_Id);
    case 6: return assets.GetBulletInfoItem(item.m_Id);
    default: return std::nullopt;
  }
}

}  // namespace

RewardItem::RewardItem(const wire::CCRewardItem& reward) {
  Guarded("", [&] {
    UpdateData(reward);
    const ComItem& wanted = m_WantComItem();
    std::optional<WeaponItem> owned = OwnedCard(wanted);
    m_IsNewCard = owned && owned->m_Lv == 0 && wanted.m_Num >= owned->m_Num;
  });
}

}  // namespace brisvane::UserItem
