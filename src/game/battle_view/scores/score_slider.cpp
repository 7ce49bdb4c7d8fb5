/*
 * Animates the stage score bar. Init sets the range and the markers, AddScore records where a
 * sweep starts and ends, and OnFrame moves the bar along it as ctl runs from 0 to 1. The stars
 * follow the value the bar shows, not totalScore, so each lights when the sweep reaches it.
 */
#include "game/battle_view/scores/score_slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/motion/particle_system.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas/canvas_controls.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_widget.h"
#include "game/services/sound_mgr.h"

namespace brisvane {
namespace {

Node* Element(const std::vector<Ref<Node>>& parts, size_t index) {
  return index < parts.size() ? parts[index].Get() : nullptr;
}

// Reads elements 0 and 2 of a star's list, and a missing one is skipped.
void PlaceMarker(const std::vector<Ref<Node>>& star, float x, int32_t threshold) {
  if (Node* marker = Element(star, 0)) marker->SetLocalPosition(glm::vec3(x, 0, 0));
  if (Node* holder = Element(star, 2)) {
    if (auto label = holder->GetComponent<UILabel>()) label->SetText(std::to_string(threshold));
  }
}

}  // namespace

void ScoreSlider::Describe(Class<ScoreSlider>& c) {
  c.Field("SliderScoreProgress", &ScoreSlider::SliderScoreProgress)
      .Field("TextScoreNo", &ScoreSlider::TextScoreNo)
      .Field("ObjGold", &ScoreSlider::ObjGold)
      .Field("ObjSilver", &ScoreSlider::ObjSilver)
      .Field("ObjBronze", &ScoreSlider::ObjBronze)
      .Field("speed", &ScoreSlider::speed);
}

void ScoreSlider::Init(int32_t gold, int32_t silver, int32_t bronze, int32_t score) {
  if (SliderScoreProgress) {
    SliderScoreProgress->minValue = 0;
    SliderScoreProgress->maxValue = static_cast<float>(gold);
    SliderScoreProgress->SetValueInRange(0);
  }
  goldScore = gold;
  silverScore = silver;
  bronzeScore = bronze;
  totalScore = score;
  auto widget = GetComponent<UIWidget>();
  const float width = widget ? static_cast<float>(widget->Width()) : 0.0f;
  // With width 400 and gold 200 a point is 2 units wide, so bronze 80 sits at 160, silver 140 at
  // 280 and gold at the full 400. A gold score of 0 or less would break the division, so the lower
  // markers then stay at 0.
  const float perPoint = gold > 0 ? width / static_cast<float>(gold) : 0.0f;
  bronzePos = perPoint * static_cast<float>(bronze);
  silverPos = perPoint * static_cast<float>(silver);
  PlaceMarker(ObjBronze, bronzePos, bronze);
  PlaceMarker(ObjSilver, silverPos, silver);
  PlaceMarker(ObjGold, width, gold);
}

// Starts from the value now shown rather than the old total, so a shot landing in mid-sweep causes
// no jump: at 6 on the way to 10, a further 8 sweeps from 6 to 18. Negative scores add nothing.
void ScoreSlider::AddScore(int32_t score) {
  totalScore += std::max(0, score);
  oldSilderValue = Value();
  newSliderValue = static_cast<float>(totalScore);
  ctl = 0;
  isScoreChange = true;
}

void ScoreSlider::ResetScore() {
  oldSilderValue = 0;
  totalScore = 0;
  isScoreChange = false;
  if (SliderScoreProgress) SliderScoreProgress->SetValueInRange(0);
  for (auto* star : {&ObjBronze, &ObjSilver, &ObjGold}) {
    if (Node* lit = Element(*star, 1)) {
      if (auto image = lit->GetComponent<UIWidget>()) image->SetColor(Color::White());
    }
  }
  ShowScore(totalScore);
}

void ScoreSlider::OnFrame() {
  if (!isScoreChange) return;
  ctl += Time::DeltaTime() * speed;
  // Pinning ctl to 1 ends the sweep on its target; the rest of this frame still runs, so the last
  // step is drawn and checked for stars.
  if (ctl >= 1) {
    ctl = 1;
    isScoreChange = false;
  }
  // A full bar cannot show more, so the text takes the total itself, which may exceed the gold
  // score.
  if (Value() >= static_cast<float>(goldScore)) {
    ShowScore(totalScore);
  } else {
    if (SliderScoreProgress) {
      // Straight interpolation: from 10 to 18 with ctl at 0.5 the bar stands at 14.
      SliderScoreProgress->SetValueInRange(oldSilderValue +
                                           (newSliderValue - oldSilderValue) * ctl);
    }
    ShowScore(static_cast<int64_t>(std::nearbyint(Value())));
  }
  // Holds references, so setting lit below writes the member flag that keeps a star from firing
  // twice.
  struct Star {
    const std::vector<Ref<Node>>& parts;
    int32_t threshold;
    bool& lit;
  };
  // One large step can pass several thresholds, and the stars then light in the same frame, bronze
  // first.
  for (const Star& star : {Star{ObjBronze, bronzeScore, hasFlashBronzeStar},
                           Star{ObjSilver, silverScore, hasFlashSilverStar},
                           Star{ObjGold, goldScore, hasFlashGoldStar}}) {
    if (star.lit || Value() < static_cast<float>(star.threshold)) continue;
    if (Node* image = Element(star.parts, 1)) image->SetActive(true);
    if (Node* effect = Element(star.parts, 3)) {
      if (auto particles = effect->GetComponent<ParticleSystem>()) particles->Play();
    }
    star.lit = true;
    SoundMgr::Instance().Sound_UIPlay().PlayStar();
  }
}

float ScoreSlider::Value() const {
  return SliderScoreProgress ? SliderScoreProgress->GetValue() : 0.0f;
}

void ScoreSlider::ShowScore(int64_t value) {
  if (TextScoreNo) TextScoreNo->SetText(std::to_string(value));
}

}  // namespace brisvane
