#pragma once
// The general goods card: given one item triple of any kind it shows the goods' name, picture,
// quality face, name plate and count, and, when the template asks for it, a click opens the
// details dialog of that kind of goods. CardCommonView is the variant inside the details dialogs:
// it adds the player's standing with the goods, new or the level and the cards toward the next.

#include <optional>
#include <vector>

#include "engine/scene/class_info.h"
#include "game/cards/card_item.h"
#include "game/config/config_item.h"

namespace brisvane {

class BoxCfgItem;
class BulletCfgItem;
class ButtonBase;
class GunCfgItem;
class PartCfgItem;
class PlayerAssetData;
class UIEventListener;
class UISlider;
namespace UserItem {
struct ComItem;
struct WeaponItem;
}  // namespace UserItem

class CardCommon : public CardItem {
 public:
  static void Describe(Class<CardCommon>& c);

  void Init() override;
  virtual void SetComItem(const ComItem* comItem);
  virtual void SetComItem(const UserItem::ComItem& comItem);
  virtual void SetCurrency(const ComItem& comItem);
  virtual void SetGun(const GunCfgItem& gunInfo);
  virtual void SetBullet(const BulletCfgItem& bulletInfo);
  virtual void SetPart(const PartCfgItem& partInfo);
  virtual void SetBox(const BoxCfgItem& boxInfo);
  void OnClickCard();
  // Opens the details dialog of the goods' kind on them, as a click on a card does; coins and
  // diamonds have none.
  static void OpenDetailsOf(const ComItem& comItem);

  bool m_IsViewInfo = false;  // a click opens the goods' details
  const std::optional<ComItem>& ShownComItem() const { return m_ComItem; }

 protected:
  // The dispatch by kind and the count, shared by both variants.
  void ShowComItem(const ComItem& comItem);
  void SetClickable(bool on);
  // The goods' picture from the picture table, at its natural size.
  void SetIcon(const std::string& atlas, int32_t iconId);
  void SetFaces(int32_t quality);
  void ShowName(const std::string& name);

  // The atlases of rifles, parts and rounds, of the store's goods and of crates, read from their
  // carriers at each use: a panel may fill its card as it opens, before the card is created.
  const std::string& atlasAssert() const { return CarriedAtlas(0); }
  const std::string& atlasStore() const { return CarriedAtlas(1); }
  const std::string& atlasCrate() const { return CarriedAtlas(2); }

  Ref<Node> container;
  std::vector<Ref<UISprite>> atlasCarriers;  // hidden sprites that carry the pictures' atlases
  ButtonBase* m_ButtonBase = nullptr;
  Ref<UIEventListener> m_BoxCollider;
  std::optional<ComItem> m_ComItem;

 private:
  const std::string& CarriedAtlas(size_t index) const;
};

class CardCommonView : public CardCommon {
 public:
  static void Describe(Class<CardCommonView>& c);

  void SetComItem(const ComItem* comItem) override;
  using CardCommon::SetComItem;
  void SetCurrency(const ComItem& comItem) override;
  void SetGun(const GunCfgItem& gunInfo) override;
  void SetBullet(const BulletCfgItem& bulletInfo) override;
  void SetPart(const PartCfgItem& partInfo) override;
  void SetBox(const BoxCfgItem& boxInfo) override;

 protected:
  Ref<UILabel> labFreeAndNew, labGradeNum, labCardRate;
  Ref<Node> tCardGrade;
  Ref<UISlider> sldCard;

 private:
  // New goods, or the level and the cards toward the next; `cardCost` is the cost row's, if any.
  void ShowStanding(bool owned, int32_t level, int32_t cards, const ComItem* cardCost);
  template <class Row>
  void ShowStandingOf(const Row& row,
                      UserItem::WeaponItem (PlayerAssetData::*record)(int32_t) const);
  void ShowNew(bool on);
};

}  // namespace brisvane
