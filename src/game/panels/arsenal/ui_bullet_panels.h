#pragma once
// The dialogs of bullets, which are held by count and never upgraded. UIBulletBase shows one
// bullet: one of the arsenal not sold in the store (ArsenalInfo), a daily offer (Purchase) or a
// bullet shown as content (CommonView). UIBulletPurchaseCom sells a store bullet in its three
// packs, opened from the store or the arsenal. UIBulletNotEnough, in a match, offers a pack of
// the special bullet that ran out, or the arsenal for a bullet the store does not sell.

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/config/config_file.h"
#include "game/frame/base/state.h"
#include "game/ui/ui_dialog.h"

namespace brisvane {

namespace UserItem {
class StoreSpecialOfferItem;
}

class BulletCfgItem;
class CardStoreBullet;
class CardWeaponPopover;
class CardStoreSpecialOffer;
class StoreSpecialOfferCfgItem;
class UILabel;
class UISprite;
class WeaponInfo;

class UIBulletBase : public UIDialog {
 public:
  BRISVANE_MEMBER_ENUM(PopoverMode, ArsenalInfo = 1, Purchase = 2, CommonView = 3)
  static inline PopoverMode POPOVER_MODE = PopoverMode::ArsenalInfo;
  static void SetPopoverMode(PopoverMode mode) { POPOVER_MODE = mode; }
  static void Describe(Class<UIBulletBase>& c);

  void PanelOnEnable() override;
  void UpdateVal() override;
  void UpdateLanguage() override;
  void OnClickPurchase(const UserItem::StoreSpecialOfferItem& offer,
                       const StoreSpecialOfferCfgItem& row, State::ConsumeResult result);

  Ref<CardStoreSpecialOffer> cardStoreSpecialOffer;
  Ref<CardWeaponPopover> cardWeaponPopover;
  Ref<WeaponInfo> weaponInfo;
  Ref<Node> tCell1, tSelect, tBtnPurchase;
  Ref<UILabel> labTitle;

 private:
  PopoverMode mode_ = PopoverMode::ArsenalInfo;
  glm::vec3 cell1Position_{0};
  bool placed_ = false;
};

class UIBulletPurchaseCom : public UIDialog {
 public:
  BRISVANE_MEMBER_ENUM(PopoverMode, Store = 1, Arsenal = 2)
  static inline PopoverMode POPOVERMODE = PopoverMode::Store;
  static void Describe(Class<UIBulletPurchaseCom>& c);

  void PanelOnEnable() override;
  void UpdateVal() override;
  void UpdateLanguage() override;

  Ref<CardWeaponPopover> cardWeaponPopover;
  Ref<CardStoreBullet> cardStoreBullet;
  std::vector<Ref<CardStoreBullet>> cardPurchaseBullets;  // the three packs
  Ref<WeaponInfo> weaponInfo;
  Ref<Node> tSelect;
  Ref<UILabel> labTitle;

 private:
  PopoverMode mode_ = PopoverMode::Store;
};

class UIBulletNotEnough : public UIDialog {
 public:
  static inline const std::string colorExtra = "[66CD00]";
  static void Describe(Class<UIBulletNotEnough>& c);

  void Init() override;
  void UpdateLanguage() override;
  void OnClickConfirm();

  Ref<UISprite> sprBulletIcon;
  Ref<UILabel> labNotEnoughInfo;
  CfgRow<BulletCfgItem> m_BulletInfo;
};

}  // namespace brisvane
