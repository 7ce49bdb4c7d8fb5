#pragma once
// The store's coin and gem packs: the pack's name, picture, amount and price, with a hot badge and
// a discount badge when the row asks for them. The store's lists wire each cell's buy button
// themselves; the cards only show their row. A gem pack costs real money and shows its display
// price.

#include "game/cards/card_item.h"
#include "game/config/config_file.h"

namespace brisvane {

class StorePackCfgItem;

// What the two packs show alike; the price is each card's own.
class CardStorePack : public CardItem {
 public:
  static void Describe(Class<CardStorePack>& c);

  void Init() override {}

  Ref<UILabel> labPrices, labDiscount;
  Ref<UISprite> sprHot;

 protected:
  void ShowPack(const StorePackCfgItem& pack);
};

class CardStoreCoin : public CardStorePack {
 public:
  static void Describe(Class<CardStoreCoin>& c) { c.Base<CardStorePack>(); }

  void SetStoreCoinID(const StoreCoinCfgItem& item) override;
  const StoreCoinCfgItem* Shown() const { return m_StoreCoinInfo.Get(); }

 private:
  CfgRow<StoreCoinCfgItem> m_StoreCoinInfo;
};

class CardStoreGem : public CardStorePack {
 public:
  static void Describe(Class<CardStoreGem>& c) { c.Base<CardStorePack>(); }

  void SetStoreGemID(const StoreGemCfgItem& item) override;
  const StoreGemCfgItem* Shown() const { return m_StoreGemInfo.Get(); }
  // "$ " and the display price in its shortest form: 4.99, 10.
  static std::string DollarText(float price);

 private:
  CfgRow<StoreGemCfgItem> m_StoreGemInfo;
};

}  // namespace brisvane
