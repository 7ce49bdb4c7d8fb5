#pragma once
// An older score bar on the widget toolkit that only places the bronze, silver and gold markers of
// the current stage along its progress bar, each at its score's share of the gold score.

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "game/config/config_file.h"
#include "game/config/rows/stage_rows.h"

namespace brisvane {

class Node;
class UISlider;

class SetStarSlider : public Component {
 public:
  static void Describe(Class<SetStarSlider>&) {}

  float value() const;
  void value(float fill);

  Ref<Node> goldenStarObj, silverStarObj, bronzeStarObj;
  Ref<UISlider> slider;
  CfgRow<StageCfgItem> curLevelProperties;

 protected:
  void OnEnabled() override;

 private:
  bool placed_ = false;
};

}  // namespace brisvane
