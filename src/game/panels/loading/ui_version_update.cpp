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
#include "game/ui/button_base.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {

void UIVersionUpdate::Describe(Class<UIVersionUpdate>& c) { c.Base<PanelBase>(); }

Node* UIVersionUpdate::Part(std::string_view path) {
  return GetNode().Find(fmt::format("Adapte_S/Container/{}", path)).Get();
}

void UIVersionUpdate::Init() {
  if (isInit) return;
  isInit = true;
  ButtonBase::SetClickEvent(Part("BtnLater"), this, &UIVersionUpdate::OnClickLater);
  ButtonBase::SetClickEvent(Part("BtnUpdate"), this, &UIVersionUpdate::OnClickUpdate);
}

void UIVersionUpdate::UpdateLanguage() {
  SetText(Part("Title Anchor/biaotikuang/wenzi"), "Title_Version_Update");
  SetText(Part("BtnLater/BtnIcon/BtnInfo"), "BT_Later");
  SetText(Part("BtnUpdate/BtnIcon/BtnInfo"), "BT_Update");
  SetText(Part("RewardInfo"), "Info_Version_Receive_Rewards_Updating");
  SetVersionUpdate();
}

void UIVersionUpdate::SetVersionUpdate() {
  const Mgr::VersionMgr& version = Mgr::VersionMgr::Instance();
  using Upgrade = State::ClientUpgradeState;
  if (version.client_upgrade_state == Upgrade::cv_state_update_force) {
    SetText(Part("HintInfo_1"), "Info_Version_Update_Force");
    if (Node* later = Part("BtnLater")) later->SetActive(false);
    if (Node* update = Part("BtnUpdate")) {
      glm::vec3 at = update->LocalPosition();
      update->SetLocalPosition({0, at.y, at.z});
    }
  } else if (version.client_upgrade_state == Upgrade::cv_state_update_no_force) {
    SetText(Part("HintInfo_1"), "Info_Version_Update_No_Force");
  }
  // Without a reward for updating, the row that would announce it says nothing.
  const bool hasReward = version.list_RewardItems && !version.list_RewardItems->empty();
  for (std::string_view row : {"RewardInfo", "Reward"})
    if (Node* part = Part(row)) part->SetActive(hasReward);
  if (!hasReward) return;
  const UserItem::ComItem& reward = version.list_RewardItems->front();
  if (Node* num = Part("Reward/GoodsNum")) {
    if (auto label = num->GetComponent<UILabel>()) label->SetText(fmt::format("x{}", reward.m_Num));
  }
  if (reward.m_Type != 0) return;
  if (Node* icon = Part("Reward/GoodsIcon")) {
    if (auto sprite = icon->GetComponent<UISprite>()) {
      if (reward.m_Id == 1) sprite->SetSpriteName("Gem");
      if (reward.m_Id == 0) sprite->SetSpriteName("Coin");
    }
  }
}

float UIVersionUpdate::FadeIn() {
  if (!bubbleMgr) bubbleMgr = GetNode().GetComponent<BubbleMgr>();
  return PopIn(bubbleMgr.Get());
}

float UIVersionUpdate::FadeOut(bool dontDestroy) { return PopOut(bubbleMgr.Get(), dontDestroy); }

void UIVersionUpdate::OnClickLater(ButtonBase* /*button*/) {
  Log::Info("OnClickLater");
  if (UIMgr* mgr = UIMgr::Instance()) mgr->DisablePanel(UIPanelType::UIVersionUpdate, false);
  NetSM::checkRsState().SetIn_Finish();
}

void UIVersionUpdate::OnClickUpdate(ButtonBase* /*button*/) { Platform::UpgradeClientVersion(); }

}  // namespace brisvane
