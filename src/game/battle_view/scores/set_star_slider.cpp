/*
 * Places the three star markers once, when the component is first enabled, from the current
 * stage's row, and afterwards just passes the bar's fill through to the slider.
 */
#include "game/battle_view/scores/set_star_slider.h"

#include <string>

#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_slider.h"
#include "engine/widgets/ui_widget.h"
#include "game/config/config_file_data_mgr.h"
#include "game/frame/game_data.h"
#include "game/model/interact_data.h"

namespace brisvane {
namespace {

// Puts the star at x along the bar, keeping its height and depth, and writes its threshold.
void Place(Node* star, float x, int32_t threshold) {
  if (star == nullptr) return;
  glm::vec3 position = star->LocalPosition();
  position.x = x;
  star->SetLocalPosition(position);
  if (Ref<Node> number = star->Find("NumLabel")) {
    if (Ref<UILabel> label = number->GetComponent<UILabel>())
      label->SetText(std::to_string(threshold));
  }
}

}  // namespace

// Reads 0 until OnEnabled has found a slider; the setter likewise does nothing before then.
float SetStarSlider::value() const { return slider ? slider->Value() : 0.0f; }

void SetStarSlider::value(float fill) {
  if (slider) slider->SetValue(fill);
}

void SetStarSlider::OnEnabled() {
  // Later enables change nothing, so the current stage id has to be set before the first one.
  if (placed_) return;
  placed_ = true;
  Node& self = GetNode();
  goldenStarObj = self.Find("GoldenStar");
  silverStarObj = self.Find("SilverStar");
  bronzeStarObj = self.Find("BronzeStar");
  if (const StageCfg* stages = GameData::Instance().ConfigFileMgr().StageCfg())
    curLevelProperties = stages->Dict().Find(GameData::Instance().InteractData().CurrentStageId());
  // Found before the early return below, so the fill still works for a stage whose markers cannot
  // be placed.
  slider = self.GetComponent<UISlider>();
  Ref<UIWidget> background = self.GetComponent<UIWidget>();
  // A stage without a gold score has no shares to place.
  if (!curLevelProperties || !background || curLevelProperties->m_Golden <= 0) return;
  const float width = static_cast<float>(background->Width());
  const float gold = static_cast<float>(curLevelProperties->m_Golden);
  // gold is a float, so the share keeps its fraction: with width 300 and gold 60, bronze 30 lands
  // at 150 and silver 45 at 225.
  Place(bronzeStarObj.Get(), curLevelProperties->m_Bronze / gold * width,
        curLevelProperties->m_Bronze);
  Place(silverStarObj.Get(), curLevelProperties->m_Silver / gold * width,
        curLevelProperties->m_Silver);
  Place(goldenStarObj.Get(), width, curLevelProperties->m_Golden);
}

}  // namespace brisvane
