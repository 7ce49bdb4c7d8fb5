#pragma once
// The weapon card inside the arsenal's pop-overs: beyond the common card it carries the upgrade
// block (what the next level costs in cards and money, and its button), a select button that
// equips the item or, for one not yet got, points to the crates, and the celebration of a level
// reached: lights, particles, tweens and a sound. It decides whether an upgrade is affordable,
// equips locally and sends the requests, and tells its dialog through three callbacks.

#include <functional>

#include "game/cards/weapon/card_weapon.h"
#include "game/frame/base/state.h"

namespace brisvane {

class CardWeaponPopover : public CardWeapon {
 public:
  static constexpr int go_select = 0, go_getFromChest = 1;
  static void Describe(Class<CardWeaponPopover>& c);

  void Init() override;
  void UpdateVal() override { UpdateLv(); }
  void SetArsenalCollectionInfo(const CfgRow<GunCfgItem>& gunInfo) override;
  void SetArsenalCollectionInfo(const CfgRow<BulletCfgItem>& bulletInfo) override;
  void SetArsenalCollectionInfo(const CfgRow<PartCfgItem>& partInfo) override;
  void OnClickUpgrade();
  void OnClickSelect();
  // Celebrates a level reached since the last fill, else refreshes.
  void UpdateLv();
  void OnFinishSldCardGrade() { RefillHeld(); }

  std::function<void(CardWeaponPopover*, State::ConsumeResult)> onUpgrade;
  std::function<void()> onSelect, onGetFromChest;
  int select_or_getFromChest = go_select;
  int weaponLv = -1;  // the level of the last gun or part fill
  bool Celebrating() const { return celebrating_; }

  Ref<Node> tUpgrade, tUpgradeBtn, tUpgradeHint, tUpgradeTop, tSelect, tSelectBtn, tLv, tCardWeapon,
      tBacklight, tFrontLight, tParticle;
  Ref<UILabel> labUpgradeHint, labMoneyNum, labSelected, labSelectBtn, labUpgradeTop;
  Ref<UISprite> sprMoneyGoldID, sprMooeyDiamondID;

 protected:
  // A celebration cut short by hiding refills at the next refresh.
  void OnDisabled() override { celebrating_ = false; }

 private:
  template <class Row>
  void ShowUpgrade(const Row& row, const UserItem::WeaponItem& record, bool isPart);
  template <class Row>
  void ShowSelect(const Row& row, const UserItem::WeaponItem& record, bool equipped);
  void PlayUpgrade();
  static void PlayTween(Node* node);
  static void ShowPraise(Node* node);
  Routine DelayRefresh(float delay);

  bool celebrating_ = false;  // from a level reached until the refill that shows it
};

}  // namespace brisvane
