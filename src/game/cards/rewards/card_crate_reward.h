#pragma once
// The rewards of an opened crate. CardCrateReward is the big card of the crate opening: for each
// reward it leaps out of the crate on its back, turns to its face, and then shows the player's
// standing with the goods moving (a balance rolling up, the cards toward the next level filling),
// with a burst in the goods' colour for rare ones; it says when that starts, after which the
// screen takes the next tap. CardCrateRewardExhibition is a small tile of the summary after the
// last reward. Both run on real time, so the game's time scale leaves them alone.

#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "game/cards/card_item.h"
#include "game/model/records/reward_records.h"

namespace brisvane {

class BoxCfgItem;
class BubbleCellPosition;
class ParticleSystem;
class TweenScale;
class UISlider;

class CardCrateReward : public CardItem {
 public:
  static void Describe(Class<CardCrateReward>& c);

  // When the card turns to its face, and when the standing starts to move, after CardAppear.
  static constexpr float time_Pop = 0.4f, time_Arrive = 0.6f;
  static const std::array<std::string, 4> strCardQualityName;
  static const std::array<Color, 4> colorQuality;
  static inline const Color colorCurrency = Color::White();
  // Where the card leaps from, by crate kind (Item::ItemType), in a screen 1280 units tall.
  static const std::map<int32_t, glm::vec3> map_BoxTypePopPosition;

  void Init() override;
  // Once per opened crate: where the card leaps from.
  void SetBoxInfo(const BoxCfgItem* box);
  void SetCrateRewardInfo(const UserItem::RewardItem* reward);
  void CardAppear();
  void CardDisappear();
  bool IsRunning() const { return isRunning; }

  Ref<Node> tCardReward;
  std::vector<Ref<Node>> list_TRewardInfos;  // the name, the quality, the standing blocks
  std::function<void()> onCardRewardArrive;

 protected:
  void OnAfterFrame() override;

 private:
  void ShowCurrency(const UserItem::ComItem& goods);
  template <class Row>
  void ShowWeapon(const Row& row, const UserItem::WeaponItem& held);
  void Arrive();
  void ShowBlocks(bool grade, bool money, bool bullet);
  void Pulse(bool money, bool grade);
  // The goods' quality, or none for currency and unknown goods.
  std::optional<int32_t> Quality() const;
  // The player's record of a weapon or a part; none when unknown.
  std::optional<UserItem::WeaponItem> Held() const;
  // The cards needed at the held level; none without a row.
  std::optional<int64_t> Needed(const UserItem::WeaponItem& held) const;

  Ref<Node> tCardRewardPositive, tCardRewardOpposite, tCardParticle;
  Ref<UILabel> labCardNew;
  Ref<UISprite> sprBackground;
  Ref<UILabel> labItemName, labCardQuality;
  Ref<Node> tCardGrade;
  Ref<UILabel> labCardGrade, labCardGradeRate;
  Ref<UISlider> sldGrade;
  Ref<Node> tUpgradeArrow;
  Ref<Node> tMoney, sprMoneyGold, sprMoneyDiamond;
  Ref<UILabel> labMoneyNum;
  Ref<Node> tCardBullet;
  Ref<UILabel> labMagazineNum, labCardBulletRate;
  Ref<UISlider> sldBullet;
  std::vector<Ref<UISprite>> atlasCarriers;  // hidden sprites that carry the pictures' atlases
  std::string atlStore, atlGun;
  Ref<TweenScale> tweenScaleMoney, tweenScaleGrade;
  Ref<BubbleCellPosition> bubblePosition;

  bool isRunning = false, isCarryOutPop = false, isCarryOutArrive = false;
  float time_Record = 0;
  std::optional<UserItem::RewardItem> m_RewardItem;
};

class CardCrateRewardExhibition : public CardItem {
 public:
  static void Describe(Class<CardCrateRewardExhibition>& c);
  void Init() override;
  void SetCrateRewardInfo(const UserItem::RewardItem* reward);

 private:
  Ref<UILabel> labNew;
  std::vector<Ref<UISprite>> atlasCarriers;
  std::string atlStore, atlGun;
};

}  // namespace brisvane
