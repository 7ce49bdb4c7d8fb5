#pragma once
// The lesson dialogs: welcome, wind and great job in the shooting lesson, and the rules of the
// tutorial match. Each stands over a full-screen blocker of its own and ignores the back key, so
// that neither a stray touch nor the back key closes a lesson without its step being done; only
// the dialog's own button (or, for the rules, a tap anywhere on it) goes on.

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/ui/panel_base.h"

namespace brisvane {

class BubbleMgr;
class Node;
class UILabel;
class UISprite;
class WindState;

class TutorialDialog : public PanelBase {
 public:
  static void Describe(Class<TutorialDialog>& c);
  // The cells pop in, the first at once.
  float FadeIn() override;
  void OnEscapeKeyPressed() override {}

  Ref<BubbleMgr> bubbleMgr;

 protected:
  // Closes this dialog when it is the top one.
  void CloseIfTop();
};

class UITutorial_Welcome : public TutorialDialog {
 public:
  static void Describe(Class<UITutorial_Welcome>& c);
  float FadeIn() override { return 0; }
  float FadeOut(bool) override;
  void OnClickStart();
};

class UITutorial_Wind : public TutorialDialog {
 public:
  static constexpr float kWindDelay = 0.3f;  // seconds after the button before the wind is set
  static void Describe(Class<UITutorial_Wind>& c);
  float FadeOut(bool) override;
  void OnClickContinue();

  Ref<WindState> windState;

 protected:
  void Init() override;
};

class UITutorial_GreatJob : public TutorialDialog {
 public:
  static void Describe(Class<UITutorial_GreatJob>& c);
  float FadeOut(bool) override;
  // Completes the lesson; the tutorial match follows.
  void OnClickContinue();
};

class UITutorial_ClassicModeRules : public TutorialDialog {
 public:
  static void Describe(Class<UITutorial_ClassicModeRules>& c);
  float FadeOut(bool) override;
  void UpdateLanguage() override;
  // Sets up the tutorial match and starts the search for it.
  void OnClickTapToContinue();

  Ref<UISprite> sprMoneyIcon, sprCrateIcon;
  Ref<UILabel> labMoneyNum, labCrateName;

 protected:
  void Init() override;

 private:
  void SetPrize();
};

}  // namespace brisvane
