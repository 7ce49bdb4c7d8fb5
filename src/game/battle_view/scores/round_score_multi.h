#pragma once
// The two-player battle's score pop-up on the widget toolkit: the ring score or the miss mark, or a
// shoot-off distance, which flies to the shooter's total as it hides; a praise banner for a streak
// of top-ring hits, counted apart for each shooter, or a line for a head shot or a bull's eye.

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/motion/key_curve.h"
#include "game/battle_view/scores/round_score.h"

namespace brisvane {

class BubbleCellPosition;
class BubbleCellScale;
class Node;
class TweenScale;
class UILabel;
class UISprite;

class RoundScoreMulti : public RoundScore {
 public:
  static void Describe(Class<RoundScoreMulti>& c);

  void Init() override;
  void SetInfo(int32_t score) override;
  void SetExtraShootDis(float distance, int32_t score) override;
  void ShowRoundScore() override;
  void HideRoundScore() override;
  void ShowUp() override { HideRoundScore(); }
  void HideUp() override;

  // The shoot-off distance as shown: three decimals, halves to even.
  static float RoundDistance(float distance);

  float durationStep1 = 0.2f;  // seconds to show
  float durationStep2 = 0.1f;  // seconds to hide
  KeyCurve animationCurveScaleStep1, animationCurveScaleStep2;
  Ref<Node> gScore, gScorePraise;
  Ref<UILabel> labScore, labScoreDis;
  Ref<UILabel> labInfoPraise;  // the streak's praise, in words where the banner once held a picture
  Ref<UISprite> sprMiss;
  Ref<BubbleCellPosition> scoreBubbleCellPosition;
  Ref<BubbleCellScale> scoreBubbleCellScale;
  Ref<TweenScale> scoreTweenScale;
  Ref<Node> leftFlytoPosition, rightFlytoPosition;
  float praiseHideTime = 0;  // seconds

 private:
  ShootQuality& Quality() { return m_IsSelf ? Self_Shoot_Quality : Oppo_Shoot_Quality; }
  // Streak, praise and sound of a score; the shot line only with `withShotLine`.
  void ShowQuality(int32_t score, bool withShotLine);
  void SetScoreMotion(float duration, const KeyCurve& curve);
};

}  // namespace brisvane
