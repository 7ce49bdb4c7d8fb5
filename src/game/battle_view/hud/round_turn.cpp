/*
 * Shows the banner that announces the round and whose turn it is. Init finds the nodes and parks
 * the banner, and must come first, since ShowRoundTurn does nothing without it. SetInfo fills in
 * the text and the turn, which ShowUp reads later for the sound. ShowRoundTurn slides the banner
 * in, then timers lead to ShowUp, which shrinks the caption into place, and to HideUp, which
 * slides it out.
 */
#include "game/battle_view/hud/round_turn.h"

#include <algorithm>

#include "engine/core/convert.h"
#include "engine/motion/tweener.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/battle_view/scores/round_score.h"
#include "game/services/sound_mgr.h"
#include "game/ui/util/node_util.h"
#include "game/wire/match.wire.h"

namespace brisvane {
namespace {

constexpr int32_t kRounds = 5;
const glm::vec3 kParked{-720, 0, 0};
const glm::vec3 kEnterFrom{-760, 20, 0};
const glm::vec3 kCentre{0, 20, 0};
const glm::vec3 kLeaveTo{760, 20, 0};
constexpr float kCaptionStartScale = 2.4f;

using NodeUtil::Under;

// The caption's sprite with its text.
void Enable(const Ref<UISprite>& sprite, bool on) {
  if (sprite) sprite->GetNode().SetActive(on);
}

}  // namespace

void RoundTurn::Describe(Class<RoundTurn>& c) {
  c.Field("animationCurvePosition", &RoundTurn::animationCurvePosition)
      .Field("animationCurveScale", &RoundTurn::animationCurveScale)
      .Action("HideUp", &RoundTurn::HideUp);
}

// Rounds both sides have played, up to 5, plus one for each started pair of extra shots: 3 and 2
// give 2, while 5 and 5 give 6 with one or two extra shots and 7 with three.
int32_t RoundTurn::RoundNumber(int32_t p1Rounds, int32_t p2Rounds, int32_t extraShots) {
  return std::min({p1Rounds, p2Rounds, kRounds}) + (extraShots + 1) / 2;
}

std::string RoundTurn::RoundText(int32_t n) { return Format("{0}  ({0}/5)", n); }

void RoundTurn::Init() {
  Node& self = GetNode();
  gRoundTurn = &self;
  gRoundLight1 = self.Find("BGLight 1");
  gRoundLight2 = self.Find("BGLight 2");
  gTurn = self.Find("Turn");
  labRound = Under<UILabel>(self, "Round/RoundLabel");
  sprYourTurn = Under<UISprite>(self, "Turn/Your Turn");
  sprRivalTurn = Under<UISprite>(self, "Turn/Rival Turn");
  self.SetLocalPosition(kParked);
}

void RoundTurn::SetInfo(const wire::CCRoomStatus& room) {
  yourTurn_ = room.Turn() == 0;
  Enable(sprYourTurn, yourTurn_);
  Enable(sprRivalTurn, !yourTurn_);
  const int32_t n =
      RoundNumber(room.P1Data().RoundCnt(), room.P2Data().RoundCnt(), room.ExtraGameCnt());
  if (labRound) labRound->SetText(RoundText(n));
}

void RoundTurn::ShowRoundTurn() {
  // A second call while the banner is up is ignored, so its timers are not started twice;
  // HideRoundTurn clears the flag as the slide out begins.
  if (isShowing || !gRoundTurn) return;
  isShowing = true;
  // The tween is added once and reused, so only the end points are set again for each slide.
  if (!tweenPosition) {
    tweenPosition = gRoundTurn->AddComponent<TweenPosition>();
    tweenPosition->animationCurve = animationCurvePosition;
    tweenPosition->duration = kSlideSeconds;
  }
  tweenPosition->from = kEnterFrom;
  tweenPosition->to = kCentre;
  tweenPosition->ResetToBeginning();
  tweenPosition->PlayForward();
  // Keeps the caption invisible during the slide, until ShowUp gives it its large starting scale.
  if (gTurn) gTurn->SetLocalScale(glm::vec3(0));
  RoundScore::PlayTween(gRoundLight1.Get());
  RoundScore::PlayTween(gRoundLight2.Get());
  After(kCaptionDelay, [this] { ShowUp(); });
}

void RoundTurn::ShowUp() {
  if (gTurn) {
    gTurn->SetLocalScale(glm::vec3(kCaptionStartScale));
    TweenScale* grow = TweenScale::Begin(*gTurn, kCaptionSeconds, glm::vec3(1));
    grow->animationCurve = animationCurveScale;
  }
  if (yourTurn_) PlaySound();
  After(kShownSeconds, [this] { HideUp(); });
}

void RoundTurn::HideUp() { HideRoundTurn(); }

void RoundTurn::HideRoundTurn() {
  isShowing = false;
  // No tween exists until the banner has been shown once, so there is nothing to slide out.
  if (!tweenPosition) return;
  // Played in reverse from the centre, so the banner leaves to the right.
  tweenPosition->from = kLeaveTo;
  tweenPosition->to = kCentre;
  tweenPosition->ResetToBeginning();
  tweenPosition->PlayReverse();
}

void RoundTurn::PlaySound() { SoundMgr::Instance().Sound_UIPlay().PlayYourTurn(); }

}  // namespace brisvane
