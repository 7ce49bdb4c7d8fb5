/*
 * Holds the shared logic of the score pop-ups: choosing text keys for a shot and a streak,
 * restarting tweens and effects, and creating instances from templates. The streak functions keep
 * no state, so a caller passes in the previous quality and stores the result.
 */
#include "game/battle_view/scores/round_score.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/motion/particle_system.h"
#include "engine/motion/tweener.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_label.h"

namespace brisvane {

void RoundScore::Describe(Class<RoundScore>& c) {
  c.Field("m_IsSelf", &RoundScore::m_IsSelf)
      .Field("gScoreShot", &RoundScore::gScoreShot)
      .Field("labScoreShot", &RoundScore::labScoreShot);
}

std::string_view RoundScore::PraiseKey(ShootQuality quality) {
  switch (quality) {
    case ShootQuality::Great: return strSprNameGreat;
    case ShootQuality::Perfect: return strSprNamePerfect;
    case ShootQuality::Wonderful: return strSprNameWonderful;
    default: return {};
  }
}

std::string_view RoundScore::ShotKey(int32_t score) {
  if (score == 12) return strShotHead;
  if (score == 10) return strShotBullseye;
  return {};
}

RoundScore::ShootQuality RoundScore::NextQuality(ShootQuality previous, int32_t score,
                                                 bool keepOnMiss) {
  if (score >= 10) {
    // The cap keeps the cast within the enum: Perfect (3) becomes Wonderful (4), and Wonderful
    // stays at 4.
    return static_cast<ShootQuality>(std::min(static_cast<int32_t>(previous) + 1,
                                              static_cast<int32_t>(ShootQuality::Wonderful)));
  }
  if (keepOnMiss && score < 1) return previous;
  return ShootQuality::Ordinary;
}

// Works on the descendants only: tweens on the node passed in are not restarted.
void RoundScore::ShowPraise(Node* node) {
  if (node == nullptr) return;
  for (int i = 0; i < node->ChildCount(); ++i) {
    Node* child = node->Child(i);
    for (const Ref<UITweener>& tween : child->GetComponents<UITweener>()) {
      // Activation depends on having a tween: a hidden child without one stays inactive, though
      // its effect is still played and its own children are still visited.
      if (!child->ActiveSelf()) child->SetActive(true);
      tween->ResetToBeginning();
      tween->PlayForward();
    }
    if (Ref<ParticleSystem> effect = child->GetComponent<ParticleSystem>()) effect->Play();
    ShowPraise(child);
  }
}

void RoundScore::PlayTween(Node* gTween) {
  if (gTween == nullptr) {
    Log::Info("gTween is null !!!");
    return;
  }
  if (!gTween->ActiveSelf()) gTween->SetActive(true);
  std::vector<Ref<UITweener>> tweens = gTween->GetComponents<UITweener>();
  // Walks the list backwards, so where several tweens drive the same property, the first in the
  // list is the last to be restarted.
  for (auto it = tweens.rbegin(); it != tweens.rend(); ++it) {
    (*it)->ResetToBeginning();
    (*it)->PlayForward();
  }
}

Ref<Node> RoundScore::GenPrefab(const std::string& path, Node* parent) {
  Ref<Node> made = Scenes::Instantiate(path, parent);
  // A failed load is logged and returned as an empty reference, so callers must check the result
  // before using it.
  if (!made) {
    Log::Error("GenPrefab  " + path + " Error !!!");
    return made;
  }
  // Overwrites the root transform the template came with, so the instance lines up with its parent
  // whatever was saved there.
  made->SetLocalPosition(glm::vec3(0));
  made->SetLocalEulerAngles(glm::vec3(0));
  made->SetLocalScale(glm::vec3(1));
  return made;
}

}  // namespace brisvane
