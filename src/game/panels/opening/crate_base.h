#pragma once
// The behaviour of a crate model on the crate stage: it times the model's opening clip, which the
// model plays from the moment it is made. At 0.6 of the clip the lid is up, the glow shows and the
// opening sounds; at 0.8 the crate is open and says so once. Each card that leaves the crate
// replays the clip's last fifth with a burst and the card sound. A model without its clip opens at
// once, so that the opening goes on.

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/config/rows/reward_rows.h"

namespace brisvane {

class Animation;
class ParticleSystem;

class CrateBase : public Component {
 public:
  static void Describe(Class<CrateBase>& c);
  static inline const std::string strAnimationOpenCrateName = "Take 001";

  void SetID(const BoxCfgItem& box) { m_BoxInfo = box; }
  const std::optional<BoxCfgItem>& BoxInfo() const { return m_BoxInfo; }
  void CratePop();
  void CloseCrateLight();
  void CrateBack() {}
  // Seconds of the opening clip; 0 without one.
  float ClipLength() const;

  Ref<Node> tLight;
  Ref<Animation> animationOpenCrate;
  float animationCapOpen = 0.6f;  // of the clip's length
  float animationPopRate = 0.8f;
  bool isPopNewCard = false;
  // The burst of a card leaving: "FX_KaPianBaoPo" under the model's first node; a model without
  // one pops without a burst.
  Ref<Node> tCardBlowUp;
  Event<> OnAnimFinish;

 protected:
  void OnEnabled() override;

 private:
  Routine CapOpen(float wait);
  Routine Opened(float wait);

  Ref<ParticleSystem> patSysCardBlowUp;
  std::optional<BoxCfgItem> m_BoxInfo;
  bool enabledOnce_ = false;
};

}  // namespace brisvane
