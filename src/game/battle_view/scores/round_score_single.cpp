/*
 * Shows one single-player shot and then hands control on. SetInfo writes the texts, pops the parts
 * in and starts a routine that waits, pops the same parts out, waits again and ends in Gone. The
 * streak chooses the part beside the score, through Companion, both on the way in and on the way
 * out.
 */
#include "game/battle_view/scores/round_score_single.h"

#include <string>

#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "game/frame/base/language_var.h"
#include "game/front/front_motion.h"
#include "game/services/sound_mgr.h"
#include "game/single/ui_single_game.h"

namespace brisvane {
namespace {

// The score swells wider than tall as it pops in.
constexpr glm::vec3 kScoreSwell(1.3f, 1.2f, 1.0f);

// Gives null for a list with too few elements, so a part left unassigned in the scene does not
// cause a read past the end.
Node* Element(const std::vector<Ref<Node>>& parts, size_t index) {
  return index < parts.size() ? parts[index].Get() : nullptr;
}

void WriteText(const std::vector<Ref<Node>>& parts, std::string_view text) {
  if (Node* holder = Element(parts, 1)) {
    if (auto label = holder->GetComponent<UILabel>()) label->SetText(text);
  }
}

void WriteKey(const std::vector<Ref<Node>>& parts, std::string_view key) {
  if (Node* holder = Element(parts, 1)) {
    if (auto label = holder->GetComponent<UILabel>()) label->SetKey(key);
  }
}

}  // namespace

void RoundScoreSingle::Describe(Class<RoundScoreSingle>& c) {
  c.Base<RoundScore>()
      .Field("_UISingleGame", &RoundScoreSingle::_UISingleGame)
      .Field("ShowupObjScorePraise", &RoundScoreSingle::ShowupObjScorePraise)
      .Field("ShowupObjScore", &RoundScoreSingle::ShowupObjScore)
      .Field("ShowupObjShot", &RoundScoreSingle::ShowupObjShot)
      .Field("ShowupObjMissed", &RoundScoreSingle::ShowupObjMissed)
      .Field("Speed", &RoundScoreSingle::Speed)
      .Field("EaseInType", &RoundScoreSingle::EaseInType)
      .Field("EaseOutType", &RoundScoreSingle::EaseOutType);
}

// A score below 1 shows just the missed mark and runs the shorter MissSequence; other scores go
// through the streak.
void RoundScoreSingle::SetInfo(int32_t score) {
  if ((score >= 1 && score <= 10) || score == 12) WriteText(ShowupObjScore, std::to_string(score));
  if (score < 1) {
    PopIn(ShowupObjMissed.Get(), Speed, EaseInType);
    StartRoutine(MissSequence());
    return;
  }
  Self_Shoot_Quality = NextQuality(Self_Shoot_Quality, score, true);
  // The routine gets this copy, since the member may have moved on with another shot by the time
  // the parts pop out.
  const ShootQuality quality = Self_Shoot_Quality;
  // Praise wins over the shot line: a 10 that brings the streak to Great shows the praise, not the
  // bull's-eye text.
  if (quality >= ShootQuality::Great) {
    WriteKey(ShowupObjScorePraise, PraiseKey(quality));
  } else if (std::string_view line = ShotKey(score); !line.empty()) {
    WriteKey(ShowupObjShot, line);
  }
  SoundMgr::Instance().Sound_Target().PlayScore(score);
  PopIn(Element(ShowupObjScore, 0), Speed, EaseInType, glm::vec3(0), kScoreSwell);
  PopIn(Companion(quality), Speed, EaseInType);
  StartRoutine(HideSequence(quality));
}

// A 9, for example, gives an empty key, and SetInfo then leaves the text of the shot line
// untouched.
std::string_view RoundScoreSingle::ShotKey(int32_t score) {
  if (score == 12) return LanguageVar::Info_PlayGame_ShotHead;
  if (score == 10) return LanguageVar::Info_PlayGame_ShotBullseye;
  return {};
}

void RoundScoreSingle::HideUp() {
  if (OnHideUp) OnHideUp();
}

Routine RoundScoreSingle::HideSequence(ShootQuality quality) {
  co_await Seconds{1.0f};
  PopOut(this, Element(ShowupObjScore, 0), Speed, EaseOutType);
  PopOut(this, Companion(quality), Speed, EaseOutType);
  co_await Seconds{1.0f};
  Gone();
}

// Keeps the timing of HideSequence, so a miss takes as long as a hit.
Routine RoundScoreSingle::MissSequence() {
  co_await Seconds{1.0f};
  PopOut(this, ShowupObjMissed.Get(), Speed, EaseOutType);
  co_await Seconds{1.0f};
  Gone();
}

// One path or the other: with a stage display, OnHideUp is not called from here.
void RoundScoreSingle::Gone() {
  // Without a stage display (the shooting lesson) whoever listens to the end goes on.
  if (_UISingleGame)
    _UISingleGame->UpdateRound();
  else
    HideUp();
}

// SetInfo and HideSequence both ask here, so the part that popped in is also the one that pops
// out.
Node* RoundScoreSingle::Companion(ShootQuality quality) const {
  if (quality == ShootQuality::Good) return Element(ShowupObjShot, 0);
  if (quality >= ShootQuality::Great) return Element(ShowupObjScorePraise, 0);
  return nullptr;
}

}  // namespace brisvane
