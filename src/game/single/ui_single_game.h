#pragma once
// The heads-up display of a single-player stage and the owner of its round flow: it scores each
// landed shot, moves to the next round or ends the stage, and opens the win or the fail panel.
// A stage has at most five scored shots and ends exactly once, however quickly shots land.

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "game/battle_view/hud/ui_play.h"

namespace brisvane {

class BulletBase;
class Node;
class RoundScoreSingle;
class ScoreSlider;
class UILabel;
class UISingleWin;
class UISingleFail;
class UIPauseSingle;
class UUIReward;
class UUISetting;
class UUITimerCounter;

class UISingleGame : public UIPlay {
 public:
  static constexpr int32_t kRounds = 5;

  static void Describe(Class<UISingleGame>& c);
  static UISingleGame* Instance() { return instance_; }

  // Replaces a stage id that the stage table lacks by 1, and records the stage as the older
  // screens' level being played. The stage's battle must be built after this.
  static int32_t ResolveStageId();

  void Init() override;
  void InitAllComponents();
  // The shot has landed: scored by the main controller's ring number.
  void OnShootScore(bool isMiss) override;
  using UIPlay::OnShootScore;
  // The shot has landed with this ring number (below 0: nothing struck).
  void OnShootScore(int32_t ringNumber);
  // The score pop-up has finished showing a shot.
  void UpdateRound();
  void UpdateMaxRound(int32_t extraCnt);
  // The stage's wind, drawn by the battle; `mode` is the wind widget's refresh mode.
  void SetWindState(float wind, glm::vec2 windDir, WindState::RefreshTweenMode mode) override;
  void InitSingleGameInfo();
  void OnPauseBtnClick();
  void OnEscapeKeyPressed() override { OnPauseBtnClick(); }
  void OnStartAimShoot() override;
  void OnEnterShoot() override;
  void OnRecallShoot() override;
  void OnShot() override;
  void OnCancelShoot() override;
  // The cancel button: leaves the aim without a shot.
  void OnBtnCancleHover() { OnClickCancel(nullptr); }
  // The stage display keeps both buttons for the scene data; neither does anything here.
  void OnArsenalBtnClick() {}
  void OnBulletBtnClick() {}
  void SetActiveCtrl(bool isActive);
  // The bullet watch: while the equipped bullet is a free one and a paid one ran out, the bullet
  // button stands in for the arsenal's.
  void InitBulletInfo();
  void SetArsenalAddBullet();
  void OnChangeEquippedId();
  void OnAutoEquipBullet();
  void SetActiveCtrlCancel(bool isActive);

  bool Ended() const { return ended_; }
  int32_t ScoredShots() const { return shots_; }
  int32_t Bronze() const { return m_Bronze; }
  int32_t Silver() const { return m_Silver; }
  int32_t Golden() const { return m_Golden; }

  int32_t curRound = 1;
  int32_t maxRound = kRounds;
  Ref<Node> PanelHeader, PanelShootInfo, PanelWindState, PanelWinOrLoose, panelFinalResultScore;
  Ref<Node> BtnPause, BtnArsenal, BtnBullet, BtnCancle, BtnNextStage, BtnTryAgain, BtnHome;
  Ref<UILabel> TextRoundNo, TextWinLooseScore;
  Ref<UILabel> TextRange, TextOffset;      // captions of the scene data
  Ref<RoundScoreSingle> roundScoreSingle;  // its end calls UpdateRound
  Ref<ScoreSlider> scoreSlider;
  Ref<WindState> windState;
  Ref<BulletBase> _BulletBase;  // the scene's bullet, found at set-up
  Ref<Node> PanelScoreContainer, ObjCongrats, ObjOpps;
  std::vector<Ref<Node>> StarWinLoose;  // the three result stars
  Ref<UUITimerCounter> _UUITimerCounter;
  Ref<UUIReward> _UUIReward;

 protected:
  void PanelAwake() override;
  void UpdateAfterStart() override;
  void UpdateVal() override;
  void PanelUpdate() override;
  void OnDestroyed() override;

 private:
  static UISingleGame* instance_;
  void EndStage();
  void WriteRoundLabel();
  // The aim hint shows until the first aim, and only while no dialog is open.
  void UpdateAimHint();

  int32_t m_Bronze = 0, m_Silver = 0, m_Golden = 0;
  int32_t shots_ = 0;       // landed shots scored, at most maxRound
  bool shotsDone_ = false;  // the last shot of the stage has landed
  bool ended_ = false;
  bool aimHintGone_ = false;  // the first aim has taken it away
};

}  // namespace brisvane
