/*
 * Fills one leaderboard row and opens the player's information on a tap. The overload that takes
 * an entry stores a copy, picks placeholder or ladder, hands the texts to the overload that takes
 * plain values, and then sets tint and picture. The tap works from the stored copy alone, so a row
 * filled only with plain values does not react to it.
 */
#include "game/cards/league/ladder_info.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/model/interact_data.h"
#include "game/model/player_data.h"
#include "game/services/avatar/avatar_node_sc.h"
#include "game/ui/bubble_cell_base.h"
#include "game/ui/ui_mgr.h"
#include "game/ui/util/node_util.h"

namespace brisvane {

void LadderInfo::Describe(Class<LadderInfo>& c) {
  using L = LadderInfo;
  c.Base<CardItem>()
      .Bind("tLadder", &L::tLadder, "Ladder")
      .Bind("tMissing", &L::tMissing, "Missing")
      .Bind("avatarNodeSc", &L::avatarNodeSc, "Ladder/AvatarNodeSc")
      .Bind("labName", &L::labName, "Ladder/ID")
      .Bind("labRank", &L::labRank, "Ladder/Rank")
      .Bind("labScore", &L::labScore, "Ladder/MMR")
      .Bind("sprRankIcon", &L::sprRankIcon, "Ladder/RankIcon")
      .Field("gClickLadder", &L::gClickLadder)
      .Action("OnClickLadderInfo", &L::OnClickLadderInfo);
}

void LadderInfo::Init() {
  // Runs once, before the first nameLook.Apply, so that Save records the label's own look and not
  // one that Apply has set.
  if (isInit) return;
  isInit = true;
  // Taken from the card's own node, not bound by path. It may be absent, hence the tests before
  // each use.
  sprPlayerSplit = GetComponent<UISprite>();
  nameLook.Save(*labName);
}

void LadderInfo::SetLadderInfo(const UserItem::WorldLeaderboardItem* entry) {
  if (entry == nullptr) {
    Log::Error("WorldLeaderboardItem is null !!!");
    return;
  }
  Init();
  // Stored before the gap test, so a tap on a placeholder finds m_MissingData and does nothing.
  m_WorldLeaderboardItem = *entry;
  if (entry->m_MissingData) {
    BubbleTools::SetActive(tMissing.Get(), true);
    BubbleTools::SetActive(tLadder.Get(), false);
    // A reused row may still carry the tint of the player's own entry.
    if (sprPlayerSplit) sprPlayerSplit->SetColor(Color::White());
    return;
  }
  BubbleTools::SetActive(tMissing.Get(), false);
  BubbleTools::SetActive(tLadder.Get(), true);
  const UserItem::UserBaseItem& self = Game_PlayerData().BaseItem();
  Ref<AvatarNodeSc> avatar = NodeUtil::ComponentAt<AvatarNodeSc>(avatarNodeSc);
  const bool own = entry->m_Id == self.m_Id;
  // The player's own entry carries the name it had when the list was made.
  SetLadderInfo(own ? self.m_Name : entry->m_Name, entry->m_Score, entry->m_Rank,
                entry->m_LastBillTime);
  if (sprPlayerSplit) sprPlayerSplit->SetColor(own ? colorSelf : Color::White());
  // Without an avatar component only the picture is skipped; texts and tint are already set.
  if (!avatar) return;
  if (own)
    avatar->UpdateInfo(&self, false);
  else
    avatar->UpdateInfo(entry->m_Id, entry->GetRealSocialId(), entry->m_AvatarId,
                       entry->IsBindFackbook(), false);
}

void LadderInfo::SetLadderInfo(std::string_view name, int64_t score, int32_t rank,
                               int64_t lastBillTime) {
  Init();
  nameLook.Apply(*labName, lastBillTime);
  // A name is the player's own typing: never read as colour codes.
  labName->SetPlainText(name);
  labScore->SetText(std::to_string(score));
  // Ranks count from 0: 0 to 2 pick "NO_1" to "NO_3", 3 is written as "4", and a negative rank
  // reads as strNoRanking. Medal and number are never shown together.
  const bool medal = rank >= 0 && rank < static_cast<int32_t>(strRankIcon.size());
  labRank->GetNode().SetActive(!medal);
  sprRankIcon->GetNode().SetActive(medal);
  if (medal)
    sprRankIcon->SetSpriteName(strRankIcon[rank]);
  else
    labRank->SetText(rank < 0 ? std::string(strNoRanking) : std::to_string(rank + 1));
}

void LadderInfo::OnClickLadderInfo() {
  if (!m_WorldLeaderboardItem || m_WorldLeaderboardItem->m_MissingData) return;
  UIMgr* mgr = UIMgr::Instance();
  if (mgr == nullptr || mgr->IsShowing(UIPanelType::UIPlayerInfo)) return;
  // The target is set before the panel is enabled, so it is in place when the panel opens.
  Game_InteractData().SetPlayerInfoTargetId(m_WorldLeaderboardItem->m_Id);
  mgr->EnablePanel(UIPanelType::UIPlayerInfo, UIPanelMode::SubPanel_Cache);
}

}  // namespace brisvane
