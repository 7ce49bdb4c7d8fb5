/*
 * Shows the mail whose id InteractData holds as opened, and sends the request to delete it or
 * collect from it. Init writes the texts once and builds the attachment cards; UpdateVal looks the
 * mail up again and sets the buttons and cards from its current state. Both keep the record in
 * m_ExMailItem, which the two click handlers work on.
 */
#include "game/panels/mail/ui_mail_window.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_grid.h"
#include "engine/widgets/ui_label.h"
#include "game/cards/card_common.h"
#include "game/frame/time/time_util.h"
#include "game/model/interact_data.h"
#include "game/model/player_com_data.h"
#include "game/model/records/mail_records.h"
#include "game/net/messages/net_mgr.h"
#include "game/panels/notify/ui_notify.h"
#include "game/ui/bubble_cell_base.h"
#include "game/ui/bubble_mgr.h"
#include "game/ui/lists/template_cells.h"
#include "game/ui/util/node_util.h"

namespace brisvane {

void UIMailWindow::Describe(Class<UIMailWindow>& c) {
  using U = UIMailWindow;
  c.Base<PanelBase>()
      .Bind("labMailSubject", &U::labMailSubject, "MailTitle/LabMailSubject")
      .Bind("labMailSendTime", &U::labMailSendTime, "MailTitle/LabMailSendTime")
      .Bind("labMailContent", &U::labMailContent, "MailContent/MailContent")
      .Bind("tBtnDelete", &U::tBtnDelete, "Adapte_S/Container/BtnDelete")
      .Bind("tBtnCollect", &U::tBtnCollect, "Adapte_S/Container/BtnCollect")
      .Bind("tGrid", &U::tGrid, "Adapte_S/Container/Grid")
      .Action("OnClickDelete", &U::OnClickDelete)
      .Action("OnClickCollect", &U::OnClickCollect);
}

void UIMailWindow::Init() {
  if (isInit) return;
  isInit = true;
  m_ExMailItem = Game_PlayerComData().GetExMailItem(Game_InteractData().Open_ExmailItemId());
  if (m_ExMailItem) {
    const UserItem::MailItem& mail = m_ExMailItem->m_MailItem;
    // Subject and text come from the server: shown as sent, never read for colour codes.
    labMailSubject->SetPlainText(mail.m_Subject);
    // The mail's id doubles as its sending time: 1700000000123 / 1000 gives 1700000000 for the
    // formatter.
    labMailSendTime->SetText(TimeUtil::GetTimeString_ymdhms(mail.m_MailId / 1000));
    labMailContent->SetPlainText(mail.m_Content);
  }
  // Each cell adds one entry even if it has no card, so entries can be null and are checked before
  // use.
  for (Node* cell : TemplateCells::Of(*tGrid).Fill(kAttachmentCards))
    // The attachment cells are copies made at run time of the grid's first child.
    list_CardCommon.push_back(NodeUtil::Under<CardCommon>(*cell, "Card"));
}

void UIMailWindow::UpdateVal() {
  std::shared_ptr<UserItem::ExMailItem> shown =
      Game_PlayerComData().GetExMailItem(Game_InteractData().Open_ExmailItemId());
  // When the mail is no longer found, the window keeps its last look and record.
  if (!shown) return;
  m_ExMailItem = shown;
  const UserItem::MailItem& mail = shown->m_MailItem;
  // Attachments can be collected until the mail's state says they were; a mail without any goes
  // straight to the delete button.
  const bool toCollect = mail.hasAttachment &&
                         mail.m_State != static_cast<int32_t>(State::MailState::mail_state_reward);
  if (toCollect) {
    tBtnDelete->SetActive(false);
    tBtnCollect->SetActive(true);
  } else {
    // The collect button, when it showed, gives way to the delete button with a pop.
    const bool popped = tBtnCollect->ActiveSelf();
    BubbleTools::SetActive(tBtnCollect.Get(), false, popped);
    BubbleTools::SetActive(tBtnDelete.Get(), true, popped);
  }
  if (!mail.hasAttachment) {
    tGrid->SetActive(false);
    return;
  }
  tGrid->SetActive(true);
  // Two attachments show cards 0 and 1 and hide 2 and 3; six attachments show the first four only.
  const size_t shownCards = std::min(mail.list_Attachment.size(), list_CardCommon.size());
  for (size_t i = 0; i < list_CardCommon.size(); ++i) {
    if (!list_CardCommon[i]) continue;
    // The card's parent is its grid cell, so the whole cell is switched and not just the card
    // inside it.
    list_CardCommon[i]->GetNode().Parent()->SetActive(i < shownCards);
    if (i < shownCards) list_CardCommon[i]->SetComItem(mail.list_Attachment[i]);
  }
  // Fewer than four attachments stand in the middle.
  if (Ref<UIGrid> grid = tGrid->GetComponent<UIGrid>()) grid->Reposition();
}

float UIMailWindow::FadeIn() {
  if (!bubbleMgr) bubbleMgr = GetComponent<BubbleMgr>();
  // The first bubble cell starts without delay. The flag is set only once that cell was found, so
  // a failed try is repeated at the next opening.
  if (!delaysSet_ && bubbleMgr && !bubbleMgr->bubbleList.empty() && bubbleMgr->bubbleList[0]) {
    delaysSet_ = true;
    bubbleMgr->bubbleList[0]->delayTime = 0;
  }
  return PopIn(bubbleMgr.Get());
}

float UIMailWindow::FadeOut(bool dontDestroy) { return PopOut(bubbleMgr.Get(), dontDestroy); }

void UIMailWindow::OnClickDelete() {
  if (!m_ExMailItem) {
    Log::Info("m_ExMailItem is null");
    return;
  }
  // This copy keeps the record alive while the window closes and until it has been taken out of
  // the player's data.
  const std::shared_ptr<UserItem::ExMailItem> mail = m_ExMailItem;
  m_NetMgr().SendHandleMailsRequest(State::MailHandleType::mail_handle_delete,
                                    static_cast<State::MailType>(mail->m_MailItem.m_Type),
                                    std::vector<int64_t>{mail->m_MailItem.m_MailId});
  // The window closes the way the back key closes it, and the mail leaves the local list without
  // waiting for the server's answer.
  OnEscapeKeyPressed();
  Game_PlayerComData().DeleteExMailItem(mail);
}

void UIMailWindow::OnClickCollect() {
  if (!m_ExMailItem) return;
  // Only the request goes out here. The window stays open, and UpdateVal swaps the buttons once
  // the mail's state has changed.
  m_NetMgr().SendHandleMailsRequest(State::MailHandleType::mail_handle_get_reward,
                                    static_cast<State::MailType>(m_ExMailItem->m_MailItem.m_Type),
                                    std::vector<int64_t>{m_ExMailItem->m_MailItem.m_MailId});
  // The notify panel gets the first attachment's node as the origin for its particles; without a
  // panel or card this is skipped, the request being already sent.
  if (UINotify* notify = UINotify::Instance();
      notify != nullptr && !list_CardCommon.empty() && list_CardCommon[0])
    notify->m_TOriginCurrenryParticle = Ref<Node>(&list_CardCommon[0]->GetNode());
}

}  // namespace brisvane
