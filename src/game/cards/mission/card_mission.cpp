/*
 * Shows a mission by joining the player's state for it with its config row, and carries the row
 * along a chain of missions. SetMissionInfo binds an id and draws it; OnClickClaim sends the claim
 * and records in m_AchNectId what comes next; UpdateVal then acts on that record by binding the
 * successor, asking the list to drop the row, or redrawing the same mission. m_AchNectId thus
 * doubles as a lock: while it holds anything but kNoneNext, further claims are ignored.
 */
#include "game/cards/mission/card_mission.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_slider.h"
#include "engine/widgets/ui_sprite.h"
#include "game/config/assets/texture_util.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/language_util.h"
#include "game/config/rows/reward_rows.h"
#include "game/model/managers/match_event_mgrs.h"
#include "game/model/player_com_data.h"
#include "game/net/messages/net_mgr.h"
#include "game/panels/mission/ui_mission.h"
#include "game/panels/notify/ui_notify.h"
#include "game/ui/bubble_cell_base.h"
#include "game/ui/tweens/tween_roll.h"
#include "game/ui/util/text_color_util.h"

namespace brisvane {

namespace {

constexpr float kBarShownAbove = 0.01f;  // a sliver of bar below this reads as a blot
constexpr float kSlideSeconds = 1;

// A picture id with no texture name leaves the sprite showing what it had.
void SetSprite(UISprite* sprite, int32_t pictureId) {
  if (sprite == nullptr) return;
  const std::string name = TextureUtil::GetTextureName(pictureId);
  if (!name.empty()) sprite->SetSpriteName(name);
}

}  // namespace

void CardMission::Describe(Class<CardMission>& c) {
  using C = CardMission;
  c.Bind("sprAchIcon", &C::sprAchIcon, "MissionSplit/MissionICON")
      .Bind("sprAchIconIv", &C::sprAchIconIv, "MissionSplit/MissionICON/MissionICONLv")
      .Bind("labName", &C::labName, "MissionSplit/MissionName")
      .Bind("labDes", &C::labDes, "MissionSplit/MissionDescription")
      .Bind("sldProgress", &C::sldProgress, "MissionSplit/MissonProgress")
      .Bind("sprProgress", &C::sprProgress, "MissionSplit/MissonProgress/GreenBar")
      .Bind("labProgress", &C::labProgress, "MissionSplit/MissonProgress/ProgressNumber")
      .Bind("tAwardContainer", &C::tAwardContainer, "AwardContainer")
      .Bind("labRewardNum", &C::labRewardNum, "AwardContainer/Mount")
      .Bind("sprRewardType", &C::sprRewardType, "AwardContainer/AwardType")
      .Bind("labAward", &C::labAward, "AwardContainer/Award")
      .Bind("tClaimBtn", &C::tClaimBtn, "ClaimBtn")
      .Bind("labClaimInfo", &C::labClaimInfo, "ClaimBtn/BtnIcon/BtnInfo")
      .Bind("tRewarded", &C::tRewarded, "Rewarded")
      .Bind("labRewarded", &C::labRewarded, "Rewarded/Label")
      .Action("OnClickClaim", &C::OnClickClaim);
}

float CardMission::Fraction(int64_t progress, int32_t target) {
  // A target of nothing is reached by any progress.
  if (target <= 0) return 1;
  // The division is done in double because a float cannot hold large 64-bit counts exactly.
  // Progress 3 of 4 gives 0.75, 12 of 10 is held to 1, and a negative count to 0.
  return std::clamp(static_cast<float>(static_cast<double>(progress) / target), 0.0f, 1.0f);
}

void CardMission::UpdateLanguage() {
  if (Text_Topic_Rewards.empty()) Text_Topic_Rewards = LanguageUtil::GetValue("Topic_Rewards");
  if (Text_BT_Claim.empty()) Text_BT_Claim = LanguageUtil::GetValue("BT_Claim");
  if (Text_BT_Claimed.empty()) Text_BT_Claimed = LanguageUtil::GetValue("BT_Claimed");
  labAward->SetText(Text_Topic_Rewards);
  labClaimInfo->SetText(Text_BT_Claim);
  labRewarded->SetText(Text_BT_Claimed);
}

void CardMission::SetMissionInfo(int32_t achId, bool isTween) {
  if (achId < 0) {
    Log::Error(" CardMission SetMissionInfo  AchStateItem is null!!!");
    return;
  }
  m_AchId = achId;
  // Binding a mission ends any pending claim, which is what lets OnClickClaim act again.
  m_AchNectId = kNoneNext;
  const UserItem::AchStateItem* state = Game_PlayerComData().GetAchStateItem(achId);
  if (state == nullptr) {
    Log::Error("m_AchStateItem is null !!!");
    return;
  }
  const AchCfg* missions = Game_ConfigFileMgr().AchCfg();
  CfgRow<AchCfgItem> row = missions != nullptr ? (*missions)[state->m_Id] : CfgRow<AchCfgItem>();
  if (!row) {
    Log::Error("m_AchCfgInfo is null !!!");
    return;
  }
  m_AchCfgInfo = row;
  // Rewarded is tested first: a claimed mission may still be flagged completed, and would
  // otherwise offer its reward again.
  ACH_STATE = state->m_Rewarded    ? AchState::Rewarded
              : state->m_Completed ? AchState::Completed
                                   : AchState::Completing;

  SetSprite(sprAchIcon.Get(), row->m_AchTypeIcon);
  LanguageUtil::SetText(labName.Get(), row->m_Name);
  LanguageUtil::SetText(labDes.Get(), row->m_Des, {std::to_string(row->m_Target)});

  const std::string level = TextureUtil::GetTextureName(row->m_DifcltLv);
  // Compared before the new name is set below, since afterwards the two would match and a change
  // of difficulty would go unnoticed. A plain bind, with isTween false, skips the effect.
  if (isTween && sprAchIconIv->SpriteName() != level)
    BubbleTools::SetActive(&sprAchIconIv->GetNode(), true, true);
  if (!level.empty()) sprAchIconIv->SetSpriteName(level);
  sprAchIconIv->MakePixelPerfect();

  const bool rewarded = ACH_STATE == AchState::Rewarded;
  // A claimed mission reads as exactly full: progress 12 of 10 shows "12/10" while it waits to be
  // claimed and "10/10" once it is rewarded.
  const int64_t shown = rewarded ? row->m_Target : state->m_Progress;
  labProgress->SetText(std::to_string(shown) + "/" + std::to_string(row->m_Target));
  const float fraction = rewarded ? 1.0f : Fraction(state->m_Progress, row->m_Target);
  // On an animated update the bar slides from where it stands now to the new share; a claimed
  // mission or a plain bind jumps straight there.
  if (rewarded || !isTween) {
    sldProgress->SetValue(fraction);
  } else {
    TweenSlider::StartScroll(sldProgress.Get(), fraction,
                             std::clamp(sldProgress->Value(), 0.0f, 1.0f),
                             TweenSlider::TweenSliderType::UniformTime, kSlideSeconds);
  }
  // Decided by the final share, not by where the slide has got to: 1 of 200 is 0.005 and hides the
  // bar, 1 of 50 is 0.02 and shows it.
  sprProgress->SetEnabled(fraction > kBarShownAbove);

  const ComItem& reward = row->m_RewardsItem;
  // Id 0 is coins and id 1 is cash; another id would keep the sprite already there.
  if (reward.m_Id == 0) sprRewardType->SetSpriteName("UI_Mainmenu_Goldcoin");
  if (reward.m_Id == 1) sprRewardType->SetSpriteName("UI_Mainmenu_cash");
  labRewardNum->SetText(std::to_string(reward.m_Num));
  SetMissionState(fraction);
}

// Relies on ACH_STATE, so SetMissionInfo settles that before calling. The reward and claim button
// give way together to the claimed mark.
void CardMission::SetMissionState(float /*fraction*/) {
  const bool rewarded = ACH_STATE == AchState::Rewarded;
  tAwardContainer->SetActive(!rewarded);
  tClaimBtn->SetActive(!rewarded);
  tRewarded->SetActive(rewarded);
  sprProgress->SetColor(rewarded ? Color::Black() : Color::White());
  if (rewarded) return;
  using Icon = TextColorUtil::IconColorType;
  // A mission still in progress keeps its claim button on show, inactive and in grey; only
  // Completed makes it yellow and active.
  WidgetUtil::SetButtonActive(tClaimBtn.Get(), ACH_STATE == AchState::Completed, Icon::Yellow,
                              Icon::Yellow_Gray);
}

void CardMission::OnClickClaim() {
  // A claim stands until its successor is bound: offline nothing answers it, and each further
  // tap would move the mission to the end of the list again.
  if (m_AchNectId != kNoneNext) return;
  if (!m_AchCfgInfo || ACH_STATE != AchState::Completed) return;
  const UserItem::AchStateItem* state = Game_PlayerComData().GetAchStateItem(m_AchId);
  if (state == nullptr) return;
  // Copied out so that nothing below needs the state pointer once SetAchReward has run.
  const int32_t id = state->m_Id;
  m_NetMgr().SendGetAchRewardRequest(id);
  // The table ends a chain with 0 as well as with -1: neither is a mission to move on to.
  m_AchNectId = m_AchCfgInfo->m_NextId >= 1 ? m_AchCfgInfo->m_NextId : kChainEnded;
  Game_PlayerComData().SetAchReward(m_AchId, m_AchNectId);
  // Gives the notify panel this row's reward icon as the origin of its currency particles.
  if (UINotify* notify = UINotify::Instance())
    notify->m_TOriginCurrenryParticle = Ref<Node>(&sprRewardType->GetNode());
  Mgr::AchMgr::Instance().OnClaimAch(id);
}

// After a claim with successor 7, this binds 7 and SetMissionInfo resets m_AchNectId, so the next
// update merely redraws 7. At the end of a chain nothing is rebound, so m_AchNectId stays at
// kChainEnded and taps remain blocked while the row leaves.
void CardMission::UpdateVal() {
  if (m_AchId < 0) return;  // a row the list has not bound yet
  if (m_AchNectId == kChainEnded) {
    if (m_UIMission != nullptr) m_UIMission->DeleteCardMission(this);
    return;
  }
  SetMissionInfo(m_AchNectId >= 1 ? m_AchNectId : m_AchId, true);
}

}  // namespace brisvane
