/*
 * Keeps two counters in step with the player's gem and coin balances and turns the bar's buttons
 * into panel requests. The first UpdateVal writes the balances straight into the labels; a later
 * one starts CountLater when a balance differs from nCurrentCashNum or nCurrentCoinNum. Those two
 * fields hold the numbers last written or counted towards, so they, and not the label texts,
 * decide whether a count is due. The masks are switched apart from this, by Init for offline mode
 * and by UpdateTutorial for the lessons.
 */
#include "game/panels/store/ui_cash_and_gem.h"

#include <string>

#include "engine/core/convert.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_widget.h"
#include "game/model/interact_data.h"
#include "game/model/player_data.h"
#include "game/panels/store/ui_store.h"
#include "game/single/tutorial_info_mgr.h"
#include "game/ui/ui_mgr.h"
#include "game/ui/util/ui_util.h"

namespace brisvane {

namespace {

constexpr float kCountDelay = 0.8f;    // seconds before a changed balance counts
constexpr float kCountSeconds = 1.0f;  // seconds of the count

int64_t ShownNumber(const UILabel& label) {
  // A label that shows no number yet counts from 0.
  return TryParseInt64(label.Text()).value_or(0);
}

// Starts from 0, so a node without widgets, or with negative depths only, gives 0; depths 5 and 12
// give 12.
int TopDepth(Node& node) {
  int top = 0;
  for (const Ref<UIWidget>& widget : node.GetComponentsInChildren<UIWidget>(true))
    top = std::max(top, widget->Depth());
  return top;
}

}  // namespace

void UICashAndGem::Describe(Class<UICashAndGem>& c) {
  c.Base<PanelBase>()
      .Bind("cashLabel", &UICashAndGem::cashLabel, "Cash/Label")
      .Bind("coinLabel", &UICashAndGem::coinLabel, "Coin/Label")
      .Bind("cashIcon", &UICashAndGem::cashIcon, "Cash/icon")
      .Bind("coinIcon", &UICashAndGem::coinIcon, "Coin/icon")
      .Bind("tOfflineMask", &UICashAndGem::tOfflineMask, "OfflineMask")
      .Bind("tTutorialMask", &UICashAndGem::tTutorialMask, "TutorialMask")
      .Bind("tSetBtn", &UICashAndGem::tSetBtn, "SetBtn")
      .Action("OnClickSet", &UICashAndGem::OnClickSet)
      .Action("OnClickAddCash", &UICashAndGem::OnClickAddCash)
      .Action("OnClickAddCoin", &UICashAndGem::OnClickAddCoin);
}

void UICashAndGem::Init() {
  const bool offline = Game_InteractData().EnterGameMode() == State::EnterGameMode::OfflineMode;
  tOfflineMask->SetActive(offline);
  // Offline only the settings button is usable: it rises above the mask.
  if (offline) {
    // One more than the mask's highest depth: a mask whose top widget lies at 12 gives 13, enough
    // to lift a button part at depth 0 over it.
    const int above = TopDepth(*tOfflineMask) + 1;
    UiUtil::AccumulaterDepth(tSetBtn.Get(), above);
  }
}

void UICashAndGem::WriteAtOnce() {
  nCurrentCashNum = Game_PlayerData().gem();
  nCurrentCoinNum = Game_PlayerData().coin();
  cashLabel->SetText(std::to_string(nCurrentCashNum));
  coinLabel->SetText(std::to_string(nCurrentCoinNum));
}

void UICashAndGem::UpdateVal() {
  if (!hasInited) {
    hasInited = true;
    tCashIcon = cashIcon;
    tCoinIcon = coinIcon;
    WriteAtOnce();
    return;
  }
  // Compared with the numbers headed for, so an update in the middle of a count does not restart
  // it while the balances stay the same.
  if (Game_PlayerData().gem() != nCurrentCashNum || Game_PlayerData().coin() != nCurrentCoinNum)
    StartRoutine(CountLater());
}

Routine UICashAndGem::CountLater() {
  co_await Seconds(kCountDelay);
  // Read after the pause, so a further change during the wait is taken into the same count.
  nCurrentCashNum = Game_PlayerData().gem();
  nCurrentCoinNum = Game_PlayerData().coin();
  UiUtil::TweenNum(*cashLabel, ShownNumber(*cashLabel), nCurrentCashNum, kCountSeconds);
  UiUtil::TweenNum(*coinLabel, ShownNumber(*coinLabel), nCurrentCoinNum, kCountSeconds);
}

void UICashAndGem::UpdateTutorial() {
  const TutorialStep step = TutorialInfoMgr::GetTutorialStep();
  tTutorialMask->SetActive(step == TutorialStep::tutorial_open_box ||
                           step == TutorialStep::tutorial_buy_specialoffer ||
                           step == TutorialStep::tutorial_equip_upgrade);
}

void UICashAndGem::OnClickSet() {
  Log::Info("-----------Btn Set Clicked");
  UIMgr* mgr = UIMgr::Instance();
  if (mgr != nullptr && !mgr->IsPanelExist(UIPanelType::UISet))
    mgr->EnablePanel(UIPanelType::UISet, UIPanelMode::SubPanel_Cache);
}

// ItemUIType::Coin is the section of gem packs and Gold that of coin packs, so cash, which is gems
// here, goes to Coin.
void UICashAndGem::OnClickAddCash() { UIStore::ChooseSection(UIStore::ItemUIType::Coin); }

void UICashAndGem::OnClickAddCoin() { UIStore::ChooseSection(UIStore::ItemUIType::Gold); }

}  // namespace brisvane
