/*
 * Fills one league row from its reward table row and answers the tap on its crate. SetLeagueInfo
 * compares the row with the one that covers the player's own world rank, writes badge, level and
 * range, then looks up the awarded crate. That lookup is kept in m_BoxCfgItem, which decides
 * whether the crate button shows and what OnClickCrate passes on.
 */
#include "game/cards/league/card_league_info.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/config/assets/texture_util.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/language_util.h"
#include "game/config/rows/reward_rows.h"
#include "game/model/item.h"
#include "game/model/player_com_data.h"
#include "game/panels/notify/ui_notify.h"

namespace brisvane {

void CardLeagueInfo::Describe(Class<CardLeagueInfo>& c) {
  using C = CardLeagueInfo;
  c.Base<CardItem>()
      .Bind("sprBg", &C::sprBg, "Container")
      .Bind("sprBadgeIcon", &C::sprBadgeIcon, "Container/BadgeIcon")
      .Bind("sprBadgeLv", &C::sprBadgeLv, "Container/BadgeIcon/Lv")
      .Bind("btnCrate", &C::btnCrate, "Container/BtnCrate")
      .Bind("sprCrateIcon", &C::sprCrateIcon, "Container/BtnCrate/BtnIcon/CrateIcon")
      .Bind("labRankRange", &C::labRankRange, "Container/RankRange")
      .Bind("tAnchorCrate", &C::tAnchorCrate, "Container/AnchorCrate")
      .Action("OnClickCrate", &C::OnClickCrate);
}

// Ranks count from 0 and are shown from 1, so 1 and 9 give "2~10" after the caption. A negative
// maxRank means the range has no end: 100 and -1 give "101+".
std::string CardLeagueInfo::RankRangeText(int64_t minRank, int64_t maxRank) {
  const std::string t = LanguageUtil::GetValue("Topic_Rank_No");
  if (minRank == maxRank) return t + std::to_string(minRank + 1);
  if (maxRank < 0) return t + std::to_string(minRank + 1) + "+";
  return t + std::to_string(minRank + 1) + "~" + std::to_string(maxRank + 1);
}

void CardLeagueInfo::SetLeagueInfo(const WorldLdbdRewardCfgItem* row) {
  if (row == nullptr) return;
  ConfigFileDataMgr& tables = Game_ConfigFileMgr();
  const int64_t selfRank =
      static_cast<int32_t>(Game_PlayerComData().LocelLeaderboardState().m_SelfWorldRank);
  // An unranked player is in no league; the table would log the miss for every row.
  CfgRow<WorldLdbdRewardCfgItem> own;
  if (selfRank >= 0 && tables.WorldLdbdRewardCfg() != nullptr)
    own = tables.WorldLdbdRewardCfg()->IndexOfRank(selfRank);
  // Rows are matched by id. With no own row the test is false and the plain colour is set, which
  // also clears the light of a reused row.
  sprBg->SetColor(own && own->m_Id == row->m_Id ? colSelf : colCom);
  sprBadgeIcon->SetSpriteName(TextureUtil::GetTextureName(row->m_BadgeIcon));
  sprBadgeLv->SetSpriteName(TextureUtil::GetTextureName(row->m_BadgeLevel));
  labRankRange->SetText(RankRangeText(row->m_MinRank, row->m_MaxRank));

  // A row is recycled over every league: one whose award is no crate must not keep the crate of
  // the league shown before it.
  m_BoxCfgItem = {};
  if (row->m_RewardsItem.m_Type == static_cast<int32_t>(Item::ItemType::ComBox) &&
      tables.BoxCfg() != nullptr)
    m_BoxCfgItem = (*tables.BoxCfg())[row->m_RewardsItem.m_Id];
  if (m_BoxCfgItem)
    sprCrateIcon->SetSpriteName(TextureUtil::GetTextureName(m_BoxCfgItem->m_IconId));
  // Hiding the button also covers the icon, which is not rewritten when there is no crate.
  btnCrate->SetActive(static_cast<bool>(m_BoxCfgItem));
}

void CardLeagueInfo::OnClickCrate() {
  // Without a crate there is nothing to describe, so the tap ends here.
  if (!m_BoxCfgItem) return;
  if (UINotify* notify = UINotify::Instance())
    notify->EnableCrateReward(UINotify::CrateRewardType::ComCrate, tAnchorCrate.Get(),
                              m_BoxCfgItem.Get(), UINotify::CrateRewardAdapteMode::SetPos);
}

}  // namespace brisvane
