#pragma once
// One promotion, a gift pack sold at a discount, in one of three layouts: the goods in 3D with
// their statistics (single), three reward cells under a title with the time left (the store's),
// or a picture of the pack (art). In the store every card takes the store's layout and hides its
// close button; in the promotion dialog the pack's row chooses. Its purchase button pays, or opens
// the shortage dialog; the card changes no balance.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/enum_names.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/cards/card_item.h"
#include "game/config/config_file.h"
#include "game/frame/base/state.h"
#include "game/model/records/offer_records.h"

namespace brisvane {

class CardCommon;
class GiftPkgCfgItem;
class UIModelView;
class UITexture;
class WeaponDisplaySingle;
class WeaponInfo;

class CardSuperSale : public CardItem {
 public:
  BRISVANE_MEMBER_ENUM(AppearArea, Store = 0, Dlg = 1)
  BRISVANE_MEMBER_ENUM(GiftPkgUIType, only_single = 0, only_multiple_pm = 1, only_multiple_art = 2)
  static void Describe(Class<CardSuperSale>& c);

  static inline const std::string strCostPrefix = "$ ";
  static inline const std::string strMultiplePmSaleTitle = "super_value__tex";
  static inline const std::array<std::string, 3> strMultiplePmFloorSale = {
      "shangdiantemai_01__tex", "shangdiantemai_02__tex", "shangdiantemai_03__tex"};
  // The store-layout backgrounds in use by the cards shown.
  static std::vector<int>& list_MultiplePmFloorSaleIndex();
  // A background no shown card uses, registered; a random one, unregistered, when all are taken.
  static int GetMultiplePmFloorSaleIndex(int count);

  void Init() override;
  void SetSuperSaleAppearArea(AppearArea area) { APPEAR_AREA = area; }
  void SetSuperSale(const UserItem::PromotionItem* promotion);
  // Hides the sale particle; the store's section calls it as it fades out.
  void FadeOut();
  void OnClickPurchase();
  void OnClickCross();
  void OnClickReward();

  GiftPkgUIType Layout() const { return GIFTPKG_UI_TYPE; }
  const std::optional<UserItem::PromotionItem>& Shown() const { return m_PromotionItem; }
  const std::vector<Ref<CardCommon>>& RewardCells() const { return listCardCommon; }
  WeaponDisplaySingle* Stage() const;
  Node* SalePartical() const { return gSalePartical.Get(); }
  int FloorSaleIndex() const { return multiplePmFloorSaleIndex; }

  std::function<void(CardSuperSale*, State::ConsumeResult)> onPurchase;
  std::function<void()> onCross;
  std::function<void(CardSuperSale*)> onFinish;

  // Layout roots, under "Container".
  Ref<Node> tSingle, tMultiplePm, tMultipleArt;
  // Each layout's own price, price before the discount, discount and background.
  std::vector<Ref<UILabel>> labCostMoneyNum, labOriginCostMoneyNum, labOffNum;
  std::vector<Ref<UITexture>> texFloorSale;
  std::vector<Ref<Node>> btnCross;
  // The currency icons beside the prices, in the layouts that show them.
  std::vector<Ref<UISprite>> sprCostUnits;
  // The single layout.
  Ref<UILabel> labGoodsName_Single;
  Ref<UIModelView> targetTexture;
  Ref<WeaponInfo> weaponInfo_Gun, weaponInfo_Bullet, weaponInfo_Part;
  glm::vec3 gun_originEulerAngles{-23.3f, 0, 0};
  // The store layout.
  Ref<UITexture> texFloorSaleTitle_MultiplePm;
  Ref<UILabel> labRemainingTime, labTitlePId, labTipDes, labSuperSaleRefreshIn;
  Ref<Node> gridCardCommon, titleParticle;

 protected:
  void OnAfterFrame() override;
  void OnDisabled() override;

 private:
  void SetSingle(const GiftPkgCfgItem& row);
  void SetMultiplePm(const GiftPkgCfgItem& row);
  void SetMultipleArt(const GiftPkgCfgItem& row);
  // The close button hides inside the store's section, whichever layout shows.
  void HideCrossInStore(size_t layout);
  void MakeRewardCells();
  // Dollar prices in both labels; false, writing nothing, for any other price.
  bool WriteDollarPrice(size_t layout, const GiftPkgCfgItem& row);
  void WriteCurrencyPrice(size_t layout, const GiftPkgCfgItem& row);
  void SetCostUnitState(size_t layout, bool shown, int32_t currencyId);
  void LoadSaleParticle(const GiftPkgCfgItem& row, Node& under);
  void CloseStage();
  void ReleaseFloorSaleIndex();
  Routine ParticleSequence(float delay, Ref<Node> floor);

  std::optional<UserItem::PromotionItem> m_PromotionItem;
  CfgRow<GiftPkgCfgItem> m_GiftPkgCfgItem;
  AppearArea APPEAR_AREA = AppearArea::Store;
  GiftPkgUIType GIFTPKG_UI_TYPE = GiftPkgUIType::only_multiple_pm;
  std::vector<Ref<CardCommon>> listCardCommon;
  bool cellsMade_ = false;
  glm::vec3 gridOriPos{0};
  Ref<WeaponDisplaySingle> weaponDisplaySingle;
  Ref<Node> gSalePartical, loadedParticle_;
  int multiplePmFloorSaleIndex = -1;
  bool floorRegistered_ = false;
  int64_t lastRemainingTime = -1;
  int64_t remainingTime = 0;  // seconds
};

}  // namespace brisvane
