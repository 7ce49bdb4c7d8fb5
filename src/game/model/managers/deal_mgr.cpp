/*
 * Routes a purchase by its store product: the item is first recorded in StoreMgr, then either
 * billing gets the sku or the game server gets the item itself.
 */
#include "game/model/managers/deal_mgr.h"

#include <string>

#include "engine/core/log.h"
#include "game/model/managers/store_mgr.h"
#include "game/model/tables.h"
#include "game/net/tavrin_net_work.h"
#include "game/services/platform.h"

namespace brisvane::Mgr {

void DealMgr::Init() {
  const DollarCfg* products = Tables().DollarCfg();
  std::string skuArray = products ? products->GetSkuArray() : std::string();
  Log::Warning("skuArray=  ---------------{}", skuArray);
  Platform::CreateBilling(skuArray);
}

void DealMgr::PrepareBuyItemRequest(int32_t itemType, int32_t itemId, int32_t count) {
  const DollarCfg* products = Tables().DollarCfg();
  std::string sku =
      products ? products->GetSkuByPurchaseItem(ComItem(itemType, itemId, count)) : std::string();
  StoreMgr& store = StoreMgr::Instance();
  store.SetBuyItem(itemType, itemId, count);
  Log::Info("sku= {}, itemType={},itemId={}", sku, itemType, itemId);
  // An empty sku means either an item without a store product or no product table at all; in both
  // cases the purchase goes to the game server.
  if (sku.empty()) {
    TavrinNetWork::NetMgr().SendBuyItemRequest(
        itemType, itemId, count, "", "", std::string(test_token), "",
        static_cast<int32_t>(store.GetPurchaseDiamondPayReasone()));
  } else {
    Platform::Billing(sku);
  }
}

}  // namespace brisvane::Mgr
