#pragma once
// The dialog that many screens open when the player lacks gems or coins: what is missing, and the
// way to the store's gem or coin packs. A caller sets what is missing and why the player came
// through SetInfo, or opens it in one step with Show; going to the store hands the reason on to
// the store manager and remembers the section for the store's next opening.

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/frame/base/state.h"
#include "game/ui/ui_dialog.h"

namespace brisvane {

class UILabel;

class UICurrencyNotEnough : public UIDialog {
 public:
  static void Describe(Class<UICurrencyNotEnough>& c);

  static inline State::ConsumeResult CONSUME_RESULT = State::ConsumeResult::Error;
  static inline State::PayReasone PurchaseDiamond_PayReasone = State::PayReasone::pay_reason_none;

  // Keeps what is missing and why. A coin pack bought short of gems (301) keeps the reason of a
  // purchase that sent the player there first: an upgrade, an arena's fee or a special offer.
  static void SetInfo(State::ConsumeResult consumeResult, State::PayReasone payReasone);
  // SetInfo, then the dialog opened unless it is open already; nothing more without a manager.
  static void Show(State::ConsumeResult consumeResult, State::PayReasone payReasone);

  float FadeIn() override;
  void OnClickStore();
  void OnClickCross();

  Ref<UILabel> labTitle, labMessage;

 protected:
  void Init() override;

 private:
  bool delaysSet_ = false;
};

}  // namespace brisvane
