#pragma once
// The lobby's top bar, "UITopInfo", opened by the menu bar and never closed by a change of screen:
// the player's gems and coins, each with an add button that picks the store's gem or coin packs,
// the settings button and the way back to the older menu. A change of balance counts the shown
// numbers to the new ones after a short pause. Offline, a mask lies over the add buttons.

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/ui/panel_base.h"

namespace brisvane {

class UILabel;

class UICashAndGem : public PanelBase {
 public:
  static void Describe(Class<UICashAndGem>& c);

  // What the notification overlay's gem and coin fly effects fly to; none before the first update.
  static Node* m_TCashIcon() { return tCashIcon.Get(); }
  static Node* m_TCoinIcon() { return tCoinIcon.Get(); }

  void UpdateVal() override;
  void UpdateTutorial() override;
  void OnClickSet();
  void OnClickAddCash();
  void OnClickAddCoin();

  Ref<UILabel> cashLabel, coinLabel;
  Ref<Node> cashIcon, coinIcon, tOfflineMask, tTutorialMask, tSetBtn;
  int64_t nCurrentCashNum = -1, nCurrentCoinNum = -1;  // what the counters head for

 protected:
  void Init() override;

 private:
  static inline Ref<Node> tCashIcon, tCoinIcon;
  Routine CountLater();
  void WriteAtOnce();

  bool hasInited = false;
};

}  // namespace brisvane
