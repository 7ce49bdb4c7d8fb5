#pragma once
// The free gift of the older front end: once per interval a rewarded video gives a random
// amount of coins and gems. Until the interval has passed the popup counts down; the plus badge
// on the top bar and a hint bubble draw the eye to it.

#include <cstdint>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace brisvane {

class Node;
class ParticleSystem;
class UILabel;
class UISprite;

class UUIMoreCoinsAndCash : public Component {
 public:
  static void Describe(Class<UUIMoreCoinsAndCash>& c);

  static constexpr std::string_view kLastRewardKey = "LastReward";

  // Milliseconds since the last gift, in unsigned ticks arithmetic: a clock set back before the
  // last gift gives a very large value.
  static uint64_t ElapsedMs(uint64_t nowTicks, uint64_t lastReward);
  // Strictly more than the interval has passed.
  static bool IsReady(uint64_t elapsedMs, float intervalMs);
  // "mm : ss" of the seconds left within the current hour.
  static std::string CountdownText(float secondsLeft);

  void InitStart();
  bool IsRewardReady() const;
  void SetContainer(bool btnbool, bool textbool);
  void SetTimeText();
  void PopupThis();
  void PopDownThis();
  void OnWatchVideoClick();
  void OnLaterClick() { PopDownThis(); }
  void OnCloseBtnClick() { PopDownThis(); }
  // The video was watched: the gift is drawn and shown, and the interval starts again.
  void OnVideoCashCoinReward();
  void PopupRewardPanel();
  void OnClaimClick();

  static inline Ref<UUIMoreCoinsAndCash> Instance;
  Ref<Node> ParentPanel, Subpanel, PlusIcon, MsgClickToMore, BtnContainer, TextContainer, BtnClose,
      RewardPanel;
  Ref<UILabel> GotCashText, GotCoinText, TextTimer;
  Ref<ParticleSystem> CashParticle, CoinParticle;
  Ref<UISprite> TimerFill;
  float TimeInterval = 1800000;  // milliseconds
  uint64_t LastReward = 0;       // local-clock ticks
  bool RewardAvailable = false;
  bool isCurrentActive = false;
  bool isClaimed = false;
  int32_t RandomCash = 0;
  int32_t RandomCoin = 0;

 protected:
  void OnStarted() override;
  void OnFrame() override;

 private:
  float SecondsLeft() const;
  Routine AnimatePopupIcon();
  Routine AnimateMsgClickPopup();
  Routine PopDownAfterClaim();
};

}  // namespace brisvane
