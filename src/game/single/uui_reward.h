#pragma once
// A won stage's currency reward: random coins ("Cash") and gems ("Coin") from the stage score,
// the rounds used and the seconds taken, credited at once to the player's balances and shown in
// one pop-up per currency. The win panel can grant the same amounts once more.

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/motion/tween_ease.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class Node;
class ParticleSystem;
class UILabel;

class UUIReward : public Component {
 public:
  static void Describe(Class<UUIReward>& c);

  void CalculateReward(int32_t rounds, int32_t bronzescore, int32_t silverscore, int32_t goldscore,
                       int32_t score, int32_t seconds);
  void DoubleTheReward();
  void SetRewardCash(int32_t value);
  void SetRewardCoin(int32_t value);
  void popup_Cash();
  void popup_Coin();
  void ScoreRevenue();
  void RoundsRevenue();
  void SecondsRevenue();

  int32_t CashReward = 0;
  int32_t CoinReward = 0;
  Ref<Node> CashPanel;
  Ref<UILabel> CashTextReward;
  Ref<ParticleSystem> CashParticle;
  Ref<Node> CoinPanel;
  Ref<UILabel> CoinTextReward;
  Ref<ParticleSystem> CoinParticle;
  Ease EaseIn = Ease::OutBack;
  Ease EaseOut = Ease::InBack;
  float Speed = 0.5f;  // seconds
  int32_t ObtainedScore = 0;
  int32_t BronzeScore = 0;
  int32_t SilverScore = 0;
  int32_t GoldScore = 0;
  int32_t Rounds = 0;
  int32_t TakenSeconds = 0;

 private:
  void Popup(Node* panel, ParticleSystem* particle);
};

}  // namespace brisvane
