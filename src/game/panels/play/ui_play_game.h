#pragma once
// The heads-up panel of a one-against-one match, in the Round and the Timing mode: both players'
// names, pictures and totals, the round counter, the turn timer and its warning, the wind, the
// target distance, each shot's score, the turn and shoot-off banners, and the controls (arsenal
// or bullet, quick chat, pause, cancel-shot). At the end of the match it opens the result.

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/routine.h"
#include "game/battle_view/hud/ui_play.h"
#include "game/frame/base/state.h"

namespace brisvane {

namespace wire {
class CCRoomStatus;
}  // namespace wire

class AvatarNodeSc;
class Material;
class MatchFinish;
class Node;
class PlayScreenResponse;
class QuickChat;
class RangeExceedHint;
class RoundScoreMulti;
class RoundTurn;
class ShootOff;
class SocialContactReceive;
class SocialContactSend;
class TimeSliderRound;
class TimeSliderTrial;
class TimeWarning;
class UILabel;
class UISprite;

class UIPlayGame : public UIPlay {
 public:
  static void Describe(Class<UIPlayGame>& c);
  UIPlayGame();
  ~UIPlayGame() override;

  static constexpr float TimingWarningTotalTime = 20;   // seconds
  static constexpr float DelayTime_OnRoundTurn = 2.4f;  // seconds of unscaled time
  static constexpr float kRoundWindDelay = 2.2f, kTimingWindDelay = 0.4f;  // seconds
  static const Color colGradient_Self, colGradient_Oppo;

  // The round counter: "n/5" with n as the turn banner counts it.
  static std::string RoundCounterText(int32_t p1Rounds, int32_t p2Rounds, int32_t extraShots);

  // The battle's heads-up operations.
  void SetWindState(float wind, glm::vec2 windDir, WindState::RefreshTweenMode mode) override;
  void OnRoundTurn() override;
  void OnEnterShoot() override;
  void OnRecallShoot() override;
  void OnFinishShoot() override;
  void OnStartAimShoot() override;
  void OnShot() override;
  void OnCancelShoot() override;
  using UIPlay::OnShootScore;
  void OnShootScore(int score, float shootOffDis, int totalBefore, int roundNum, bool isSelf,
                    std::function<void()> onComplete) override;
  void OnGameFinish() override;
  void UpdateSlider(float remaining, float total) override;
  void OnClickScreenResponse(State::ScreenResponseType type, glm::vec3 pressPos) override;
  void StartRoundTimer() override;
  void StopRoundTimer() override;
  void OnRefreshScore(int self, int opponent) override;
  void OnRefreshP1Score(int self) override;
  void OnRefreshP2Score(int opponent) override;
  void UpdateTouchPos(glm::vec2 touchPos) override;
  void OnEscapeKeyPressed() override;
  float FadeIn() override { return 0; }
  float FadeOut(bool /*dontDestroy*/) override { return 0; }
  void UpdateVal() override;

  // Controls.
  void OnClickArsenal();
  void OnClickBullet();
  void OnClickSocial();
  void OnClickPause();
  // The pause panel's confirmed leave: the leave request and the client-side end of the match.
  void OnLeaveGame();
  // Quick chat: sends a message and shows it on the local player's bubble.
  void OnSendPlayerChat(State::ChatMsgType type, int id);
  void OnReceiveChatData(SocialContactReceive* bubble, State::ChatMsgType type, int id);

  void SetActiveCtrl(bool active);
  void SetActiveCtrlCancel(bool active);
  void UpdateScore();
  void OnRoundScoreHideUp();
  void OnMatchFinishHideUp();
  void CreateGameResult();
  void OnTargetDisChange(float distance);
  void SetRangeExceedHint();
  void SetArsenalAddBullet();
  void OnAutoEquipBullet();
  void OnChangeEquippedId();

  State::GameMode GameModeUI = State::GameMode::Single;
  int32_t intTotalScorePlayer = 0, intTotalScoreOppo = 0;
  int32_t intLastTotalScorePlayer = 0, intLastTotalScoreOppo = 0;
  int32_t lastTimeRemain = -1;
  float fTargetDis = 0;
  bool IsRoundTimeStatus = false;
  bool isClickArsenal = false;  // never cleared
  std::function<void()> onRoundScoreHideUp;
  // The first name label's look, remembered on first use.
  std::shared_ptr<Material> oriLabPlayerNameMat;
  Color oriLabPlayerNameColor = Color::White();

  Ref<Node> gCtrlFunction, gCtrlFunctionCancel, gSocialContactSend, gCtrlFunctionPause;
  Ref<Node> btnBullet, btnArsenal, btnSocial, btnPause;
  Ref<RoundTurn> roundTurn;
  Ref<ShootOff> shootOff;
  Ref<SocialContactSend> socialContactSend;
  Ref<TimeSliderRound> timeSliderRound;
  Ref<TimeSliderTrial> timeSliderTrial;
  Ref<UILabel> labTimeRound, labTimeTrial;
  Ref<TimeWarning> timeWarning;
  Ref<WindState> windState;
  Ref<UILabel> labRound, labTargetDis;
  Ref<RoundScoreMulti> roundScore;
  Ref<RangeExceedHint> rangeExceedHint;
  Ref<PlayScreenResponse> playScreenResponse;
  Ref<MatchFinish> matchFinish;
  // By side of the screen, then mapped to the local player and the opponent.
  Ref<UILabel> labTotalScorePlayer, labTotalScoreOppo;
  Ref<Node> gTotalScorePlayer, gTotalScoreOppo;  // the totals' frames
  Ref<SocialContactReceive> socialReceivePlayer, socialReceiveOppo;
  // Each side's parts, the left one first.
  std::vector<Ref<UILabel>> sideTotals, sideNames;
  std::vector<Ref<Node>> sideTotalFrames;
  std::vector<Ref<SocialContactReceive>> sideBubbles;
  std::vector<Ref<UISprite>> sideGradients;
  std::vector<Ref<AvatarNodeSc>> sideAvatars;

 protected:
  void Init() override;
  void UpdateAfterStart() override;
  void OnDestroyed() override;
  // The opponent's waiting chat messages, once a frame after the updates.
  void PanelUpdate() override;

 private:
  void InitGameMode();
  void InitPlayerInfo();
  void InitPlayGameInfo();
  void InitBulletInfo();
  void InitChat();
  void InitChatBubbles();
  void CloseChatBoard();
  // Both totals of the room, the Round mode counting its five rounds only.
  void TotalsOf(const wire::CCRoomStatus& room, int32_t& self, int32_t& opponent) const;
  // Timing, or the local player's Round turn.
  bool CancelAllowed() const;
  // The equipped gun's effective range at the owned gun's level, metres.
  static float EquippedGunRange();
  void ShowRoundTurn();
  // Whose turn it is, on the timers' twinkle and the totals: the shooter's total stands out. The
  // shoot-off shows no turn banner but marks its turns all the same.
  void MarkTurn(bool selfTurn);
  Routine DelaySetWindState(float value, glm::vec2 direction, float delay);
  Routine DoOnRoundTurn();

  std::unique_ptr<QuickChat> quickChat_;
  bool nameLookKept_ = false;
};

}  // namespace brisvane
