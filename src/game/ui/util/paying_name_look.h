#pragma once
// A player's name label in its normal look, remembered once, and the shining look of a player who
// paid lately: the interaction record's material and colour, drawn one depth level up.

#include <cstdint>
#include <memory>

#include "engine/core/color.h"

namespace brisvane {

class Material;
class UILabel;

class PayingNameLook {
 public:
  // Remembers the label's material, colour and depth as its normal look.
  void Save(const UILabel& label);
  // The shining look when the last purchase at lastBillTime is recent enough, else the normal one.
  void Apply(UILabel& label, int64_t lastBillTime) const;

 private:
  std::shared_ptr<Material> material_;
  Color color_ = Color::White();
  int depth_ = 0;
};

}  // namespace brisvane
