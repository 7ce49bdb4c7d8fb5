#pragma once
// The arsenal: one scrolling table whose rows are sub-views the screen drives itself (they derive
// from PanelBase but the panel manager does not know them): the equipped weapon in 3D with its
// statistics (UIArsenalProperties), the equipped items on two tabs (UIArsenalEquipped) and one
// list per kind of every item (UIArsenalExhibit), the kind last picked right below the equipped
// row. Their entrances and exits cascade; in a match the screen adds a back button, the turn's
// time and a relit gun.

#include <map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/cards/weapon/card_weapon.h"
#include "game/model/item.h"
#include "game/model/records/user_items.h"
#include "game/ui/panel_base.h"
#include "game/ui/util/mask_util.h"

namespace brisvane {

class BubbleMgr;
class CardWeapon;
class TableArsenal;
class UILabel;
class UIModelView;
class UIScrollView;
class UIArsenalExhibit;
class WeaponInfo;

class UIArsenal : public PanelBase, public ArsenalKinds {
 public:
  static void Describe(Class<UIArsenal>& c);

  float FadeIn() override;
  float FadeOut(bool dontDestroy) override;
  void UpdateVal() override;
  void UpdateNotify() override;
  void UpdateTutorial() override;
  void OnEscapeKeyPressed() override;
  // Brings the list of a kind right below the equipped row.
  void ExhibitSort(Item::ItemType itemType, bool isFadeIn);
  void BackToEquipped();
  void SetWeaponWindowPosition();
  // The turn's time in a match, written when its whole second changes.
  void UpdateRemainTime(float timeRemain, float totalTime, int32_t gameMode, int32_t playTurn);
  void OnClickBack();
  // The exhibit lists from the top, as last sorted.
  const std::array<Item::ItemType, 6>& ExhibitOrderShown() const { return order_; }

  std::vector<Ref<PanelBase>> panelBase_Items;  // properties, equipped, then the exhibit lists
  Ref<UIScrollView> m_ScrollView;
  Ref<TableArsenal> m_Table;
  Ref<Node> tPanel1, tPanel2;
  Ref<UILabel> labRemainTime;

 protected:
  void Init() override;
  void OnPanelDisable() override;

 private:
  void SetArsenalType();
  Routine SortAtEndOfFrame();

  std::map<Item::ItemType, Ref<UIArsenalExhibit>> map_Exhibit;
  std::array<Item::ItemType, 6> order_{};
  bool isInitUpdateVal = true;
  int64_t lastRemainTime = -1;
  int remainTimeColor = -1;
  Ref<Node> gunLight_;
  glm::vec3 originLightEulerAngles{0}, originLightPosition{0};
};

class UIArsenalProperties : public PanelBase {
 public:
  static void Describe(Class<UIArsenalProperties>& c);
  void UpdateVal() override;
  void UpdateTutorial() override;
  float FadeIn() override;
  float FadeOut(bool dontDestroy) override;
  void OnClickPerformanceInfo();

  Ref<UIModelView> targetTexture;
  Ref<Node> tutorialMask;  // over the row in the equip lesson
  Ref<WeaponInfo> weaponInfo;
  Ref<BubbleMgr> bubbleMgr;
  glm::vec3 weaponInfoPosition1{0}, weaponInfoPosition2{0, -32, 0};
  float delayFadeOutTime = 0.2f;

 protected:
  void PanelAwake() override;

 private:
  Routine BindTexture(float delay);
};

class UIArsenalEquipped : public PanelBase, public ArsenalKinds {
 public:
  static void Describe(Class<UIArsenalEquipped>& c);
  void UpdateVal() override;
  void UpdateNotify() override;
  void UpdateLanguage() override;
  void UpdateTutorial() override;
  float FadeIn() override;
  float FadeOut(bool dontDestroy) override;
  void OnClickTabGuns();
  void OnClickTabAccessories();
  void SetWeaponEquippedTab(WeaponEquippedTab tab, bool force);

  std::vector<Ref<CardWeapon>> list_CardWeapon;  // four
  Ref<Node> tEquippedTabAccessories, tutorialMask;
  Ref<Node> tTab1TabIcon1, tTab1TabIcon2, tTab2TabIcon1, tTab2TabIcon2;
  std::vector<Ref<UILabel>> labTab1Infos, labTab2Infos;
  Ref<BubbleMgr> bubbleMgr;
  float delayFadeOutTime = 0.1f;
  WeaponEquippedTab WEAPON_EQUIPPED_TAB = WeaponEquippedTab::Guns;

 protected:
  void Init() override;

 private:
  void FillCards();
  void OnClickCard(ArsenalMode mode, const CfgRow<PartCfgItem>& part);
  void Stagger();
  Routine FadeInSteps();
  Routine FadeOutSteps();

  UIArsenal* host_ = nullptr;
  UserItem::UserWeaponItem m_CurEquippedWeaponItem;
  TutorialRaise tabRaised_, cardRaised_;
};

class UIArsenalExhibit : public PanelBase {
 public:
  static void Describe(Class<UIArsenalExhibit>& c);
  void UpdateVal() override;
  void UpdateNotify() override;
  void UpdateTutorial() override;
  float FadeIn() override;
  float FadeOut(bool dontDestroy) override;
  // In the equip lesson the sight list shows the lesson where the card of its sight is.
  void SetWeaponWindowPosition();

  Item::ItemType ITEM_TYPE = Item::ItemType::Gun;
  Ref<UILabel> labTitle;
  Ref<BubbleMgr> bubbleMgr;
  Ref<Node> tTable, tTitleAnchor;  // the table's first child is the template cell
  Ref<Node> tutorialMask;
  const std::vector<Ref<CardWeapon>>& Cards() const { return list_CardWeapon; }

 protected:
  void Init() override;

 private:
  void BuildCells();
  void SortAndFill();
  // The pop delays: the title at once, then 0.02 s a cell in cell order.
  void SetBubbleList(bool fadeOut);
  Routine FadeInAfter(float delay);
  // The card that shows the lesson's sight, in the list's order now.
  CardWeapon* TutorialSightCard() const;

  std::vector<Ref<CardWeapon>> list_CardWeapon;
  bool initCelled = false;
  TutorialRaise sightRaised_;
};

}  // namespace brisvane
