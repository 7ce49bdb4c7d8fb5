/*
 * Switches a name label between the look it had when saved and the paying look; Save comes first,
 * as Apply falls back on its fields.
 */
#include "game/ui/util/paying_name_look.h"

#include "engine/widgets/ui_label.h"
#include "game/frame/game_data.h"
#include "game/model/interact_data.h"

namespace brisvane {

void PayingNameLook::Save(const UILabel& label) {
  material_ = label.material;
  color_ = label.GetColor();
  depth_ = label.Depth();
}

void PayingNameLook::Apply(UILabel& label, int64_t lastBillTime) const {
  InteractData& interact = GameData::Instance().InteractData();
  const bool paying = interact.IsShowPayingEffect(lastBillTime);
  label.material = paying ? interact.PayingMat() : material_;
  label.SetColor(paying ? interact.PayingLabelColor() : color_);
  // Counted from the saved depth, so repeated calls do not climb.
  label.SetDepth(paying ? depth_ + 1 : depth_);
}

}  // namespace brisvane
