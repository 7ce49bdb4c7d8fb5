#pragma once
// The top bar of the older front end: the coin ("cash") and gem ("coin") balances of the player
// record, the settings and free-gift buttons, and the animated deduction after a purchase. Until
// the free gift is first opened, its plus badge pulses now and then and a hint bubble points at it
// whenever no dialog covers the menu.

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace brisvane {

class Node;
class ParticleSystem;
class UILabel;
class UUIPlayerGetUp;

class UUICashAndGems : public Component {
 public:
  static void Describe(Class<UUICashAndGems>& c);

  void InitPlayerLookInfo();
  void UpdateCashAndGemsInfo();
  // Writes both balances as they stand now.
  void WriteBalances();
  void OnClick_Setting();
  void OnClick_MoreCashAndCoin();
  void OnPlayerSetupClick();
  // Takes the amounts from the balances at once and shows it: each label pops out and back with
  // the new balance. Gems only move when coin_val is above 0. The caller checks the balances,
  // and wraps the deduction in the store batch of whatever it pays for.
  void DeductCashandGems(int32_t cash_val, int32_t coin_val);

  static inline Ref<UUICashAndGems> Instance;
  Ref<UUIPlayerGetUp> _UUIPlayerGetUP;
  Ref<Node> PanelCash, PanelCoin;
  Ref<UILabel> TextCash, TextCoin;
  Ref<Node> IconCash, IconCoin;
  Ref<Node> PlusIcon, MsgClickToMore;
  Ref<ParticleSystem> ParticleDeductCash, ParticleDeductCoin;

 protected:
  void OnStarted() override;

 private:
  Routine Set_Cash_And_Gems();
  Routine AnimatePopupIcon();
  Routine AnimateMsgClickPopup();
  void AnimateDeduction(UILabel* label, ParticleSystem* effect, bool sound);
  bool giftOpened_ = false;
};

}  // namespace brisvane
