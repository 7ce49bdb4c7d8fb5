#pragma once
// The free gift of the older front end, a dialog of the menu's panel manager on the kit's frame:
// once per interval a rewarded video gives a random amount of coins and gems. Until the interval
// has passed the dialog counts down. The top bar's plus badge and hint (UUICashAndGems) draw the
// eye to it.

#include <cstdint>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/ui/ui_dialog.h"

namespace brisvane {

class Node;
class ParticleSystem;
class UILabel;
class UISprite;

class UUIMoreCoinsAndCash : public UIDialog {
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
  // Opens the gift through the scene's panel manager.
  static void PopupThis();
  void PopDownThis() { Close(); }
  void OnWatchVideoClick();
  void OnLaterClick() { PopDownThis(); }
  void OnCloseBtnClick() { PopDownThis(); }
  // The video was watched: the gift is drawn and shown, and the interval starts again.
  void OnVideoCashCoinReward();
  void PopupRewardPanel();
  void OnClaimClick();

  static inline Ref<UUIMoreCoinsAndCash> Instance;
  Ref<Node> BtnContainer, TextContainer, BtnClose, RewardPanel;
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

  float FadeIn() override;
  float FadeOut(bool dontDestroy) override;

 protected:
  void PanelAwake() override { Instance = this; }
  void OnFrame() override;

 private:
  float SecondsLeft() const;
  Routine PopDownAfterClaim();
};

}  // namespace brisvane
