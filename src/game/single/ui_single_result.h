#pragma once
// The panels that close a single-player stage: the win panel (stars, best stars kept, the next
// level opened, a once-only doubled reward) and the fail panel. Both sit on the stage display's
// result object and work through the display's own buttons, labels and stars.

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/ui/panel_base.h"
#include "game/ui/ui_dialog.h"

namespace brisvane {

class ButtonBase;
class Node;
class ParticleSystem;
class UILabel;
class UISingleGame;
class UUIReward;

// Stages finished since the rate prompt was last answered, under "RateUs"; -1 never asks again.
// Counts this stage and opens the prompt from the tenth on.
void CountFinishedStageForRating();

class UISingleResult : public PanelBase {
 public:
  float FadeIn() override { return 0.2f; }
  float FadeOut(bool) override {
    DestroySelf(0.2f);
    return 0.2f;
  }
  void OnTryAgainBtnClick();
  void OnHomeBtnClick();
  // To the main menu; the scene data may bind it.
  void OnLeaveBtnClick(ButtonBase*);
};

class UISingleWin : public UISingleResult {
 public:
  static void Describe(Class<UISingleWin>& c);

  // The whole win: both progress records first, then the display.
  void GetAllComponents();
  int32_t CalStarNum() const;
  void OnNextStageBtnClick();
  void OnBtn2xRewardClick();
  void OnBtnWatchVideoClick();
  void OnBtnCancelRewardClick();
  // A rewarded video was watched to its end.
  void OnVideo2xReward();
  // The stars are shown by StarSequence; these two are kept for the scene data.
  void GetStarList() {}
  void PlayStarTweenScale() {}

  Ref<UISingleGame> _UISingleGame;
  Ref<ParticleSystem> BackParticle;
  std::vector<Ref<ParticleSystem>> StarParticle;
  Ref<Node> BtnNext, BtnHome, BtnTryAgain;
  bool IsClaimedDouble = false;
  Ref<Node> Btn2xReward;
  Ref<UUIReward> _UuiReward;

 private:
  // Stars and the next level in the older screens' progress.
  void RecordProgress(int32_t stars);
  Routine StarSequence(float firstDelay);
  void ShowStar(size_t index);
};

class UISingleFail : public UISingleResult {
 public:
  static void Describe(Class<UISingleFail>& c);

  void GetAllComponents();
  // A failed stage offers no continuing here.
  void OnContinueBtnClick(ButtonBase*) {}
  void ContinueTry() {}

  float fadeTime = 0;
  Ref<UISingleGame> _UISingleGame;
  Ref<Node> BtnTryAgain, BtnHome;
  Ref<UILabel> TextFailHint;  // says which score the first star asks for
};

// The offer to double a won stage's reward by watching a video, a dialog of the stage's panel
// manager over the result; its cross, the back key or a tap beside the card puts it away.
class UIDoubleReward : public UIDialog {
 public:
  static void Describe(Class<UIDoubleReward>& c);

  // Asks the result of the stage to play the video.
  void OnBtnWatchVideoClick();
};

}  // namespace brisvane
