/*
 * Runs the player-information dialog: it asks the server for the chosen player's data, shows a
 * loading mark while that is on its way and passes the data to the three views. FadeIn calls Init,
 * which sends the request and removes what the mode does not use, and then tries SetPlayerInfo at
 * once. If the data is not there yet, PanelUpdate keeps trying and pops in the remaining cells
 * when it succeeds. The two paths are joined by needWaitForLadderInfo, which SetPlayerInfo clears.
 */
#include "game/panels/player/ui_player_info.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_sprite.h"
#include "game/model/interact_data.h"
#include "game/model/managers/match_event_mgrs.h"
#include "game/model/managers/role_mgr.h"
#include "game/model/player_com_data.h"
#include "game/model/player_data.h"
#include "game/net/messages/net_mgr.h"
#include "game/net/net_data.h"
#include "game/panels/player/player_info_views.h"
#include "game/services/account/third_account_mgr.h"
#include "game/services/platform.h"
#include "game/ui/bubble_mgr.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {

namespace {

constexpr float kCellDelay = 0.3f, kCellStep = 0.05f;  // seconds

}  // namespace

void UIPlayerInfo::Describe(Class<UIPlayerInfo>& c) {
  using U = UIPlayerInfo;
  c.Base<PanelBase>()
      .Bind("tLoading", &U::tLoading, "Adapte_S/Container/Loading")
      .Bind("scrollView", &U::scrollView, "Adapte_S/Container/Scroll View")
      .Bind("tInfo2", &U::tInfo2, "AdapterTable/Table/Info 2")
      .Bind("tInfo3", &U::tInfo3, "AdapterTable/Table/Info 3")
      .Bind("cellInfo2", &U::cellInfo2, "AdapterTable/Table/Info 2/Cell")
      .Bind("cellInfo3", &U::cellInfo3, "AdapterTable/Table/Info 3/Cell")
      .Bind("tProfileBtn", &U::tProfileBtn, "ProfileBtn")
      .Bind("tAchBtn", &U::tAchBtn, "AchBtn")
      .Bind("sprRedPointAch", &U::sprRedPointAch, "AchBtn/BtnIcon/RedPoint")
      .Bind("sprRedPointProfile", &U::sprRedPointProfile, "ProfileBtn/RedPoint")
      .Bind("playerBaseInfo", &U::playerBaseInfo, "PlayerBaseInfo")
      .Bind("challageCup", &U::challageCup, "ChallageCup")
      .Bind("matchScore", &U::matchScore, "MatchScore")
      .Action("OnFacebookBtnClick", &U::OnFacebookBtnClick)
      .Action("OnAchBtnClick", &U::OnAchBtnClick)
      .Action("OnProfileBtnClick", &U::OnProfileBtnClick);
}

// Depends on the target id in the interact data, so that id has to be set before the panel opens:
// the request and the layout made in Init both follow from it.
UIPlayerInfo::PlayerInfoMode UIPlayerInfo::Mode() {
  return Game_InteractData().PlayerInfoTargetId() == Game_PlayerData().BaseItem().m_Id
             ? PlayerInfoMode::Self
             : PlayerInfoMode::Other;
}

void UIPlayerInfo::Init() {
  // FadeIn calls this at each opening, but the request is made and the cells are dropped only the
  // first time.
  if (isInit) return;
  isInit = true;
  // Has to be found before LayOutMode, because DropCell takes cells out of its list.
  bubbleMgr = GetComponent<BubbleMgr>();
  RequestData();
  LayOutMode();
}

void UIPlayerInfo::RequestData() {
  NetData& net = Game_NetData();
  if (Mode() == PlayerInfoMode::Other) {
    const std::string& target = Game_InteractData().PlayerInfoTargetId();
    const UserItem::UserInfoItem* held = Game_PlayerComData().Target_UserInfoItem();
    // A profile already held for this very target is used again; one held for another player does
    // not match and leads to a new request.
    if (held != nullptr && held->m_SimpleUserData && held->m_SimpleUserData->m_Id == target) return;
    // Reset before sending. A SUCCESS left from an earlier target would let SetPlayerInfo show
    // that player's profile under the new request.
    net.State_CCGetUserInfoResponse = NetDataState::NONE;
    m_NetMgr().SendGetUserInfoRequest(target);
    return;
  }
  const NetDataState state = net.Event_CCMulMatchInfoResponse.Real_NetDataState();
  // A request that is running or already answered is not repeated, as SetPlayerInfo picks up its
  // result in both cases.
  if (state == NetDataState::SUCCESS || state == NetDataState::RUNNING) return;
  net.Event_CCMulMatchInfoResponse.Handle_Request();
  m_NetMgr().SendMulMatchInfoRequest();
}

// Cells are dropped before FadeIn hands out the delays, so the cells behind a dropped one move up
// and each starts 0.05 seconds sooner.
void UIPlayerInfo::DropCell(Node& section, const Ref<BubbleCell>& cell) {
  // The section's pop cell leaves the pop-in, and the section stays hidden.
  if (bubbleMgr) std::erase(bubbleMgr->bubbleList, cell);
  section.SetActive(false);
}

// Another player's dialog loses both sections and the profile button. The player's own loses at
// most Info 2, when IsBindFackbook says so.
void UIPlayerInfo::LayOutMode() {
  if (Mode() == PlayerInfoMode::Other) {
    DropCell(*tInfo2, cellInfo2);
    DropCell(*tInfo3, cellInfo3);
    tProfileBtn->SetActive(false);
  } else if (Game_PlayerData().BaseItem().IsBindFackbook()) {
    DropCell(*tInfo2, cellInfo2);
  }
}

// The scroll view is a panel with a depth of its own, so it is placed relative to this one: a
// depth of 10 gives it 12.
void UIPlayerInfo::UpdateAfterStart() { scrollView->SetDepth(Depth() + 2); }

// Returns false without touching a view until the response for the current mode has succeeded,
// which is what lets PanelUpdate call it repeatedly.
bool UIPlayerInfo::SetPlayerInfo() {
  NetData& net = Game_NetData();
  if (Mode() == PlayerInfoMode::Self) {
    if (net.Event_CCMulMatchInfoResponse.Real_NetDataState() != NetDataState::SUCCESS) return false;
    needWaitForLadderInfo = false;
    const UserItem::MulMatchInfoItem& own = Game_PlayerComData().MulMatchInfoItem();
    playerBaseInfo->SetInfo(own);
    challageCup->SetInfo(&own);
    matchScore->SetInfo(&own);
    return true;
  }
  const UserItem::UserInfoItem* other = Game_PlayerComData().Target_UserInfoItem();
  if (net.State_CCGetUserInfoResponse != NetDataState::SUCCESS || other == nullptr) return false;
  needWaitForLadderInfo = false;
  playerBaseInfo->SetInfo(*other);
  challageCup->SetInfo(other);
  matchScore->SetInfo(other);
  return true;
}

float UIPlayerInfo::FadeIn() {
  Init();
  // The first cell starts at once and cell i after 0.3 + 0.05 * i seconds: cell 1 at 0.35, cell 4
  // at 0.5. A null entry is skipped but still uses up its index.
  if (bubbleMgr)
    for (size_t i = 0; i < bubbleMgr->bubbleList.size(); ++i)
      if (bubbleMgr->bubbleList[i])
        bubbleMgr->bubbleList[i]->delayTime =
            i == 0 ? 0 : kCellDelay + kCellStep * static_cast<float>(i);
  // The result is not needed here, because needWaitForLadderInfo carries it to the loading mark
  // and to the choice of pop-in below.
  SetPlayerInfo();
  tLoading->SetActive(needWaitForLadderInfo);
  m_IsFadeOut(true);
  if (!bubbleMgr) return 0;
  // While waiting, startCardItemIndex bounds this pop-in, and PanelUpdate later starts its own
  // from the same index.
  return needWaitForLadderInfo ? bubbleMgr->FadeIn(0, startCardItemIndex) : bubbleMgr->FadeIn();
}

void UIPlayerInfo::PanelUpdate() {
  // The flag is tested first, so a filled dialog is not filled again at every update.
  if (!needWaitForLadderInfo || !SetPlayerInfo()) return;
  tLoading->SetActive(false);
  if (bubbleMgr) bubbleMgr->FadeIn(startCardItemIndex);
}

float UIPlayerInfo::FadeOut(bool dontDestroy) { return PopOut(bubbleMgr.Get(), dontDestroy); }

void UIPlayerInfo::UpdateLanguage() {
  challageCup->UpdateLanguage();
  matchScore->UpdateLanguage();
}

void UIPlayerInfo::UpdateNotify() {
  const bool self = Mode() == PlayerInfoMode::Self;
  // The achievements and new roles asked about are the player's own, so both red points stay off
  // on another player's dialog.
  sprRedPointAch->SetEnabled(self && Mgr::AchMgr::Instance().GetCompletedAndNoRewarded() > 0);
  sprRedPointProfile->SetEnabled(
      self && (Mgr::RoleMgr::Instance().IsNewRole() || Mgr::RoleMgr::Instance().IsNewRoleSkin()));
}

void UIPlayerInfo::OnFacebookBtnClick() {
  Platform::FacebookLink([](std::string json) {
    ThirdAccountMgr::Instance().OnCallbackFacebookLink(std::move(json));
  });
}

void UIPlayerInfo::OnAchBtnClick() {
  UIMgr* mgr = UIMgr::Instance();
  // A click while the missions are already showing does nothing.
  if (mgr != nullptr && !mgr->IsShowing(UIPanelType::UIMission))
    mgr->EnablePanel(UIPanelType::UIMission, UIPanelMode::SubPanel_Cache);
}

void UIPlayerInfo::OnProfileBtnClick() {
  UIMgr* mgr = UIMgr::Instance();
  if (mgr != nullptr && !mgr->IsShowing(UIPanelType::UIPlayerProfile))
    mgr->EnablePanel(UIPanelType::UIPlayerProfile, UIPanelMode::SubPanel_Cache);
}

}  // namespace brisvane
