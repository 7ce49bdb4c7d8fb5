/*
 * Keeps the player's mail, the gift-pack promotions and the latest answers about account links and
 * other players. Mail is changed in place through shared pointers, and handling, reading or
 * deleting it refreshes the UI. UpdatePromotion sorts the full promotion list and derives the
 * store list from it; both share the same objects, so a show count raised through one is seen
 * through the other. The pop-up finders return the first match in the sorted list, so the sort
 * order decides which pack is shown.
 */
#include "game/model/status/player_com_mail.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/convert.h"
#include "engine/core/log.h"
#include "engine/core/store.h"
#include "game/frame/base/state.h"
#include "game/frame/time/time_util.h"
#include "game/model/tables.h"
#include "game/ui/ui_mgr.h"
#include "game/wire/login.wire.h"
#include "game/wire/player_data.wire.h"
#include "game/wire/social.wire.h"

namespace brisvane {

using UserItem::ExMailItem;
using UserItem::PromotionItem;

namespace {

constexpr int32_t kTrigPkg = 150;
constexpr int32_t kComPkg = 151;
constexpr int32_t kFestPkg = 152;
constexpr int32_t kAddCoin = 4;

// The gift-pack row of a promotion; none is logged by the table.
CfgRow<GiftPkgCfgItem> PackRow(const PromotionItem& promotion) {
  const GiftPkgCfg* packs = Tables().GiftPkgCfg();
  return packs ? (*packs)[promotion.m_Id] : CfgRow<GiftPkgCfgItem>();
}

// Packs that compare equal keep their present order. The comparison dereferences both pointers, so
// the list must hold no null entry.
void SortPromotions(std::vector<PlayerComMail::Promotion>& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const auto& a, const auto& b) { return PromotionItem::Compare(*a, *b) < 0; });
}

}  // namespace

void PlayerComMail::SortMail() {
  std::stable_sort(User_ExMailItems.begin(), User_ExMailItems.end(),
                   [](const Mail& a, const Mail& b) { return ExMailItem::Compare(*a, *b) < 0; });
}

void PlayerComMail::UpdateGetMailsResponse(const wire::CCGetMailsResponse& response) {
  try {
    for (const wire::CCExMailItem& message : response.ExitemsList()) {
      int64_t id = message.Item().MailId();
      // A mail already held keeps its object and local state, and the incoming one is dropped. The
      // list is searched again for each message, so an id that comes twice in one response is
      // added once.
      bool held = std::ranges::any_of(
          User_ExMailItems, [id](const Mail& mail) { return mail->m_MailItem.m_MailId == id; });
      if (!held) User_ExMailItems.push_back(std::make_shared<ExMailItem>(message));
    }
    mail_server_push = response.ServerPush();
    SortMail();
  } catch (const std::exception& failure) {
    Log::Error("PlayerComData CCGetMailsResponse error !!! {}", failure.what());
  }
}

void PlayerComMail::UpdateHandleMailsResponse(const wire::CCHandleMailsResponse& response) {
  try {
    // Holds the same shared objects as the mail list, so the state written below reaches the held
    // mails. Ids that are not held are ignored.
    std::vector<Mail> handled;
    for (int64_t id : response.MailIdsList()) {
      for (const Mail& mail : User_ExMailItems) {
        if (mail->m_MailItem.m_MailId == id) handled.push_back(mail);
      }
    }
    // Other handle types leave the mails unchanged here.
    if (response.HandleType() ==
        static_cast<int32_t>(State::MailHandleType::mail_handle_get_reward)) {
      for (const Mail& mail : handled) {
        mail->m_MailItem.m_State = static_cast<int32_t>(State::MailState::mail_state_reward);
      }
    }
  } catch (const std::exception& failure) {
    Log::Error("PlayerComData CCHandleMailsResponse error !!! {}", failure.what());
  }
  // Stands outside the try block, so the UI is refreshed after a failure too.
  BroadcastMail();
}

bool PlayerComMail::ReadExMailItem(const ExMailItem* exMailItem) {
  if (!exMailItem) {
    Log::Info("exMailItem is null");
    return false;
  }
  bool changed = false;
  for (const Mail& mail : User_ExMailItems) {
    // Matches by mail id, not by pointer, so a separate copy of the mail works as the argument.
    // Since the mail must still be unread, reading it a second time changes nothing and returns
    // false.
    if (mail->m_MailItem.m_MailId == exMailItem->m_MailItem.m_MailId &&
        mail->m_MailItem.m_State == static_cast<int32_t>(State::MailState::mail_state_unread)) {
      mail->m_MailItem.m_State = static_cast<int32_t>(State::MailState::mail_state_read);
      changed = true;
      break;
    }
  }
  Log::Info("ReadExMailItem {}", changed ? "True" : "False");
  // Sorted before the broadcast, so the refresh finds the list in its new order.
  SortMail();
  if (changed) BroadcastMail();
  return changed;
}

bool PlayerComMail::DeleteExMailItem(const Mail& exMailItem) {
  if (!exMailItem) {
    Log::Info("exMailItem is null");
    return false;
  }
  // Set even if the mail turns out not to be in the list, so others holding this object see the
  // mark.
  exMailItem->isDeleteState = true;
  // Compares shared pointers, so this exact object must be in the list; a different object with
  // the same mail id removes nothing and gives false.
  bool removed = std::erase(User_ExMailItems, exMailItem) > 0;
  SortMail();
  if (removed) BroadcastMail();
  return removed;
}

PlayerComMail::Mail PlayerComMail::GetExMailItem(int64_t mailId) const {
  for (const Mail& mail : User_ExMailItems) {
    if (mail->m_MailItem.m_MailId == mailId) return mail;
  }
  Log::Error(" mailId = {} Non-Existent", mailId);
  return nullptr;
}

// A server push is merged into the promotions held, while any other answer replaces them. Either
// way the store list is rebuilt from the result.
void PlayerComMail::UpdatePromotion(const std::vector<wire::CCPromotionItem>& items,
                                    bool serverPush) {
  try {
    if (serverPush) {
      for (const wire::CCPromotionItem& message : items) {
        auto held = std::ranges::find_if(User_PromotionItems, [&](const Promotion& promotion) {
          return promotion->m_Id == message.Id();
        });
        // Updating in place keeps pointers handed out earlier tied to the listed promotion. After
        // a full replacement such pointers still work but refer to objects outside the list.
        if (held != User_PromotionItems.end()) {
          (*held)->UpdateData(message);
        } else {
          User_PromotionItems.push_back(std::make_shared<PromotionItem>(message));
        }
      }
    } else {
      User_PromotionItems.clear();
      for (const wire::CCPromotionItem& message : items) {
        User_PromotionItems.push_back(std::make_shared<PromotionItem>(message));
      }
    }
    SortPromotions(User_PromotionItems);
    User_StorePromotionItems.clear();
    for (const Promotion& promotion : User_PromotionItems) {
      CfgRow<GiftPkgCfgItem> row = PackRow(*promotion);
      // Ends the rebuild at the first promotion without a row: packs added before it stay in the
      // store list, and the full list is already sorted.
      if (!row) throw std::runtime_error("no gift pack " + std::to_string(promotion->m_Id));
      // Show type 1 keeps a pack out of the store list, and 2 keeps it out of the first pass of
      // FindGiftPkgCanPop; a pack of type 0 passes both tests.
      if (row->m_ShowType != 1) User_StorePromotionItems.push_back(promotion);
    }
    SortPromotions(User_StorePromotionItems);
  } catch (const std::exception& failure) {
    Log::Error("PlayerComData UpdatePromotion error !!! {}", failure.what());
  }
}

PlayerComMail::Promotion PlayerComMail::FindGiftPkgCanPop(bool poppedDuringLoading) const {
  // A promotion whose pack has no row is passed over.
  for (const Promotion& promotion : User_PromotionItems) {
    CfgRow<GiftPkgCfgItem> row = PackRow(*promotion);
    // The first pass takes packs not yet shown: UpdatePromotionItem raises a count of 0 to 1, and
    // the pack is then passed over. It runs even when something popped up during loading.
    if (row && (row->m_GiftPkgType == kFestPkg || row->m_GiftPkgType == kTrigPkg) &&
        row->m_ShowType != 2 && promotion->m_ClientShowCnt < 1) {
      return promotion;
    }
  }
  // The remaining kind gives way to a pop-up already shown during loading.
  if (poppedDuringLoading) return nullptr;
  for (const Promotion& promotion : User_PromotionItems) {
    CfgRow<GiftPkgCfgItem> row = PackRow(*promotion);
    // This kind is limited by the stored show time, not by m_ClientShowCnt.
    if (row && row->m_GiftPkgType == kComPkg && CheckGiftPkgCanPop(promotion->m_Id)) {
      return promotion;
    }
  }
  return nullptr;
}

// Does not look at m_ShowType, so it can return a pack that FindGiftPkgCanPop leaves out for
// having show type 2.
PlayerComMail::Promotion PlayerComMail::FindAddCoinPkgCanPop() const {
  for (const Promotion& promotion : User_PromotionItems) {
    CfgRow<GiftPkgCfgItem> row = PackRow(*promotion);
    if (row && row->m_GiftPkgType == kTrigPkg && row->m_Type == kAddCoin &&
        promotion->m_ClientShowCnt < 1) {
      return promotion;
    }
  }
  return nullptr;
}

std::string PlayerComMail::GiftPkgKey(int32_t giftPkgId) {
  return std::string(giftPkgPrefsKey) + std::to_string(giftPkgId);
}

bool PlayerComMail::CheckGiftPkgCanPop(int32_t giftPkgId) const {
  // A stored text that is no number counts as never popped up.
  int64_t shown = TryParseInt64(Store::GetText(GiftPkgKey(giftPkgId), "0")).value_or(0);
  // A pack with no stored time counts as shown at second 0. This check records nothing, so
  // SetGiftPkgShowTime must be called once the pack is shown, or the answer stays the same.
  int64_t now = TimeUtil::CurrentTimeSeconds();
  return TimeUtil::CheckNewDay(TimeUtil::GetTicksBySeconds(now),
                               TimeUtil::GetTicksBySeconds(shown));
}

void PlayerComMail::SetGiftPkgShowTime(int32_t giftPkgId) {
  // Key and unit (whole seconds as text) must match what CheckGiftPkgCanPop reads.
  Store::SetText(GiftPkgKey(giftPkgId), std::to_string(TimeUtil::CurrentTimeSeconds()));
}

void PlayerComMail::UpdatePromotionItem(PromotionItem* promotion) {
  if (promotion) ++promotion->m_ClientShowCnt;
}

void PlayerComMail::UpdateGetThirdTokenResponse(const wire::CCGetThirdTokenResponse& response) {
  try {
    // The first answer creates the record and later ones update it in place, so pointers to it
    // stay valid.
    if (token_thirdAccountItem) {
      token_thirdAccountItem->UpdateData(response.Item());
    } else {
      token_thirdAccountItem.emplace(response.Item());
    }
    token_valid_endTime = response.ValidEt();
    // An answer without base data leaves the base data from an earlier answer in place.
    if (response.HasBaseData()) {
      if (token_baseData) {
        token_baseData->UpdateData(response.BaseData());
      } else {
        token_baseData.emplace(response.BaseData());
      }
    }
    token_isLink = response.IsLink();
  } catch (const std::exception& failure) {
    Log::Info("UpdataGetThirdTokenResponse error !!! {}", failure.what());
  }
}

void PlayerComMail::UpdateLinkThirdRewardStatus(const wire::CCLinkThirdRewardStatus& status) {
  try {
    // Updating instead of rebuilding matters when the message lacks the state: the update keeps
    // the earlier value, while a new record would have 0.
    if (User_LinkThirdRewardStatus) {
      User_LinkThirdRewardStatus->UpdateData(status);
    } else {
      User_LinkThirdRewardStatus.emplace(status);
    }
  } catch (const std::exception& failure) {
    Log::Error("PlayerComData UpdateLinkThirdRewardStatus error !!! {}", failure.what());
  }
}

void PlayerComMail::UpdateGetUserInfoResponse(const wire::CCGetUserInfoResponse& response) {
  try {
    if (Other_UserInfoItem) {
      Other_UserInfoItem->UpdateData(response);
    } else {
      Other_UserInfoItem.emplace(response);
    }
  } catch (const std::exception& failure) {
    Log::Info("Update GetUserInfo Response {}", failure.what());
  }
}

void PlayerComMail::BroadcastMail() {
  // Without a UI manager the refresh is skipped, and the changed mail data stays as it is.
  if (UIMgr* mgr = UIMgr::Instance()) mgr->UpdateUI();
}

}  // namespace brisvane
