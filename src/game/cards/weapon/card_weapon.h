#pragma once
// The arsenal's weapon cards. CardWeapon shows one gun, bullet or part row: name, quality, icon,
// level and the cards toward the next, lock and tier, and for bullets the bullets held counted in
// magazines. CardWeaponArsenal is a cell of a list of every item of one kind: it marks the
// equipped item and a new better one, and a click opens that item's pop-over. CardWeaponEquiped
// is a cell of the equipped row: a click flips in its select face, whose button upgrades, equips
// or shows the item by its standing. The cards change no balance.

#include <functional>
#include <string>

#include "engine/core/enum_names.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/cards/card_item.h"
#include "game/cards/weapon/weapon_rules.h"
#include "game/config/config_file.h"
#include "game/model/records/user_items.h"

namespace brisvane {

class BulletCfgItem;
class GunCfgItem;
class PartCfgItem;
class UILabel;
class UISlider;
class UISprite;

// The kind of item a card or pop-over deals with; all four part kinds are Accessory.
struct ArsenalKinds {
  BRISVANE_MEMBER_ENUM(ArsenalMode, Gun = 1, Bullet = 2, Accessory = 3, NULL_ = 4)
  BRISVANE_MEMBER_ENUM(WeaponEquippedTab, Guns = 0, Accessories = 1)
};

class CardWeapon : public CardItem, public ArsenalKinds {
 public:
  static void Describe(Class<CardWeapon>& c);

  void Init() override;
  virtual void SetArsenalMode(ArsenalMode newArsenalMode, bool isForceRefresh);
  virtual void SetArsenalCollectionInfo(const CfgRow<GunCfgItem>& gunInfo);
  virtual void SetArsenalCollectionInfo(const CfgRow<BulletCfgItem>& bulletInfo);
  virtual void SetArsenalCollectionInfo(const CfgRow<PartCfgItem>& partInfo);
  virtual void SetRedPoint(const GunCfgItem& /*row*/) {}
  virtual void SetRedPoint(const BulletCfgItem& /*row*/) {}
  virtual void SetRedPoint(const PartCfgItem& /*row*/) {}

  ArsenalMode ARSENAL_MODE = ArsenalMode::Gun;
  // The rows last shown, held as the table holds them; the one of the current mode is current.
  CfgRow<GunCfgItem> m_GunInfo;
  CfgRow<BulletCfgItem> m_BulletInfo;
  CfgRow<PartCfgItem> m_PartsInfo;
  UserItem::WeaponItem m_weaponItem;
  // (mode, gun, bullet, part): raised by the equipped row's cards on a click.
  std::function<void(ArsenalMode, const CfgRow<GunCfgItem>&, const CfgRow<BulletCfgItem>&,
                     const CfgRow<PartCfgItem>&)>
      OnDeleClickCard;

  // The goods kind of what the card shows: Gun, Bullet or the part's kind.
  Item::ItemType ShownKind() const;

 protected:
  // Re-fills the card with the held row of the current mode.
  void RefillHeld();
  // The level block of a gun or part; `owned` from the record.
  template <class Row>
  void ShowLevelled(const CfgRow<Row>& row, const UserItem::WeaponItem& record);
  // The skip test: the same row and an unchanged record.
  bool Unchanged(int32_t heldId, int32_t rowId, const UserItem::WeaponItem& fresh) const;

  Ref<Node> tranCardGrade, tranCardBullet, tranCardFloor, tranGradeFloor, tranUpgrade, tranNotFound,
      tranLock, tranNullMask;
  Ref<UISprite> sprGradeFloor;
  Ref<UILabel> labCardRate, labGrade, labCardBulletRate, labMagazineNum, labUnlimited, labLuckNum;
  Ref<UISlider> sldCardGrade, sldCardBullet;
  bool filled_ = false;
};

class CardWeaponArsenal : public CardWeapon {
 public:
  BRISVANE_MEMBER_ENUM(SelectedStatus, Selected = 1, Normal = 2)
  static void Describe(Class<CardWeaponArsenal>& c);

  void UpdateVal() override { RefillHeld(); }
  void UpdateNotify() override;
  void SetArsenalCollectionInfo(const CfgRow<GunCfgItem>& gunInfo) override;
  void SetArsenalCollectionInfo(const CfgRow<BulletCfgItem>& bulletInfo) override;
  void SetArsenalCollectionInfo(const CfgRow<PartCfgItem>& partInfo) override;
  void SetRedPoint(const GunCfgItem& row) override;
  void SetRedPoint(const BulletCfgItem& row) override;
  void SetRedPoint(const PartCfgItem& row) override;
  void SetSelectedStatus(SelectedStatus selectedStatus, bool isForce);
  void OnClickCard();

  SelectedStatus SELECTED_STATUS = SelectedStatus::Selected;
  Ref<Node> tranSelected;
  Ref<UISprite> sprRedPoint;
};

class CardWeaponEquiped : public CardWeapon {
 public:
  BRISVANE_MEMBER_ENUM(ShowMode, Select = 1, Normal = 2)
  using CollentionArsenalState = WeaponRules::CollentionArsenalState;
  static void Describe(Class<CardWeaponEquiped>& c);
  static inline const std::string strSpriteNameUpgradeBtn = "BT_btGreen";
  static inline const std::string strSpriteNameOtherBtn = "BT_btYellow";

  void Init() override;
  void UpdateVal() override { RefillHeld(); }
  void UpdateNotify() override;
  void SetArsenalMode(ArsenalMode newArsenalMode, bool isForceRefresh) override;
  void SetArsenalCollectionInfo(const CfgRow<GunCfgItem>& gunInfo) override;
  void SetArsenalCollectionInfo(const CfgRow<BulletCfgItem>& bulletInfo) override;
  void SetArsenalCollectionInfo(const CfgRow<PartCfgItem>& partInfo) override;
  void SetRedPoint(const GunCfgItem& row) override;
  void SetRedPoint(const BulletCfgItem& row) override;
  void SetRedPoint(const PartCfgItem& row) override;
  void SetShowMode(ShowMode newShowMode, bool isForceRefresh);
  void OnClickCard();
  void OnClickBtn1();
  void OnAllClick(Node* clicked);
  void EquipedShow();
  bool IsActive() const;

  ShowMode SHOW_MODE = ShowMode::Select;
  CollentionArsenalState collentionArsenalState = CollentionArsenalState::NULL_;
  Ref<Node> gArsebalCollection, tTabTitle, tranSelect, tranBtn1;
  Ref<UISprite> sprTabTitleIcon, sprRedPoint, spr_Btn1Icon;
  Ref<UILabel> labTabTitleDes, lab_Btn1Info;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  template <class Row>
  void SetBtnMode(const Row& row, const UserItem::WeaponItem& record, bool equipped);
  // The button's plate and caption colour: green to upgrade, yellow otherwise.
  void SetBtnIcon(bool upgrade);
  void SetTitle(const char* key, int32_t quality);
  void SetRedPointOf(Item::ItemType kind);
  Routine Unlock(float delay);

  bool locked = true;  // clicks elsewhere keep the select face until the card's own click is over
};

}  // namespace brisvane
