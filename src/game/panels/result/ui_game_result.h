#pragma once
// The result screen of a match. It shows both players with their totals, shoot-off distances and
// cups counting to their new values, the coins and crate that a win brings (or that the crate
// slots are full), a hint when the match ended by a quit, a crash or a late arrival, how many wins
// the next crate needs, and three ways on: leave, rematch and a new match. It runs the rematch
// offer's countdown and the wait for the opponent's answer; the rematch prompt and its refusal
// notice move the same rematch state, and every data refresh shows the buttons that fit it.

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/routine.h"
#include "game/frame/base/state.h"
#include "game/ui/panel_base.h"

namespace brisvane {

class Material;
class ResultSide;
class UILabel;
class UISprite;
namespace wire {
class CCBaseData;
}

class UIGameResult : public PanelBase {
 public:
  static void Describe(Class<UIGameResult>& c);

  float FadeIn() override { return 0; }
  float FadeOut(bool dontDestroy) override;
  void UpdateVal() override { SetRematchStatus(); }
  void UpdateTutorial() override;

  void OnLeaveBtnClick();
  void OnRematchBtnClick();
  void OnNewMatchBtnClick();
  // The buttons for the coins and the player's rematch state.
  void SetRematchStatus();

  // Read by tests and the gallery: what the result came to.
  int64_t AwardCoinNum() const { return awardCoinNum; }
  State::EuGameEndReason EndReason() const { return euGameEndReason; }
  bool GoldEnough() const { return IsGoldEnough; }
  bool PlayerWin() const { return IsPlayerWin; }
  bool ShowCrate() const { return IsShowCrate; }

  Ref<Node> PlayerLeft, PlayerRight, Award, BtnCell1, BtnCell2, NextBox, TutorialMask;
  Ref<UISprite> Title, GradientLeft, GradientRight;
  Ref<ResultSide> LeftSide, RightSide;  // on PlayerLeft and PlayerRight
  // The sides' gradients, and the cup change: red for a gain, green for a loss.
  Color colGradient_Self, colGradient_Oppo, greenColor, redColor;
  // Where no award shows, the players move by this into the middle of the room it leaves.
  glm::vec3 lossOffset{0};

 protected:
  void OnCreated() override;
  void Init() override;
  void UpdateAfterStart() override { SetResultInfo(); }
  void PanelUpdate() override;

 private:
  struct Side {
    const wire::CCBaseData* player = nullptr;
    bool isSelf = false;
    bool won = false;
    int32_t total = 0;
    float shootOffDis = -1;
    int32_t cups = 0;
    int32_t cupGain = 0;
    float scrollDelay = 0;
    float scrollTime = 0;
  };
  struct NameLook {
    std::shared_ptr<Material> material;
    Color color;
  };

  void SetResultInfo();
  void FillSide(ResultSide& block, const Side& side, const NameLook& look);
  void ShowAward(int32_t crateId, int32_t nextBoxWins, int32_t boxQuality, float at);
  void ShowEndReasonHint(ResultSide& selfBlock, ResultSide& oppoBlock);
  void StartRematchTiming();
  void SetGoldNotEnough();
  // Whole seconds left of a countdown to `endTime`, written into `label` when they change; false
  // once the time is up.
  bool CountDown(int64_t endTime, UILabel* label);
  Routine CountCups(Ref<ResultSide> block, Side side);
  Routine ButtonsAppear(float delay);
  Routine CountCoins(float delay);

  int64_t awardCoinNum = 0;
  State::EuGameEndReason euGameEndReason = State::EuGameEndReason::eu_none;
  bool IsGoldEnough = false;
  bool IsPlayerWin = false;
  bool IsShowCrate = false;
  bool isStartRematchTiming = false;
  bool isStartWaitRematchTiming = false;
  int64_t lastShowTime = -1;
  float delayTime = 0.8f;  // seconds before the first count
  NameLook leftLook, rightLook;
  // What moves by `lossOffset` when no award shows: the players and the glows behind them.
  std::vector<Ref<Node>> movedOnLoss;
  std::array<glm::vec3, 2> movedAt{};  // their places with an award shown
  Ref<UILabel> labRematchRemainTime, labWaitRemainTime;
  Ref<Node> goldNotEnough, btnRematch, btnNewMatch, waitRematch, btnLeave;
  Ref<Node> awardGold, rewardGold, rewardCaption, crateIcon, boxFull, nextBoxInfo;
  Ref<UILabel> rewardGoldNum, awardGoldNum;
  Ref<UISprite> crateSprite, nextBoxIcon;
};

}  // namespace brisvane
