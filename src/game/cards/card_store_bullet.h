#pragma once
// A bullet pack of the store and of the bullet purchase dialog: the bullet's name, picture and
// quality, the pack's count and its price. Buy opens the purchase dialog on the pack's bullet;
// Purchase pays, or opens the shortage dialog (a toast in a match). It changes no balance.

#include <functional>

#include "game/cards/card_item.h"
#include "game/config/config_file.h"
#include "game/frame/base/state.h"

namespace brisvane {

class CardStoreBullet : public CardItem {
 public:
  static void Describe(Class<CardStoreBullet>& c);

  void Init() override {}
  void SetStoreBulletID(const StoreBulletCfgItem& item) override;
  void OnClickBuy();
  void OnClickPurchase();
  const StoreBulletCfgItem* Shown() const { return m_storeBulletInfo.Get(); }

  std::function<void()> OnBuy;
  std::function<void(CardStoreBullet*, State::ConsumeResult)> OnPurchase;
  Ref<Node> m_tBtnBuy, m_tBtnPurchase;
  Ref<UISprite> sprMoneyGoldID, sprMooeyDiamondID;
  Ref<UILabel> labMoneyNum;

 private:
  CfgRow<StoreBulletCfgItem> m_storeBulletInfo;  // a copy of the row, held with the table's
};

}  // namespace brisvane
