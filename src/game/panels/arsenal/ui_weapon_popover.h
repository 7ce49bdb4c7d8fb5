#pragma once
// The pop-overs of one gun or part. UIWeaponPopover1 shows the item with its statistics: the
// equipped item with its level and upgrade (ArsenalInfo), a daily offer with its price (Purchase),
// or any item shown as content (CommonView). UIWeaponPopover2 sets the equipped item beside
// another of its kind, each with its bars. UIPerformanceInfo explains the six statistics. The
// openers set the static modes first; a pop-over reads them when it starts.

#include <array>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/cards/weapon/card_weapon.h"
#include "game/cards/weapon/weapon_stats.h"
#include "game/frame/base/state.h"
#include "game/model/records/user_items.h"
#include "game/ui/ui_dialog.h"
#include "game/ui/util/mask_util.h"

namespace brisvane {

namespace UserItem {
class StoreSpecialOfferItem;
}

class BubbleMgr;
class CardStoreSpecialOffer;
class CardWeaponPopover;
class StoreSpecialOfferCfgItem;
class UILabel;
class UISprite;
class WeaponInfo;

class UIWeaponPopover1 : public UIDialog {
 public:
  BRISVANE_MEMBER_ENUM(PopoverMode, ArsenalInfo = 1, Purchase = 2, CommonView = 3)
  using ArsenalMode = ArsenalKinds::ArsenalMode;
  using InfoEffectType = WeaponStatKinds::InfoEffectType;
  static inline PopoverMode POPOVERMODE = PopoverMode::ArsenalInfo;
  static inline ArsenalMode ARSENALMODE = ArsenalMode::Gun;
  static void SetPopoverMode(PopoverMode mode) { POPOVERMODE = mode; }
  static void Describe(Class<UIWeaponPopover1>& c);

  void PanelOnEnable() override;
  void UpdateVal() override;
  void UpdateLanguage() override;
  void OnEscapeKeyPressed() override;
  void UpdateTutorial() override;
  void OnClickUpdate(State::ConsumeResult result);
  void OnClickPurchase(const UserItem::StoreSpecialOfferItem& offer,
                       const StoreSpecialOfferCfgItem& row, State::ConsumeResult result);

  Ref<UILabel> labTitle;
  Ref<WeaponInfo> weaponInfo;
  Ref<CardStoreSpecialOffer> cardStoreSpecialOffer;
  Ref<CardWeaponPopover> cardWeaponPopover;
  Ref<Node> tUpgrade, tBtnPurchase, tBackground;
  Ref<Node> TutorialMask;  // over the whole dialog in the special-offer lesson
  InfoEffectType m_InfoEffectType = InfoEffectType::Null;

 protected:
  // The first showing draws the bars once its statistics widget has been made.
  void UpdateAfterStart() override { DrawStats(); }

 private:
  // The bars of the loadout shown: the equipped one with the next level's gain, or a copy with
  // the offered or shown item in its slot, with the top level's reach.
  void DrawStats();

  PopoverMode mode_ = PopoverMode::ArsenalInfo;
  std::optional<glm::vec3> backgroundPosition_;  // where the template places it
  UserItem::UserWeaponItem statsLoadout_;
  bool statsWithGain_ = true;
};

class UIWeaponPopover2 : public UIDialog {
 public:
  using ArsenalMode = ArsenalKinds::ArsenalMode;
  static inline ArsenalMode ARSENAL_MODE = ArsenalMode::Gun;
  static inline State::PartType ARSENALPARTMODE = State::PartType::Sight;
  static void Describe(Class<UIWeaponPopover2>& c);

  void PanelOnEnable() override;
  void UpdateVal() override;
  void UpdateLanguage() override;
  void OnEscapeKeyPressed() override;
  void UpdateTutorial() override;
  void OnClickSelect();
  void OnClickUpdate(State::ConsumeResult result);
  void OnClickGetFromChest();

  Ref<CardWeaponPopover> cardWeaponPopover1, cardWeaponPopover2;
  // The other item's select and upgrade blocks, which the equip lesson lifts above the mask.
  Ref<Node> tSelect2, tUpgrade2, TutorialMask;
  Ref<UILabel> labTitleName;
  Ref<WeaponInfo> weaponInfo1, weaponInfo2;
  int32_t leftWeaponId = -1, rightWeaponId = -1;

 private:
  void SetPopoverInfo();
  void UpdatePopoverInfo();
  ArsenalMode mode_ = ArsenalMode::Gun;
  TutorialRaise raised_;
};

class UIPerformanceInfo : public UIDialog {
 public:
  static void Describe(Class<UIPerformanceInfo>& c);
  static const std::array<std::string, 6> strInfoDesLIds;

  void Init() override;
  void UpdateLanguage() override;

  // The six cells' parts, in the order of the statistics.
  std::vector<Ref<UISprite>> sprIcons;
  std::vector<Ref<UILabel>> labInfoTitles, labInfos;
  Ref<UILabel> labTitle;
};

}  // namespace brisvane
