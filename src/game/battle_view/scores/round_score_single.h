#pragma once
// The single-player stage's score pop-up: the ring score, a praise for a streak of top-ring hits or
// a line for a head shot or a bull's eye, or the missed mark. Once it has gone it tells the stage
// display to go on, once for each shot it showed.

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/motion/tween_ease.h"
#include "engine/scene/routine.h"
#include "game/battle_view/scores/round_score.h"

namespace brisvane {

class Node;
class UISingleGame;

class RoundScoreSingle : public RoundScore {
 public:
  static void Describe(Class<RoundScoreSingle>& c);

  // The text key of a ring's shot line in a stage, empty where none shows; the praise is the
  // match's (`RoundScore::PraiseKey`).
  static std::string_view ShotKey(int32_t score);

  void SetInfo(int32_t score) override;
  void ShowUp() override { HideRoundScore(); }
  void HideUp() override;

  Ref<UISingleGame> _UISingleGame;
  // Element 0 is the part that scales, element 1 holds the text.
  std::vector<Ref<Node>> ShowupObjScorePraise, ShowupObjScore, ShowupObjShot;
  Ref<Node> ShowupObjMissed;
  float Speed = 0.2f;  // seconds per scale tween
  Ease EaseInType = Ease::OutBack;
  Ease EaseOutType = Ease::InBack;

 private:
  Routine HideSequence(ShootQuality quality);
  Routine MissSequence();
  void Gone();
  // The part shown beside the score for this streak, if any.
  Node* Companion(ShootQuality quality) const;
};

}  // namespace brisvane
