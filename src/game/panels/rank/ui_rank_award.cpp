/*
 * Fills the season-end panel from the rank in LWWorldState and sends the player's response to the
 * server. A negative rank selects the unranked layout, and both SetRankAwardInfo and OnCheckClick
 * test for it, so the two have to agree. Closing by button runs through OnEscapeKeyPressed, which
 * keeps the message to the server in one place.
 */
#include "game/panels/rank/ui_rank_award.h"

#include <string>

#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/config/assets/texture_util.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/language_util.h"
#include "game/config/rows/reward_rows.h"
#include "game/model/player_com_data.h"
#include "game/net/messages/net_mgr.h"
#include "game/panels/rank/ui_rank.h"
#include "game/ui/bubble_mgr.h"

namespace brisvane {

namespace {

constexpr float kPopDelay = 0.2f, kPopStep = 0.03f;  // seconds

}  // namespace

void UIRankAward::Describe(Class<UIRankAward>& c) {
  using U = UIRankAward;
  c.Base<PanelBase>()
      .Bind("labCheckReward", &U::labCheckReward, "Cell 1/CheckReward")
      .Bind("tAwardCrate", &U::tAwardCrate, "Cell 2/AwardCrate")
      .Bind("sprCrate", &U::sprCrate, "Cell 2/AwardCrate/Crate")
      .Bind("tAwardNull", &U::tAwardNull, "Cell 2/AwardNull")
      .Bind("labComeOn", &U::labComeOn, "Cell 2/AwardNull/ComeOn")
      .Bind("labBtn", &U::labBtn, "Cell 3/CheckBtn/BtnIcon/BtnInfo")
      .Action("OnCheckClick", &U::OnCheckClick)
      .Action("OnEscapeKeyPressed", &U::OnEscapeKeyPressed);
}

void UIRankAward::OnStarted() {
  PanelBase::OnStarted();
  bubbleMgr = GetComponent<BubbleMgr>();
  SetRankAwardInfo();
}

void UIRankAward::SetRankAwardInfo() {
  const int32_t rank = Game_PlayerComData().LWWorldState().m_Rank;
  // Every part that differs between the two layouts is switched in both branches, so the method
  // can be called again after the rank changes.
  if (rank < 0) {
    labCheckReward->SetEnabled(false);
    tAwardCrate->SetActive(false);
    tAwardNull->SetActive(true);
    LanguageUtil::SetText(labComeOn.Get(), "Info_Rank_Come_On_This_Season");
    LanguageUtil::SetText(labBtn.Get(), "BT_OK");
    return;
  }
  labCheckReward->SetEnabled(true);
  tAwardCrate->SetActive(true);
  tAwardNull->SetActive(false);
  const WorldLdbdRewardCfg* leagues = Game_ConfigFileMgr().WorldLdbdRewardCfg();
  CfgRow<WorldLdbdRewardCfgItem> league =
      leagues != nullptr ? leagues->IndexOfRank(rank) : CfgRow<WorldLdbdRewardCfgItem>();
  if (league)
    if (CfgRow<BoxCfgItem> crate = LeagueCrate(*league))
      sprCrate->SetSpriteName(TextureUtil::GetTextureName(crate->m_IconId));
  // Ranks count from zero, so rank 0 is shown as 1.
  LanguageUtil::SetText(labCheckReward.Get(), "Info_Rank_Check_You_Reward",
                        {std::to_string(rank + 1)});
  LanguageUtil::SetText(labBtn.Get(), "BT_Check");
}

void UIRankAward::OnCheckClick() {
  // The claim goes out before the message that the result was shown, which OnEscapeKeyPressed
  // sends. An unranked player sends only the latter.
  if (Game_PlayerComData().LWWorldState().m_Rank >= 0)
    m_NetMgr().SendGetWorldLeaderboardRewardRequest();
  OnEscapeKeyPressed();
}

void UIRankAward::OnEscapeKeyPressed() {
  m_NetMgr().SendShowWorldLeaderboardResultRequest();
  PanelBase::OnEscapeKeyPressed();
}

float UIRankAward::FadeIn() {
  // Fetched here as well as in OnStarted, so the fade does not depend on which runs first.
  if (!bubbleMgr) bubbleMgr = GetComponent<BubbleMgr>();
  if (!bubbleMgr) return 0;
  // The delays depend only on the place in the list, so they are set once: place 0 starts at once,
  // place 2 waits 0.2 + 2 * 0.03 = 0.26 seconds.
  if (!delaysSet) {
    delaysSet = true;
    for (size_t i = 0; i < bubbleMgr->bubbleList.size(); ++i)
      if (bubbleMgr->bubbleList[i])
        bubbleMgr->bubbleList[i]->delayTime =
            i == 0 ? 0 : kPopDelay + kPopStep * static_cast<float>(i);
  }
  m_IsFadeOut(true);
  return bubbleMgr->FadeIn();
}

float UIRankAward::FadeOut(bool dontDestroy) { return PopOut(bubbleMgr.Get(), dontDestroy); }

}  // namespace brisvane
