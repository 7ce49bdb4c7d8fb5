#pragma once
// One row of the missions list: the mission's icon, difficulty, name, description, progress and
// reward, with a claim button while it is completed and not yet claimed and a claimed mark after.
// A claim moves the row on to the next mission of its chain, or, at the end of the chain, asks the
// list to slide the row out.

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/cards/card_item.h"
#include "game/config/config_file.h"

namespace brisvane {

class AchCfgItem;
class UIMission;
class UISlider;
namespace UserItem {
struct AchStateItem;
}

class CardMission : public CardItem {
 public:
  BRISVANE_MEMBER_ENUM(AchState, Completing = 0, Completed = 1, Rewarded = 2)
  static void Describe(Class<CardMission>& c);

  // -2: no successor pending; -1: the chain ended with the last claim.
  static constexpr int32_t kNoneNext = -2;
  static constexpr int32_t kChainEnded = -1;

  void Init() override {}
  void UpdateVal() override;
  void UpdateLanguage() override;
  void SetMissionInfo(int32_t achId, bool isTween);
  void OnClickClaim();

  // The share of the target reached, 0 to 1 (1 for a target of 0 or less).
  static float Fraction(int64_t progress, int32_t target);

  int32_t AchId() const { return m_AchId; }
  int32_t AchNectId() const { return m_AchNectId; }
  AchState State() const { return ACH_STATE; }

  UIMission* m_UIMission = nullptr;

  Ref<UISprite> sprAchIcon, sprAchIconIv, sprProgress, sprRewardType;
  Ref<UILabel> labDes, labProgress, labRewardNum, labClaimInfo, labAward, labRewarded;
  Ref<UISlider> sldProgress;
  Ref<Node> tAwardContainer, tClaimBtn, tRewarded;

 private:
  void SetMissionState(float fraction);

  static inline std::string Text_Topic_Rewards, Text_BT_Claim, Text_BT_Claimed;

  int32_t m_AchId = -1;
  int32_t m_AchNectId = kNoneNext;
  AchState ACH_STATE = AchState::Completing;
  CfgRow<AchCfgItem> m_AchCfgInfo;
};

}  // namespace brisvane
