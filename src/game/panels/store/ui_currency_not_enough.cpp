/*
 * Fills a shortage dialog from two static fields and passes the player on to the matching store
 * section. The statics are written by SetInfo before the panel exists; Init picks the texts from
 * CONSUME_RESULT, and OnClickStore uses the same value to pick the section. The pay reason travels
 * beside it and reaches the store manager only when the player chooses the store.
 */
#include "game/panels/store/ui_currency_not_enough.h"

#include "engine/core/log.h"
#include "engine/widgets/ui_label.h"
#include "game/config/language_util.h"
#include "game/model/managers/store_mgr.h"
#include "game/panels/store/ui_store.h"
#include "game/ui/bubble_mgr.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {

using State::ConsumeResult;
using State::PayReasone;

void UICurrencyNotEnough::Describe(Class<UICurrencyNotEnough>& c) {
  c.Base<UIDialog>()
      .Bind("labTitle", &UICurrencyNotEnough::labTitle, "Title Anchor/biaotikuang/wenzi")
      .Bind("labMessage", &UICurrencyNotEnough::labMessage, "Message")
      .Action("OnClickStore", &UICurrencyNotEnough::OnClickStore)
      .Action("OnClickCross", &UICurrencyNotEnough::OnClickCross);
}

void UICurrencyNotEnough::SetInfo(ConsumeResult consumeResult, PayReasone payReasone) {
  CONSUME_RESULT = consumeResult;
  // The earlier reason is kept only when the new one is the plain coin purchase. Short of coins
  // for an upgrade, the player goes to the coin packs, then lacks gems for a pack: the stored
  // reason stays pay_reason_buy_coin_upgrade.
  const bool keep = payReasone == PayReasone::pay_reason_buy_coin_none &&
                    (PurchaseDiamond_PayReasone == PayReasone::pay_reason_buy_coin_upgrade ||
                     PurchaseDiamond_PayReasone == PayReasone::pay_reason_buy_coin_match ||
                     PurchaseDiamond_PayReasone == PayReasone::pay_reason_buy_coin_specialoffer);
  if (!keep) PurchaseDiamond_PayReasone = payReasone;
}

void UICurrencyNotEnough::Show(ConsumeResult consumeResult, PayReasone payReasone) {
  // Must come before EnablePanel, since Init reads the result to choose its texts.
  SetInfo(consumeResult, payReasone);
  UIMgr* mgr = UIMgr::Instance();
  if (mgr != nullptr && !mgr->IsPanelExist(UIPanelType::UICurrencyNotEnough))
    mgr->EnablePanel(UIPanelType::UICurrencyNotEnough, UIPanelMode::SubPanel_NoCache);
}

void UICurrencyNotEnough::Init() {
  // Any other result keeps the template's own texts.
  if (CONSUME_RESULT == ConsumeResult::ShortageGold) {
    LanguageUtil::SetText(labTitle.Get(), "Title_NotEnough_Gold");
    LanguageUtil::SetText(labMessage.Get(), "Info_Currency_NotEnough_Gold_GoStore");
  } else if (CONSUME_RESULT == ConsumeResult::ShortageDiamond) {
    LanguageUtil::SetText(labTitle.Get(), "Title_NotEnough_Diamond");
    LanguageUtil::SetText(labMessage.Get(), "Info_Currency_NotEnough_Diamond_GoStore");
  }
}

float UICurrencyNotEnough::FadeIn() {
  // The delays are written once per dialog, before the base class starts the fade: 0 for the first
  // bubble, 0.13 for the second, 0.16 for the third.
  if (!delaysSet_) {
    delaysSet_ = true;
    if (BubbleMgr* bubbles = Bubbles())
      for (size_t i = 0; i < bubbles->bubbleList.size(); ++i)
        if (bubbles->bubbleList[i])
          bubbles->bubbleList[i]->delayTime = i == 0 ? 0 : 0.1f + 0.03f * static_cast<float>(i);
  }
  return UIDialog::FadeIn();
}

void UICurrencyNotEnough::OnClickStore() {
  if (CONSUME_RESULT == ConsumeResult::ShortageGold) {
    UIStore::ChooseSection(UIStore::ItemUIType::Gold);
  } else if (CONSUME_RESULT == ConsumeResult::ShortageDiamond) {
    UIStore::ChooseSection(UIStore::ItemUIType::Coin);
  }
  // UIStore::OnPanelDisable resets this reason, so it lasts for one stay in the store.
  Mgr::StoreMgr::Instance().SetPurchaseDiamondPayReasone(PurchaseDiamond_PayReasone);
  OnEscapeKeyPressed();
}

void UICurrencyNotEnough::OnClickCross() { OnEscapeKeyPressed(); }

}  // namespace brisvane
