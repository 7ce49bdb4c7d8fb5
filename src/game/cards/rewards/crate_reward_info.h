#pragma once
// The contents card of a crate: the coins it holds, how many cards, and how many of them at least
// are rare and epic. The notification overlay shows copies of it beside a crate that the player
// taps, and the crate dialog shows one inside itself; its owner calls Init once it has made it.

#include <optional>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "game/config/rows/reward_rows.h"

namespace brisvane {

class UILabel;

class CrateRewardInfo : public Component {
 public:
  static void Describe(Class<CrateRewardInfo>& c);

  void Init();
  // Logged and ignored without a row.
  void SetCrateRewardInfo(const BoxCfgItem* box);
  // The row of that id in the merged crate table.
  void SetCrateRewardInfo(int32_t crateId);
  void UpdateLanguage();

  Ref<Node> tContainsLab, tContainCardKind1, tContainCardKind2;
  Ref<UILabel> labMoneyNum, labCardKindNum, labContainCardKindNum1, labContainCardKindNum2;
  Ref<UILabel> labGold, labCard, labRares1, labRares2;

 private:
  std::optional<BoxCfgItem> m_BoxCfgInfo;  // a copy: the tables may be read again
};

}  // namespace brisvane
