/*
 * Fills and times the two-player score pop-up. Init looks up the parts, then SetInfo or
 * SetExtraShootDis writes the result and moves the shooter's streak on, and only after that may
 * ShowRoundScore run, because it reads the streak to choose what opens beside the score. From
 * there timers carry control: ShowUp leads to HideRoundScore, then HideUp, which calls OnHideUp
 * and at last frees the pop-up for the next shot.
 */
#include "game/battle_view/scores/round_score_multi.h"

#include <string>

#include "engine/core/convert.h"
#include "engine/core/log.h"
#include "engine/motion/tweener.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/services/sound_mgr.h"
#include "game/ui/bubble_cell_base.h"
#include "game/ui/util/node_util.h"

namespace brisvane {
namespace {

using NodeUtil::Under;

// Skips a part that Init did not find, so callers can switch parts without a null test.
template <class T>
void Enable(const Ref<T>& component, bool enabled) {
  if (component) component->SetEnabled(enabled);
}

}  // namespace

void RoundScoreMulti::Describe(Class<RoundScoreMulti>& c) {
  c.Base<RoundScore>()
      .Field("durationStep1", &RoundScoreMulti::durationStep1)
      .Field("durationStep2", &RoundScoreMulti::durationStep2)
      .Field("animationCurveScaleStep1", &RoundScoreMulti::animationCurveScaleStep1)
      .Field("animationCurveScaleStep2", &RoundScoreMulti::animationCurveScaleStep2);
}

// Scales to thousandths, rounds to a whole number and scales back: 12.3456 becomes 12346 and then
// 12.346, while 0.0625 gives exactly 62.5, which goes to the even 62 and so 0.062.
float RoundScoreMulti::RoundDistance(float distance) {
  return static_cast<float>(RoundHalfEven(static_cast<double>(distance * 1000.0f)) / 1000.0);
}

void RoundScoreMulti::Init() {
  Node& self = GetNode();
  gScore = self.Find("Score");
  gScorePraise = self.Find("ScorePraise");
  gScoreShot = self.Find("ScoreShot");
  labScore = Under<UILabel>(self, "Score/LabScore");
  labScoreDis = Under<UILabel>(self, "Score/LabScoreDis");
  sprMiss = Under<UISprite>(self, "Score/Miss");
  labInfoPraise = Under<UILabel>(self, "ScorePraise/UI_PlayInfo/InfoPraiseBg/InfoPraise");
  labScoreShot = Under<UILabel>(self, "ScoreShot/ShotInfo");
  // The fly-to anchors hang under the grandparent, beside this pop-up's own parent. With fewer
  // than two ancestors both targets stay empty and SetInfo leaves the bubble's target as it was.
  if (Node* parent = self.Parent(); parent != nullptr && parent->Parent() != nullptr) {
    Node* grandparent = parent->Parent();
    leftFlytoPosition = grandparent->Find("Anchor_TopL/FlytoPosition");
    rightFlytoPosition = grandparent->Find("Anchor_TopR/FlytoPosition");
  }
  if (gScore) {
    scoreBubbleCellPosition = gScore->GetComponent<BubbleCellPosition>();
    scoreBubbleCellScale = gScore->GetComponent<BubbleCellScale>();
    scoreTweenScale = gScore->GetComponent<TweenScale>();
  }
  Enable(labInfoPraise, false);
  Enable(sprMiss, false);
  Enable(labScore, false);
  Enable(labScoreDis, false);
  BubbleTools::SetActive(gScorePraise.Get(), false, false);
}

// A score below 1 is a miss: the mark replaces the number, whose old text stays in the disabled
// label. PLAYER_POSITION and m_IsSelf must already describe the shooter, as they pick the fly-to
// side and the streak.
void RoundScoreMulti::SetInfo(int32_t score) {
  ROUND_SCORE_TYPE = RoundScoreType::Number;
  Enable(labScoreDis, false);
  if (labScore && score > 0) labScore->SetText(std::to_string(score));
  Enable(sprMiss, score < 1);
  Enable(labScore, score > 0);
  // Any other position yields an empty Ref. Since one branch is a temporary, the whole expression
  // is one, and the const reference keeps it alive to the end of the method.
  const Ref<Node>& flyTo = PLAYER_POSITION == State::PlayerPosition::Left    ? leftFlytoPosition
                           : PLAYER_POSITION == State::PlayerPosition::Right ? rightFlytoPosition
                                                                             : Ref<Node>();
  if (flyTo && scoreBubbleCellPosition) {
    // LocalPosition is relative to the anchor, so the anchor's x is added by hand: a point at (40,
    // -100) under an anchor at x -360 gives the target (-320, 540).
    const glm::vec3 local = flyTo->LocalPosition();
    const float parentX = flyTo->Parent() != nullptr ? flyTo->Parent()->LocalPosition().x : 0;
    // The anchors sit at the top of the 1280-unit-high layout, measured from its middle.
    scoreBubbleCellPosition->go = glm::vec3(local.x + parentX, local.y + 640, local.z);
  }
  ShowQuality(score, true);
}

// The Distanse type makes HideRoundScore close the score without the step 2 motion.
void RoundScoreMulti::SetExtraShootDis(float distance, int32_t score) {
  ROUND_SCORE_TYPE = RoundScoreType::Distanse;
  Enable(sprMiss, false);
  Enable(labScore, false);
  Enable(labInfoPraise, false);
  Enable(labScoreDis, true);
  const float shown = RoundDistance(distance);
  Log::Info("shoot-off distance {}", shown);
  if (labScoreDis) labScoreDis->SetText(Format("{0:0.000}", shown));
  ShowQuality(score, false);
}

void RoundScoreMulti::ShowQuality(int32_t score, bool withShotLine) {
  // A reference, so the assignment below updates the stored streak of whichever shooter m_IsSelf
  // selects.
  ShootQuality& quality = Quality();
  quality = NextQuality(quality, score, false);
  Sound_Target& sound = SoundMgr::Instance().Sound_Target();
  // Relies on the order of ShootQuality, with Perfect and Wonderful not below Great. A praise
  // brings its own sound and returns, so the score's sound and the shot line are left out.
  if (quality >= ShootQuality::Great) {
    if (labInfoPraise) {
      labInfoPraise->SetEnabled(true);
      labInfoPraise->SetKey(PraiseKey(quality));
    }
    if (quality == ShootQuality::Great) sound.PlayGreat();
    if (quality == ShootQuality::Perfect) sound.PlayPerfect();
    if (quality == ShootQuality::Wonderful) sound.PlayWonderful();
    return;
  }
  Enable(labInfoPraise, false);
  sound.PlayScore(score);
  if (std::string_view line = ShotKey(score); withShotLine && labScoreShot && !line.empty())
    labScoreShot->SetKey(line);
}

// Has to run before gScore is switched on or off, so that the motion started there finds the
// values of its own step.
void RoundScoreMulti::SetScoreMotion(float duration, const KeyCurve& curve) {
  if (scoreBubbleCellPosition) scoreBubbleCellPosition->duration = duration;
  if (scoreBubbleCellScale) scoreBubbleCellScale->duration = duration;
  if (scoreTweenScale) scoreTweenScale->animationCurve = curve;
}

// Calls are ignored while a pop-up is still running. With the default durations hiding starts
// after 1 s, HideUp follows 0.1 s later, and a praise holds isShowing for 0.6 s more, about 1.7 s
// in all.
void RoundScoreMulti::ShowRoundScore() {
  if (isShowing) return;
  isShowing = true;
  SetScoreMotion(durationStep1, animationCurveScaleStep1);
  BubbleTools::SetActive(gScore.Get(), true);
  // Clears the extra wait left by an earlier praise.
  praiseHideTime = 0;
  if (Quality() == ShootQuality::Good) {
    BubbleTools::SetActive(gScoreShot.Get(), true);
  } else if (Quality() >= ShootQuality::Great && gScorePraise) {
    BubbleTools::SetActive(gScorePraise.Get(), true, false);
    if (Ref<Node> info = gScorePraise->Find("UI_PlayInfo")) ShowPraise(info.Get());
    praiseHideTime = 0.6f;
  }
  After(1.0f, [this] { ShowUp(); });
}

void RoundScoreMulti::HideRoundScore() {
  // An enabled labScore tells a hit from a miss, so only a real number gets the step 2 motion.
  if (ROUND_SCORE_TYPE == RoundScoreType::Number && labScore && labScore->Enabled()) {
    SetScoreMotion(durationStep2, animationCurveScaleStep2);
    BubbleTools::SetActive(gScore.Get(), false);
  } else {
    BubbleTools::SetActive(gScore.Get(), false, false);
  }
  // Waits the same time on both branches, so the listener is called equally late for a hit, a miss
  // or a distance.
  After(durationStep2, [this] { HideUp(); });
  if (Quality() == ShootQuality::Good) BubbleTools::SetActive(gScoreShot.Get(), false);
}

// isShowing is still true while the listener runs, so a ShowRoundScore call made from inside it is
// ignored.
void RoundScoreMulti::HideUp() {
  if (OnHideUp) OnHideUp();
  After(praiseHideTime, [this] { isShowing = false; });
}

}  // namespace brisvane
