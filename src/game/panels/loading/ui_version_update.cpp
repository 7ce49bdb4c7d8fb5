/*
 * Fills the version panel from VersionMgr's upgrade state and reward list, and answers its two
 * buttons. UpdateLanguage and UpdateAfterStart both end in SetVersionUpdate, so the hint, the
 * buttons and the reward row follow the manager's data at either call. FadeIn looks up the bubble
 * manager that FadeOut uses again.
 */
#include "game/panels/loading/ui_version_update.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/model/managers/version_mgr.h"
#include "game/model/records/user_items.h"
#include "game/net/startup/net_sm.h"
#include "game/net/startup/sm_states.h"
#include "game/services/platform.h"
#include "game/ui/bubble_mgr.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {

void UIVersionUpdate::Describe(Class<UIVersionUpdate>& c) {
  using U = UIVersionUpdate;
  c.Base<PanelBase>()
      .Bind("title", &U::title, "Title Anchor/biaotikuang/wenzi")
      .Bind("hintInfo", &U::hintInfo, "HintInfo_1")
      .Bind("rewardInfo", &U::rewardInfo, "RewardInfo")
      .Bind("rewardRow", &U::rewardRow, "Reward")
      .Bind("goodsNum", &U::goodsNum, "GoodsNum")
      .Bind("goodsIcon", &U::goodsIcon, "GoodsIcon")
      .Bind("btnLater", &U::btnLater, "BtnLater")
      .Bind("btnUpdate", &U::btnUpdate, "BtnUpdate")
      .Bind("laterInfo", &U::laterInfo, "BtnLater/BtnIcon/BtnInfo")
      .Bind("updateInfo", &U::updateInfo, "BtnUpdate/BtnIcon/BtnInfo")
      .Action("OnClickLater", &U::OnClickLater)
      .Action("OnClickUpdate", &U::OnClickUpdate);
}

void UIVersionUpdate::UpdateLanguage() {
  SetText(title.Get(), "Title_Version_Update");
  SetText(laterInfo.Get(), "BT_Later");
  SetText(updateInfo.Get(), "BT_Update");
  SetText(rewardInfo.Get(), "Info_Version_Receive_Rewards_Updating");
  SetVersionUpdate();
}

void UIVersionUpdate::SetVersionUpdate() {
  const Mgr::VersionMgr& version = Mgr::VersionMgr::Instance();
  using Upgrade = State::ClientUpgradeState;
  // Alone in the panel, the update button moves to the middle: only x becomes 0, so (150, -200, 0)
  // turns into (0, -200, 0). A second call gives the same result.
  if (version.client_upgrade_state == Upgrade::cv_state_update_force) {
    SetText(hintInfo.Get(), "Info_Version_Update_Force");
    btnLater->SetActive(false);
    glm::vec3 at = btnUpdate->LocalPosition();
    btnUpdate->SetLocalPosition({0, at.y, at.z});
  } else if (version.client_upgrade_state == Upgrade::cv_state_update_no_force) {
    SetText(hintInfo.Get(), "Info_Version_Update_No_Force");
  }
  // Without a reward for updating, the row that would announce it says nothing.
  const bool hasReward = version.list_RewardItems && !version.list_RewardItems->empty();
  rewardInfo->SetActive(hasReward);
  rewardRow->SetActive(hasReward);
  if (!hasReward) return;
  // Only the first reward is shown, and the return above guarantees there is one. Type 0, id 1 and
  // number 50 give "x50" with the Gem sprite; any other type or id leaves the icon's sprite as it
  // was.
  const UserItem::ComItem& reward = version.list_RewardItems->front();
  goodsNum->SetText(fmt::format("x{}", reward.m_Num));
  if (reward.m_Type != 0) return;
  if (reward.m_Id == 1) goodsIcon->SetSpriteName("Gem");
  if (reward.m_Id == 0) goodsIcon->SetSpriteName("Coin");
}

float UIVersionUpdate::FadeIn() {
  if (!bubbleMgr) bubbleMgr = GetNode().GetComponent<BubbleMgr>();
  return PopIn(bubbleMgr.Get());
}

float UIVersionUpdate::FadeOut(bool dontDestroy) { return PopOut(bubbleMgr.Get(), dontDestroy); }

void UIVersionUpdate::OnClickLater() {
  Log::Info("OnClickLater");
  // The panel manager may be missing; the version check is still told to finish, so the start-up
  // does not hang on this panel.
  if (UIMgr* mgr = UIMgr::Instance()) mgr->DisablePanel(UIPanelType::UIVersionUpdate, false);
  NetSM::checkRsState().SetIn_Finish();
}

// The panel stays open, and the start-up is not moved on from here.
void UIVersionUpdate::OnClickUpdate() { Platform::UpgradeClientVersion(); }

}  // namespace brisvane
