#pragma once
// A daily special offer: the goods as the details dialogs show them (new, or the level and the
// cards toward the next), their count and the price the player pays. In the store, Buy opens the
// goods' pop-over on the offer, or collects a coin gift at once; inside the pop-overs, Purchase
// pays, or opens the shortage dialog. The card keeps its own copy of the offer, since the
// player's offers are rebuilt at every update; it changes no balance.

#include <functional>
#include <optional>
#include <utility>

#include "game/cards/card_common.h"
#include "game/config/config_file.h"
#include "game/frame/base/state.h"
#include "game/model/records/offer_records.h"

namespace brisvane {

class StoreSpecialOfferCfgItem;

class CardStoreSpecialOffer : public CardCommonView {
 public:
  static void Describe(Class<CardStoreSpecialOffer>& c);

  void SetStoreSpecialOfferID(const UserItem::StoreSpecialOfferItem& item) override;
  void SetStoreSpecialOfferID(const UserItem::StoreSpecialOfferItem* item);
  void SetGun(const GunCfgItem& gunInfo) override;
  void SetBullet(const BulletCfgItem& bulletInfo) override;
  void SetPart(const PartCfgItem& partInfo) override;
  void OnClickBuy();
  void OnClickPurchase();
  const std::optional<UserItem::StoreSpecialOfferItem>& Shown() const {
    return m_UserStoreSpecialOfferInfo;
  }
  const StoreSpecialOfferCfgItem* ShownRow() const { return m_StoreSpecialOfferInfo.Get(); }
  // The player's offer at a local id with its row, or none of either when the offer is gone.
  static std::pair<const UserItem::StoreSpecialOfferItem*, CfgRow<StoreSpecialOfferCfgItem>>
  OfferAt(int32_t localId);

  std::function<void(CardStoreSpecialOffer*, const UserItem::StoreSpecialOfferItem&,
                     const StoreSpecialOfferCfgItem&, State::ConsumeResult)>
      OnPurchase;
  Ref<Node> m_tBtnPurchase, m_tBtnBuy, m_tBought;
  Ref<UISprite> sprMoneyGoldID, sprMooeyDiamondID;
  Ref<UILabel> labMoneyNum, labBuy;

 private:
  void SetCurrency_StoreSpecialOffer(const UserItem::StoreSpecialOfferItem& item);
  void SetCaptions(const char* buy, const char* bought);

  CfgRow<StoreSpecialOfferCfgItem> m_StoreSpecialOfferInfo;
  std::optional<UserItem::StoreSpecialOfferItem> m_UserStoreSpecialOfferInfo;
};

}  // namespace brisvane
