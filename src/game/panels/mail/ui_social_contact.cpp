/*
 * Runs the social dialog together with its two views, the inbox and the account link. The dialog's
 * FadeIn and FadeOut call those of the views and time its own exit after the inbox's. The inbox
 * fills its rows when the mails response has succeeded; until then needWaitForNetData stays true
 * and PanelUpdate keeps checking. After that the recycled list binds rows to mails through
 * SetMailInfo, and UpdateVal refreshes them in place.
 */
#include "game/panels/mail/ui_social_contact.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_panel.h"
#include "engine/widgets/ui_scroll_view.h"
#include "game/cards/mission/card_mail.h"
#include "game/model/managers/match_event_mgrs.h"
#include "game/model/player_com_data.h"
#include "game/net/messages/net_mgr.h"
#include "game/net/net_data.h"
#include "game/services/account/third_account_mgr.h"
#include "game/services/platform.h"
#include "game/ui/bubble_cell_base.h"
#include "game/ui/bubble_mgr.h"
#include "game/ui/lists/row_pop_cells.h"
#include "game/ui/lists/template_cells.h"
#include "game/ui/util/node_util.h"
#include "game/ui/wrap_content_removal.h"

namespace brisvane {

namespace {

constexpr float kDialogFirstDelay = 0.2f;  // seconds
constexpr float kDialogDelayStep = 0.02f;
constexpr float kRowFirstDelay = 0.2f;
constexpr float kRowDelayStep = 0.03f;

}  // namespace

// The dialog.

void UISocialContact::Describe(Class<UISocialContact>& c) {
  using U = UISocialContact;
  c.Base<PanelBase>()
      .Field("panel_MailBox", &U::panel_MailBox)
      .Field("panel_ConnectFackBook", &U::panel_ConnectFackBook);
}

float UISocialContact::FadeIn() {
  // Each opening goes back to the animated exit; FadeOut reads this flag later.
  m_IsFadeOut(true);
  if (!bubbleMgr) bubbleMgr = GetComponent<BubbleMgr>();
  if (!delaysSet_ && bubbleMgr) {
    delaysSet_ = true;
    std::vector<Ref<BubbleCell>>& cells = bubbleMgr->bubbleList;
    // Cell 0 starts at once, cell 1 after 0.2 + 0.02 × 1 = 0.22 seconds, cell 2 after 0.24.
    for (size_t i = 0; i < cells.size(); ++i)
      if (cells[i])
        cells[i]->delayTime =
            i == 0 ? 0 : kDialogFirstDelay + kDialogDelayStep * static_cast<float>(i);
  }
  if (bubbleMgr) bubbleMgr->FadeIn();
  const float link = panel_ConnectFackBook ? panel_ConnectFackBook->FadeIn() : 0;
  const float inbox = panel_MailBox ? panel_MailBox->FadeIn() : 0;
  return std::max(link, inbox);
}

float UISocialContact::FadeOut(bool dontDestroy) {
  const bool animate = m_IsFadeOut();
  // The inbox chooses its kind of exit by its own flag, so the views must get the dialog's choice
  // before their FadeOut runs.
  for (PanelBase* view : {static_cast<PanelBase*>(panel_MailBox.Get()),
                          static_cast<PanelBase*>(panel_ConnectFackBook.Get())})
    if (view != nullptr) view->m_IsFadeOut(animate);
  if (animate) {
    // The rows leave first, and the dialog's own cells follow after d seconds. With d = 0.3 and a
    // FadeOutTime of 0.2, the exit would take 0.5 seconds in all. Only the sign passed to
    // DestroySelf tells a dialog to be kept from one to be destroyed.
    const float d = panel_MailBox ? panel_MailBox->FadeOut(dontDestroy) : 0;
    if (panel_ConnectFackBook) panel_ConnectFackBook->FadeOut(dontDestroy);
    if (bubbleMgr) After(d, [this] { bubbleMgr->FadeOut(); });
    const float t = d + FadeOutTime;
    DestroySelf(dontDestroy ? -t : t);
    return t;
  }
  if (panel_MailBox) panel_MailBox->FadeOut(dontDestroy);
  if (panel_ConnectFackBook) panel_ConnectFackBook->FadeOut(dontDestroy);
  if (bubbleMgr) bubbleMgr->UnFadeOut();
  DestroySelf(dontDestroy ? UnFadeOutTime : 0);
  return 0;
}

void UISocialContact::UpdateVal() {
  // The first call after an opening only clears the flag; later ones reach the views.
  if (!isInitUpdateVal) {
    if (panel_ConnectFackBook) panel_ConnectFackBook->UpdateVal();
    if (panel_MailBox) panel_MailBox->UpdateVal();
  }
  isInitUpdateVal = false;
}

// A dialog that is kept and opened again must skip its first refresh again.
void UISocialContact::OnDisabled() { isInitUpdateVal = true; }

void UISocialContact::UpdateAfterStart() { KeepListAbove(); }

// The inbox's list draws in a panel of its own, just above the dialog's, wherever the manager
// puts the dialog among the others.
void UISocialContact::PanelUpdate() { KeepListAbove(); }

void UISocialContact::KeepListAbove() {
  if (!panel_MailBox) return;
  // With the dialog at depth 10 the list belongs at 11. This runs at every update, so the depth is
  // written only when it differs.
  if (Ref<UIPanel> list = panel_MailBox->scrollView->GetComponent<UIPanel>();
      list && list->Depth() != Depth() + 1)
    list->SetDepth(Depth() + 1);
}

// The inbox.

void UIMailBox::Describe(Class<UIMailBox>& c) {
  using U = UIMailBox;
  c.Base<PanelBase>()
      .Bind("tContainer", &U::tContainer, "Container")
      .Bind("tLoading", &U::tLoading, "Container/Loading")
      .Bind("scrollView", &U::scrollView, "Scroll View")
      .Bind("mailWarpContent", &U::mailWarpContent, "Scroll View/Grid");
}

bool UIMailBox::DataReady() {
  return Game_NetData().Event_CCGetMailsResponse.m_NetDataState == NetDataState::SUCCESS;
}

void UIMailBox::Init() {
  // FadeIn calls Init each time; without this guard, every opening would add the rows and the list
  // handler again.
  if (isInit) return;
  isInit = true;
  bubbleMgr = GetComponent<BubbleMgr>();
  for (Node* row : TemplateCells::Of(mailWarpContent->GetNode()).Fill(kRows)) {
    // The rows are copies made at run time of the template row "0".
    Ref<CardMail> card = NodeUtil::Under<CardMail>(*row, "Cell/CardMail");
    Ref<BubbleCell> cell = NodeUtil::Under<BubbleCell>(*row, "Cell");
    // A row lacking either part is left out of both lists, so cards and bubble cells stay paired.
    if (!card || !cell) {
      Log::Error("UIMailBox: row {} has no card", row->Name());
      continue;
    }
    card->m_UIMailBox = this;
    list_CardMail.push_back(card);
    cell->UseEnableFollow = false;
    if (bubbleMgr) bubbleMgr->bubbleList.push_back(cell);
  }
  mailWarpContent->onInitializeItem.Add(this, &UIMailBox::SetMailInfo);
  mailWarpContent->SortAlphabetically();
  scrollView->ResetPosition();
}

void UIMailBox::SetMailboxInfo() {
  // Returning here leaves needWaitForNetData true, which makes PanelUpdate try again.
  if (!DataReady()) return;
  // Cleared before the list is reset below, because SetMailInfo ignores every binding while the
  // flag is set. Nothing sets it back, so later openings do not wait.
  needWaitForNetData = false;
  const auto& mails = Game_PlayerComData().ExMailItems();
  // Three mails fill rows 0 to 2; with ten, the six rows take the first six and scrolling binds
  // the others.
  for (size_t i = 0; i < list_CardMail.size() && i < mails.size(); ++i)
    list_CardMail[i]->SetMailInfo(mails[i]);
  mailWarpContent->maxIndex = static_cast<int>(mails.size());
  mailWarpContent->ResetForceChildPositions();
}

void UIMailBox::SetMailInfo(Node* cell, int /*wrapIndex*/, int realIndex) {
  if (needWaitForNetData || cell == nullptr) return;
  const auto& mails = Game_PlayerComData().ExMailItems();
  // The list can ask for an index past the mails, such as row 5 when there are only three; such a
  // row keeps its content.
  if (realIndex < 0 || realIndex >= static_cast<int>(mails.size())) return;
  // The row objects are copies made at run time of the template row "0".
  if (Ref<CardMail> card = NodeUtil::Under<CardMail>(*cell, "Cell/CardMail"))
    card->SetMailInfo(mails[realIndex]);
}

void UIMailBox::SetBubbleList(bool fadeIn) {
  // Scrolling moves the recycled rows about, so their order and delays are worked out anew for
  // each entrance and exit.
  if (bubbleMgr)
    RowPopCells::SortAndDelay(bubbleMgr->bubbleList, kRowFirstDelay, kRowDelayStep, !fadeIn);
}

float UIMailBox::FadeIn() {
  // Init must come first: the steps below use the rows and the bubble manager it sets up.
  Init();
  SetMailboxInfo();
  SetBubbleList(true);
  BubbleTools::SetActive(tLoading.Get(), needWaitForNetData);
  Mgr::MailMgr::Instance().SendMsg();
  if (!bubbleMgr) return 0;
  // While waiting, only the cells before startCardItemIndex enter, here cell 0; PanelUpdate brings
  // in those from 1 on when the mails are there.
  return needWaitForNetData ? bubbleMgr->FadeIn(0, startCardItemIndex) : bubbleMgr->FadeIn();
}

void UIMailBox::PanelUpdate() {
  if (!needWaitForNetData || !DataReady()) return;
  BubbleTools::SetActive(tLoading.Get(), false);
  // This clears the waiting flag, so the entrance below runs once.
  SetMailboxInfo();
  if (bubbleMgr) bubbleMgr->FadeIn(startCardItemIndex);
}

void UIMailBox::UpdateVal() {
  for (const Ref<CardMail>& card : list_CardMail)
    if (card) card->UpdateVal();
  // The mail count may have changed, but the row positions are not reset, so a refresh does not
  // throw the list back to its start.
  mailWarpContent->maxIndex = static_cast<int>(Game_PlayerComData().ExMailItems().size());
}

float UIMailBox::FadeOut(bool /*dontDestroy*/) {
  if (!bubbleMgr) return 0;
  if (!m_IsFadeOut()) {
    bubbleMgr->UnFadeOut();
    return 0;
  }
  SetBubbleList(false);
  return bubbleMgr->FadeOut();
}

// The social link.

void UIConnectFacebook::Describe(Class<UIConnectFacebook>& c) {
  using U = UIConnectFacebook;
  c.Base<PanelBase>()
      .Bind("tConnect", &U::tConnect, "Container/Connect")
      .Bind("tReward", &U::tReward, "Container/Reward")
      .Bind("tRewarded", &U::tRewarded, "Container/Rewarded")
      .Action("OnClickFacebook", &U::OnClickFacebook)
      .Action("OnClickCollect", &U::OnClickCollect);
}

void UIConnectFacebook::UpdateVal() {
  const UserItem::LinkThirdRewardStatus* status = Game_PlayerComData().LinkThirdRewardStatus();
  // No status record counts as state 0, the offer to link. The three blocks exclude each other.
  const int32_t state = status != nullptr ? status->m_FbRewardState : 0;
  tConnect->SetActive(state == 0);
  tReward->SetActive(state == 1);
  tRewarded->SetActive(state == 2);
}

void UIConnectFacebook::OnClickFacebook() {
  // The callback captures nothing of this view, so it can still run after the dialog has closed.
  Platform::FacebookLink([](std::string json) {
    ThirdAccountMgr::Instance().OnCallbackFacebookLink(std::move(json));
  });
}

// The reward block changes only at an UpdateVal that finds the new state, not on the click.
void UIConnectFacebook::OnClickCollect() { m_NetMgr().SendLinkThirdAccountRewardRequest(); }

}  // namespace brisvane
