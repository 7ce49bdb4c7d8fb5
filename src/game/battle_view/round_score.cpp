/*
 * Picks the texts of a score pop-up: the ring score selects the shot line, and the streak, held as
 * a ShootQuality, selects the praise. NextQuality returns the new streak without storing it, so
 * the caller must carry it from shot to shot.
 */
#include "game/battle_view/round_score.h"

#include <algorithm>

#include "engine/widgets/ui_label.h"

namespace brisvane {

void RoundScore::Describe(Class<RoundScore>& c) {
  c.Field("m_IsSelf", &RoundScore::m_IsSelf)
      .Field("gScoreShot", &RoundScore::gScoreShot)
      .Field("labScoreShot", &RoundScore::labScoreShot);
}

std::string_view RoundScore::PraiseText(ShootQuality quality) {
  switch (quality) {
    case ShootQuality::Great: return strSprNameGreat;
    case ShootQuality::Perfect: return strSprNamePerfect;
    case ShootQuality::Wonderful: return strSprNameWonderful;
    default: return {};
  }
}

std::string_view RoundScore::ShotText(int32_t score) {
  if (score == 12) return strShotHead;
  if (score == 10) return strShotBullseye;
  return {};
}

RoundScore::ShootQuality RoundScore::NextQuality(ShootQuality previous, int32_t score,
                                                 bool keepOnMiss) {
  // Starting from Ordinary, the first hit gives Good, which has no praise text, and the second
  // gives Great, the first that has one.
  if (score >= 10) {
    return static_cast<ShootQuality>(std::min(static_cast<int32_t>(previous) + 1,
                                              static_cast<int32_t>(ShootQuality::Wonderful)));
  }
  if (keepOnMiss && score < 1) return previous;
  return ShootQuality::Ordinary;
}

}  // namespace brisvane
