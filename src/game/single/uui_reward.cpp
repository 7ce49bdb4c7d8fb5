/*
 * Draws random amounts from score, rounds and time into CashReward and CoinReward, then pays and
 * shows each total that is above 0. CalculateReward stores its inputs in fields first, because the
 * three revenue methods read them from there. SetRewardCash and SetRewardCoin each write the
 * label, pass the amount to the player data and start the pop-up. DoubleTheReward depends on the
 * totals still held from CalculateReward.
 */
#include "game/single/uui_reward.h"

#include <string>

#include "engine/core/random.h"
#include "engine/motion/particle_system.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_grid.h"
#include "engine/widgets/ui_label.h"
#include "game/frame/game_data.h"
#include "game/model/player_data.h"

namespace brisvane {
namespace {

// A whole number from min up to but excluding max.
int32_t Draw(int32_t min, int32_t max) { return Random::Game().Range(min, max); }

}  // namespace

void UUIReward::Describe(Class<UUIReward>& c) {
  c.Field("CashPanel", &UUIReward::CashPanel)
      .Field("CashTextReward", &UUIReward::CashTextReward)
      .Field("CashParticle", &UUIReward::CashParticle)
      .Field("CoinPanel", &UUIReward::CoinPanel)
      .Field("CoinTextReward", &UUIReward::CoinTextReward)
      .Field("CoinParticle", &UUIReward::CoinParticle)
      .Field("EaseIn", &UUIReward::EaseIn)
      .Field("EaseOut", &UUIReward::EaseOut)
      .Field("Speed", &UUIReward::Speed);
}

// The revenue methods add to the totals, which start at 0, so the payout comes after the last of
// them. With GoldScore 40, a score of 55 in 3 rounds and 30 seconds draws cash of 180-199, 100-149
// and 130-149, 410 to 497 in all, and 35 to 47 coins.
void UUIReward::CalculateReward(int32_t rounds, int32_t bronzescore, int32_t silverscore,
                                int32_t goldscore, int32_t score, int32_t seconds) {
  Rounds = rounds;
  BronzeScore = bronzescore;
  SilverScore = silverscore;
  GoldScore = goldscore;
  ObtainedScore = score;
  TakenSeconds = seconds;
  ScoreRevenue();
  // Strictly above: a score equal to GoldScore earns the gold draw but neither bonus.
  if (ObtainedScore > GoldScore) {
    RoundsRevenue();
    SecondsRevenue();
  }
  if (CashReward > 0) SetRewardCash(CashReward);
  if (CoinReward > 0) SetRewardCoin(CoinReward);
}

// 60 and 50 are tested before the stage's own thresholds, so a score of 50 draws 180 to 199 cash
// even where GoldScore is 55.
void UUIReward::ScoreRevenue() {
  if (ObtainedScore >= 60) {
    CashReward += Draw(200, 250);
    CoinReward += Draw(25, 30);
  } else if (ObtainedScore >= 50) {
    CashReward += Draw(180, 200);
    CoinReward += Draw(15, 20);
  } else if (ObtainedScore >= GoldScore) {
    CashReward += Draw(150, 180);
    CoinReward += Draw(10, 15);
  } else if (ObtainedScore >= SilverScore) {
    CashReward += Draw(100, 150);
    CoinReward += Draw(1, 10);
  } else if (ObtainedScore >= BronzeScore) {
    CashReward += Draw(70, 100);
  }
}

void UUIReward::RoundsRevenue() {
  if (Rounds == 5) {
    CashReward += Draw(20, 50);
    CoinReward += 3;
  } else if (Rounds == 4) {
    CashReward += Draw(50, 100);
    CoinReward += Draw(5, 10);
  } else if (Rounds == 3) {
    CashReward += Draw(100, 150);
    CoinReward += Draw(10, 15);
  }
}

void UUIReward::SecondsRevenue() {
  if (TakenSeconds <= 25) {
    CashReward += Draw(150, 200);
    CoinReward += Draw(15, 20);
  } else if (TakenSeconds <= 35) {
    CashReward += Draw(130, 150);
    CoinReward += Draw(10, 15);
  } else if (TakenSeconds <= 40) {
    CashReward += Draw(70, 100);
    CoinReward += Draw(5, 10);
  } else if (TakenSeconds <= 45) {
    CashReward += Draw(50, 60);
    CoinReward += 3;
  } else if (TakenSeconds <= 60) {
    CashReward += Draw(10, 50);
    CoinReward += 1;
  } else {
    // This bonus needs a score above GoldScore, which has already drawn at least 150 cash and 10
    // coins, so taking off at most 19 and 9 leaves both above 0.
    CashReward -= Draw(10, 20);
    CoinReward -= Draw(5, 10);
  }
}

void UUIReward::SetRewardCash(int32_t value) {
  if (CashTextReward) CashTextReward->SetText("+" + std::to_string(value));
  GameData::Instance().PlayerData().Offline_SetCash(value);
  popup_Cash();
}

void UUIReward::SetRewardCoin(int32_t value) {
  if (CoinTextReward) CoinTextReward->SetText("+" + std::to_string(value));
  GameData::Instance().PlayerData().Offline_SetCoin(value);
  popup_Coin();
}

void UUIReward::popup_Cash() { Popup(CashPanel.Get(), CashParticle.Get()); }

void UUIReward::popup_Coin() { Popup(CoinPanel.Get(), CoinParticle.Get()); }

void UUIReward::Popup(Node* panel, ParticleSystem* particle) {
  if (panel == nullptr) return;
  panel->SetActive(true);
  // The row of pills centres the ones shown.
  if (Node* row = panel->Parent())
    if (Ref<UILayoutBase> layout = row->GetComponent<UILayoutBase>()) layout->Reposition();
  Ref<ParticleSystem> effect(particle);
  Tweens::Scale(*panel, glm::vec3(1), Speed).SetEase(EaseIn).OnComplete(this, [effect] {
    if (effect) effect->Play();
  });
}

void UUIReward::DoubleTheReward() {
  if (CashReward > 0) SetRewardCash(CashReward);
  if (CoinReward > 0) SetRewardCoin(CoinReward);
  // SetRewardCash has just written the single amount; for 120 the label goes from "+120" to
  // "+240", while CashReward stays 120.
  if (CashTextReward) CashTextReward->SetText("+" + std::to_string(CashReward * 2));
  if (CoinTextReward) CoinTextReward->SetText("+" + std::to_string(CoinReward * 2));
}

}  // namespace brisvane
