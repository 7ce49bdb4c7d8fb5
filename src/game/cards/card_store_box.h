#pragma once
// A crate offered in the store: the crate's name, picture and quality with the tier it is for.
// Buy opens the crate dialog on the offer, which makes the purchase. The card keeps its own copy
// of the offer: the player's offers are rebuilt at every update.

#include <optional>
#include <string>

#include "game/cards/card_item.h"
#include "game/config/config_file.h"
#include "game/frame/base/singleton_registry.h"
#include "game/model/records/offer_records.h"

namespace brisvane {

class StoreBoxCfgItem;

class CardStoreBox : public CardItem {
 public:
  static void Describe(Class<CardStoreBox>& c);

  void Init() override {}
  void SetStoreBoxID(const UserItem::StoreSpecialOfferItem& item) override;
  void SetStoreBoxID(const UserItem::StoreSpecialOfferItem* item);
  void OnClickBuy();
  const std::optional<UserItem::StoreSpecialOfferItem>& Shown() const { return m_UserStoreBoxInfo; }

  Ref<Node> m_tBtnBuy, m_tBought;
  Ref<UILabel> labTierNum;
  // Read once and shared by every crate card.
  static inline RunValue<std::string> Text_Topic_Tour;

 private:
  CfgRow<StoreBoxCfgItem> m_StoreBoxCfgInfo;
  std::optional<UserItem::StoreSpecialOfferItem> m_UserStoreBoxInfo;
};

}  // namespace brisvane
