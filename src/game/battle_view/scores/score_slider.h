#pragma once
// The single-player stage's score bar: it sweeps toward the stage's gold score as shots land,
// counts the score up, and lights the bronze, silver and gold star with a sound as each is passed.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class CanvasSlider;
class Node;
class UILabel;

class ScoreSlider : public Component {
 public:
  static void Describe(Class<ScoreSlider>& c);

  void Init(int32_t gold, int32_t silver, int32_t bronze, int32_t score);
  void AddScore(int32_t score);
  void SetSpeed(float value) { speed = value; }
  void ResetScore();

  Ref<CanvasSlider> SliderScoreProgress;
  Ref<UILabel> TextScoreNo;
  // Per star: 0 the marker on the bar, 1 the lit star, 2 the threshold label, 3 the particles.
  std::vector<Ref<Node>> ObjGold, ObjSilver, ObjBronze;
  float speed = 1;  // bar sweeps per second
  std::string starGraySpriteName = "UI_stageStar_gray";
  std::string starSpriteName = "UI_stageStar";
  int32_t goldScore = 0, silverScore = 0, bronzeScore = 0, totalScore = 0;
  float oldSilderValue = 0, newSliderValue = 0, ctl = 0;
  float bronzePos = 0, silverPos = 0;
  bool isScoreChange = false;
  bool hasFlashBronzeStar = false, hasFlashSilverStar = false, hasFlashGoldStar = false;

 protected:
  void OnFrame() override;

 private:
  float Value() const;
  void ShowScore(int64_t value);
};

}  // namespace brisvane
