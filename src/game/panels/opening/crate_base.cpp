/*
 * Turns the length of one animation clip into two timed routines, and replays the clip's tail on
 * demand. The first enabling starts both waits: one lights the lid, the other raises OnAnimFinish,
 * so a listener has to subscribe before that second wait ends. Each later CratePop jumps the clip
 * back to the pop point.
 */
#include "game/panels/opening/crate_base.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/motion/animation.h"
#include "engine/motion/particle_system.h"
#include "engine/scene/node.h"
#include "game/services/sound_mgr.h"

namespace brisvane {

void CrateBase::Describe(Class<CrateBase>& c) {
  c.Required("tLight", &CrateBase::tLight)
      .Required("animationOpenCrate", &CrateBase::animationOpenCrate)
      .Field("animationCapOpen", &CrateBase::animationCapOpen)
      .Field("animationPopRate", &CrateBase::animationPopRate)
      .Field("isPopNewCard", &CrateBase::isPopNewCard)
      .Field("tCardBlowUp", &CrateBase::tCardBlowUp);
}

float CrateBase::ClipLength() const {
  if (!animationOpenCrate) return 0;
  const AnimationState* state = animationOpenCrate->State(strAnimationOpenCrateName);
  return state != nullptr ? state->Length() : 0;
}

void CrateBase::OnEnabled() {
  // exchange hands back the old value, so only the first enabling gets past this line; hiding and
  // showing the model again starts no second opening.
  if (std::exchange(enabledOnce_, true)) return;
  const float length = ClipLength();
  if (length <= 0)
    Log::Error("CrateBase: {} has no clip {}", GetNode().Name(), strAnimationOpenCrateName);
  // With the default rates a clip of 2 seconds gives waits of 1.2 and 1.6 seconds; a length of 0
  // makes both waits 0.
  StartRoutine(CapOpen(animationCapOpen * length));
  StartRoutine(Opened(animationPopRate * length));
  SoundMgr::Instance().Sound_Crate().PlayFall();
  if (tCardBlowUp) {
    patSysCardBlowUp = tCardBlowUp->GetComponent<ParticleSystem>();
    tCardBlowUp->SetActive(false);
  }
}

Routine CrateBase::CapOpen(float wait) {
  co_await Seconds(wait);
  if (tLight) tLight->SetActive(true);
  SoundMgr::Instance().Sound_Crate().PlayOpen();
}

Routine CrateBase::Opened(float wait) {
  co_await Seconds(wait);
  OnAnimFinish();
}

void CrateBase::CratePop() {
  if (animationOpenCrate) {
    if (AnimationState* state = animationOpenCrate->State(strAnimationOpenCrateName)) {
      animationOpenCrate->Play(strAnimationOpenCrateName);
      // Set after Play, so that the clip runs on from the pop point: 1.6 seconds into a clip of 2.
      state->time = animationPopRate * state->Length();
    }
  }
  if (tCardBlowUp) {
    tCardBlowUp->SetActive(true);
    if (patSysCardBlowUp) patSysCardBlowUp->Play();
  }
  SoundMgr::Instance().Sound_Crate().PlayCard(isPopNewCard);
}

void CrateBase::CloseCrateLight() {
  if (tLight) tLight->SetActive(false);
}

}  // namespace brisvane
