#pragma once
// The shooting lesson's heads-up panel: the battle reports every aim, shot and landed bullet to it
// as to any play panel. It shows a hint at the top for the sub-step, the press-and-hold hand, the
// cancel control while aiming, the score pop-up, and in the wind part the score bar and the wind.
// A first shot that scores opens the wind panel; wind shots worth 10 points end the lesson.

#include <array>

#include "engine/core/enum_names.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/battle_view/hud/ui_play.h"

namespace brisvane {

class Node;
class RoundScore;
class ScoreSlider;
class ShootComplete;
class ShootPressHold;
class ShootRetry;
class UILabel;
class WindState;

class UITutorial_Play : public UIPlay {
 public:
  BRISVANE_MEMBER_ENUM(TopInfoStatus, None = 0, LearnHowToShoot = 1, Release = 2, MoveToAim = 3,
                       HitTheTargetTwice = 4, HitTheTargetPoints = 5)
  static void Describe(Class<UITutorial_Play>& c);
  // The open play panel of the lesson, or null.
  static UITutorial_Play* Find();

  float FadeIn() override { return 0; }
  // The panel stays as it is: the battle's scene change takes it away.
  float FadeOut(bool) override { return 0; }
  void UpdateLanguage() override;

  void SetWindState(float wind, glm::vec2 windDir, WindState::RefreshTweenMode mode) override;
  void OnShot() override;
  void OnStartAimShoot() override;
  void OnCancelShoot() override;
  void OnShootScore(bool isMiss) override;
  using UIPlay::OnShootScore;
  void UpdateAimTargetStatus(bool isAimTarget) override;
  void UpdateTouchPos(glm::vec2 touchPos) override;

  void SetActiveCtrlCancel(bool active);
  void StartToShoot(float delay);
  void StartToSetWindDataTutorial(float delay);
  void Init_To_Shoot();
  void SetTopInfo(TopInfoStatus status, bool isForce);
  void Shoot_To_Wind();
  void SetWindDataTutorial();
  void Wind_To_Complete();
  void Complete_To_NoNe() {}
  void OnHideUpScore();
  void OnHideUpRetry();
  TopInfoStatus CurrentTopInfo() const { return currentTopInfoStatus; }

  Ref<UILabel> labLearnHowToShoot, labRelease, labMoveToAim, labHitTheTargetTwice,
      labHitTheTargetPoints;
  Ref<Node> tTopInfo;
  Ref<ShootPressHold> shootPressHold;
  Ref<ShootRetry> shootRetry;
  Ref<ShootComplete> shootComplete;
  Ref<RoundScore> roundScore;
  Ref<ScoreSlider> scoreSlider;
  Ref<WindState> windState;
  Ref<Node> gCtrlFunctionCancel;
  int buttetShootSignTimes = 0;  // wind shots taken
  int totalScore = 0;            // points of the wind shots

 protected:
  void PanelAwake() override;
  void Init() override;
  void UpdateAfterStart() override;

 private:
  static int ShotScore();
  static void ProhibitOperate(bool prohibit);
  void ShowCancel(bool active);

  TopInfoStatus currentTopInfoStatus = TopInfoStatus::None;
};

}  // namespace brisvane
