#pragma once
// The turn banner of a match in the Round mode: it slides in at the start of each turn with
// "Your Turn" or "Rival Turn" and the round count, stays a moment and slides out to the right.

#include <cstdint>
#include <string>

#include "engine/core/ref.h"
#include "engine/motion/key_curve.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

namespace wire {
class CCRoomStatus;
}  // namespace wire

class Node;
class TweenPosition;
class UILabel;
class UISprite;

class RoundTurn : public Component {
 public:
  static void Describe(Class<RoundTurn>& c);

  // The round shown: the lower round count capped at 5, then one more per pair of shoot-off shots.
  static int32_t RoundNumber(int32_t p1Rounds, int32_t p2Rounds, int32_t extraShots);
  // "n  (n/5)".
  static std::string RoundText(int32_t n);

  void Init();
  void SetInfo(const wire::CCRoomStatus& room);
  // Ignored while the banner shows.
  void ShowRoundTurn();
  void ShowUp();
  void HideUp();
  void HideRoundTurn();
  void PlaySound();
  bool IsShowing() const { return isShowing; }

  static constexpr float kSlideSeconds = 0.4f;
  static constexpr float kCaptionDelay = 0.36f;
  static constexpr float kCaptionSeconds = 0.3f;
  static constexpr float kShownSeconds = 1.5f;

  KeyCurve animationCurvePosition, animationCurveScale;
  Ref<Node> gRoundTurn, gRoundLight1, gRoundLight2, gTurn;
  Ref<UILabel> labRound;
  Ref<UISprite> sprYourTurn, sprRivalTurn;
  Ref<TweenPosition> tweenPosition;
  bool isShowing = false;

 private:
  bool yourTurn_ = true;
};

}  // namespace brisvane
