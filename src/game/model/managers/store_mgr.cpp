/*
 * Answers questions about the special offers from player data, but only once the offer status is
 * SUCCESS; until then a question asks for the offers and answers false. A purchase runs in two
 * steps: SetBuyItem notes what is being bought, and Handle_BuyItemResponse reports that noted item
 * to the listeners, taking only the result from the response. A claimed daily login reward closes
 * the daily-bonus panel at a moment that depends on the first reward.
 */
#include "game/model/managers/store_mgr.h"

#include "engine/core/convert.h"
#include "engine/core/store.h"
#include "game/config/config_file_data_mgr.h"
#include "game/frame/game_data.h"
#include "game/frame/time/mono_helper.h"
#include "game/model/item.h"
#include "game/model/player_asset_data.h"
#include "game/model/records/reward_records.h"
#include "game/model/tables.h"
#include "game/net/messages/net_mgr.h"
#include "game/net/net_data.h"
#include "game/panels/store/ui_currency_not_enough.h"
#include "game/ui/ui_mgr.h"
#include "game/wire/player_data.wire.h"
#include "game/wire/rewards.wire.h"

namespace brisvane::Mgr {

StoreMgr::StoreMgr() {
  // A stored text that is no number counts as absent.
  looked_RefreshTime_StoreSpecialOffer =
      TryParseInt64(Store::GetText(RefreshTime_StoreSpecialOffer_Key, "-1")).value_or(-1);
}

bool StoreMgr::IsAppearNewDaily() {
  if (Game_NetData().Event_CCStoreSpecialStatus.Real_NetDataState() != NetDataState::SUCCESS) {
    SendStoreSpeicalOffer();
    return false;
  }
  // Any other refresh time counts as new, not just a later one: 100 remembered against 200 gives
  // true, until LookedAppearNewDaily remembers 200.
  return Game_PlayerAssetData().RefreshTime_StoreSpecialOffer() !=
         looked_RefreshTime_StoreSpecialOffer;
}

void StoreMgr::LookedAppearNewDaily() {
  looked_RefreshTime_StoreSpecialOffer = Game_PlayerAssetData().RefreshTime_StoreSpecialOffer();
  Store::SetText(RefreshTime_StoreSpecialOffer_Key,
                 std::to_string(looked_RefreshTime_StoreSpecialOffer));
}

bool StoreMgr::IsCurrencyNoCollect() {
  if (Game_NetData().Event_CCStoreSpecialStatus.Real_NetDataState() != NetDataState::SUCCESS) {
    SendStoreSpeicalOffer();
    return false;
  }
  const StoreSpecialOfferCfg* table = Tables().StoreSpecialOfferCfg();
  for (int32_t position = 0; position < Daily_StoreSpecialOffer_Count; ++position) {
    // A missing offer, goods or row is passed over.
    const UserItem::StoreSpecialOfferItem* offer =
        Game_PlayerAssetData().GetStoreSpecialOfferState(position);
    if (!offer || !offer->m_ComItem || !table) continue;
    CfgRow<StoreSpecialOfferCfgItem> row = (*table)[offer->m_ComItem->m_Id];
    // An offer counts while its goods type is 0 and it has not been taken; the first such offer
    // settles the answer.
    if (row && row->m_GoodsItem.m_Type == 0 && offer->m_BuyCount < 1) return true;
  }
  return false;
}

void StoreMgr::SendStoreSpeicalOffer() {
  NetDataStateEvent& state = Game_NetData().Event_CCStoreSpecialStatus;
  // While a request is running a second one is dropped, so the questions above may be asked often.
  if (state.Real_NetDataState() == NetDataState::RUNNING) return;
  state.Handle_Request();
  m_NetMgr().SendRefreshStoreSpeicalOfferRequest();
}

void StoreMgr::SendPromotionRequest() {
  NetDataStateEvent& state = Game_NetData().Event_CCPromotionStatus;
  if (state.Real_NetDataState() == NetDataState::RUNNING) return;
  m_NetMgr().SendPromotionRequest();
  state.Handle_Request();
}

void StoreMgr::SetBuyItem(int32_t type, int32_t id, int32_t count) {
  if (buyItem) {
    buyItem->UpdateData(type, id, count);
  } else {
    buyItem.emplace(type, id, count);
  }
}

void StoreMgr::Handle_BuyItemResponse(const wire::CCBuyItemResponse& response) {
  using State::ResponseResult;
  int32_t result = response.Result();
  // ErrorConsumed is handled like Ok. Other results, or a response with no noted item, raise no
  // event.
  if (!buyItem || (result != static_cast<int32_t>(ResponseResult::Ok) &&
                   result != static_cast<int32_t>(ResponseResult::ErrorConsumed))) {
    return;
  }
  // A copy, so that a listener calling SetBuyItem during the first event cannot change what the
  // second one reports.
  UserItem::ComItem item = *buyItem;
  auto count = static_cast<int32_t>(item.m_Num);
  onPurchaseSuccess.Raise(item.m_Type, item.m_Id, count);
  onPurchaseSuccessSuperSale.Raise(item.m_Type, item.m_Id, count, superSale_Purchase_Pop_Or_Store);
  // Buying an item of type 150, 151 or 152 asks for the promotion status anew.
  if (item.m_Type >= 150 && item.m_Type <= 152) SendPromotionRequest();
}

void StoreMgr::Handle_DailyLoginRewardStatus(const wire::CCDailyLoginRewardStatus& status,
                                             const std::vector<wire::CCRewardItem>& rewards) {
  std::vector<UserItem::RewardItem> items;
  items.reserve(rewards.size());
  for (const wire::CCRewardItem& reward : rewards) items.emplace_back(reward);
  // The local claim flag, the server's Rewarded and at least one reward are all needed; front()
  // below relies on the last check.
  if (!isDailyLoginRewarding || !status.Rewarded() || items.empty()) return;
  const UserItem::ComItem& first = items.front().m_WantComItem();
  // The first reward alone chooses the timing: currency closes the panel after 1.5 seconds, a box
  // through a routine with a delay of 0, anything else right here without a fade-out.
  if (Item::IsItemCurrency(first.m_Type, first.m_Id)) {
    MonoHelper::MyStartCoroutine(CloseDailyBonusLater(1.5f));
  } else if (Item::IsItemBox(first.m_Type, -1)) {
    MonoHelper::MyStartCoroutine(CloseDailyBonusLater(0));
  } else {
    UIMgr* mgr = UIMgr::Instance();
    if (Node* bonus = mgr != nullptr ? mgr->GetPanelObj(UIPanelType::UIFreeBonus) : nullptr) {
      bonus->GetComponent<PanelBase>()->m_IsFadeOut(false);
      mgr->DisablePanel(UIPanelType::UIFreeBonus, false);
    }
  }
}

Routine StoreMgr::CloseDailyBonusLater(float seconds) {
  co_await Seconds(seconds);
  // The manager is looked up after the wait, not before, because it may be gone by then.
  if (UIMgr* mgr = UIMgr::Instance()) mgr->DisablePanel(UIPanelType::UIFreeBonus, false);
}

void StoreMgr::ResetPurchaseDiamondPayReasone() {
  purchaseDiamond_PayReasone = State::PayReasone::pay_reason_none;
  UICurrencyNotEnough::SetInfo(State::ConsumeResult::OK, State::PayReasone::pay_reason_none);
}

}  // namespace brisvane::Mgr
