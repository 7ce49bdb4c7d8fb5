/*
 * Fills a reward pop-up from the player's queue of rewards and, on confirm, decides whether the
 * currencies fly before it closes. FadeIn drives an opening: it clears the closing flag and the
 * fly count, rebuilds the cells and the bubble list, then schedules the prize effects.
 * OnClickConfirm reads the queue again and pairs reward i with card i, so the queue must still
 * match what SetCells drew. The closing flag stays set from the first confirm until the next
 * FadeIn.
 */
#include "game/panels/bonus/ui_get_reward.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/widgets/ui_particles.h"
#include "engine/widgets/ui_widget.h"
#include "game/cards/card_common.h"
#include "game/frame/base/effect_var.h"
#include "game/model/item.h"
#include "game/model/managers/box_mgr.h"
#include "game/model/player_com_data.h"
#include "game/panels/notify/ui_notify.h"
#include "game/panels/store/ui_cash_and_gem.h"
#include "game/single/tutorial_info_mgr.h"
#include "game/ui/bubble_cell_base.h"
#include "game/ui/bubble_mgr.h"
#include "game/ui/effects/effect_util.h"
#include "game/ui/lists/template_cells.h"
#include "game/ui/ui_mgr.h"
#include "game/ui/util/mask_util.h"
#include "game/ui/util/node_util.h"

namespace brisvane {

namespace {

constexpr float kCellDelay = 0.3f;  // seconds
constexpr float kCellDelayStep = 0.05f;

// True at the tutorial step of buying the special offer, when the escape key is ignored and the
// mask shows.
bool OnOfferConfirm() {
  return TutorialInfoMgr::GetTutorialStep() == TutorialStep::tutorial_buy_specialoffer;
}

// The currency bar's icon that a currency flies to: diamonds to the gems, coins to the coins;
// none before the bar has shown.
Node* CurrencyBarIcon(int32_t currencyId) {
  // An id other than Gem takes the coin icon, so the caller must have checked that it is a
  // currency, as OnClickConfirm does.
  return currencyId == static_cast<int32_t>(Item::ItemId::Currency::Gem)
             ? UICashAndGem::m_TCashIcon()
             : UICashAndGem::m_TCoinIcon();
}

}  // namespace

void UIGetReward::Describe(Class<UIGetReward>& c) {
  using U = UIGetReward;
  c.Base<PanelBase>()
      .Bind("tGrid", &U::tGrid, "Adapte_S/Container/Grid")
      .Bind("tBtnConfirm", &U::tBtnConfirm, "Adapte_S/Container/BtnConfirm")
      .Bind("tEffectParent", &U::tEffectParent, "Adapte_S/Container/EffectParent")
      .Bind("tTutorialMask", &U::tTutorialMask, "Adapte_F/TutorialMask")
      .Action("OnClickConfirm", &U::OnClickConfirm);
}

void UIGetReward::Init() {
  // FadeIn calls this itself, because SetCells and PopIn use bubbleMgr; the flag makes later calls
  // return at once.
  if (isInit) return;
  isInit = true;
  bubbleMgr = GetComponent<BubbleMgr>();
}

void UIGetReward::SetCells() {
  const std::vector<UserItem::RewardItem>* rewards = Game_PlayerComData().Other_Show_RewardItems();
  // A null or empty queue gives 0, five rewards give 3.
  const int n = rewards != nullptr ? std::min<int>(kCells, static_cast<int>(rewards->size())) : 0;
  cards_.clear();
  cells_.clear();
  // Without rewards the grid is hidden, yet one cell is still requested below: Fill is never asked
  // for zero.
  tGrid->SetActive(n > 0);
  // A kept panel opens again on the rewards queued now, not on those it showed before.
  for (Node* cell : TemplateCells::Of(*tGrid).Fill(std::max(n, 1))) {
    // The cells are copies made at run time of the grid's first child.
    cards_.push_back(NodeUtil::Under<CardCommon>(*cell, "Cell/CardCommon"));
    // Null results are kept in both lists, so index i stands for the same cell, and the same
    // reward, in each.
    cells_.push_back(NodeUtil::Under<BubbleCell>(*cell, "Cell"));
  }
  for (int i = 0; i < n; ++i)
    if (cards_[i]) cards_[i]->SetComItem((*rewards)[i].m_WantComItem());
  if (!bubbleMgr) return;
  // This is the manager's own list; cells of an earlier opening are cut off, or they would pile up
  // with each opening.
  std::vector<Ref<BubbleCell>>& pops = bubbleMgr->bubbleList;
  pops.resize(std::min<size_t>(pops.size(), 1));  // the frame's card first
  for (const Ref<BubbleCell>& cell : cells_)
    if (cell) pops.push_back(cell);
  for (size_t i = 0; i < pops.size(); ++i)
    if (pops[i])
      pops[i]->delayTime = i == 0 ? 0 : kCellDelay + kCellDelayStep * static_cast<float>(i);
}

float UIGetReward::FadeIn() {
  Init();
  isCloseing = false;
  flies_ = 0;
  SetCells();
  After(kEffectDelay, [this] { ShowEffects(); });
  return PopIn(bubbleMgr.Get());
}

void UIGetReward::ShowEffects() {
  // A panel opened again still holds the effects of the last time; they go before new ones are
  // made.
  for (Ref<Node>& effect : effects_)
    if (effect) Destroy(effect.Get());
  effects_.clear();
  for (std::string_view name : {EffectVar::effect_Prize, EffectVar::effect_PrizeFnagshe}) {
    Ref<Node> effect = EffectUtil::GenEffectParticle(name, tEffectParent.Get());
    if (!effect) continue;
    // Drawn just above the effect's parent widget, the first with its child systems too.
    for (const Ref<UIParticles>& particles : effect->GetComponentsInChildren<UIParticles>(true))
      particles->beside = tEffectParent;
    effects_.push_back(effect);
  }
}

void UIGetReward::OnClickConfirm() {
  if (isCloseing) return;
  isCloseing = true;
  const std::vector<UserItem::RewardItem>* rewards = Game_PlayerComData().Other_Show_RewardItems();
  if (rewards == nullptr || rewards->empty()) return CloseNow();
  // One box anywhere in the queue, even past the shown cells, skips the flies for all rewards.
  for (const UserItem::RewardItem& reward : *rewards)
    if (Item::IsItemBox(reward.m_WantComItem().m_Type, reward.m_WantComItem().m_Id))
      return CloseNow();
  UINotify* notify = UINotify::Instance();
  // The card count bounds the loop too: a fourth reward has no cell to fly from.
  for (size_t i = 0; notify != nullptr && i < rewards->size() && i < cards_.size(); ++i) {
    const UserItem::ComItem& item = (*rewards)[i].m_WantComItem();
    if (!Item::IsItemCurrency(item.m_Type, item.m_Id) || !cards_[i]) continue;
    Node* target = CurrencyBarIcon(item.m_Id);
    if (target == nullptr) continue;
    notify->EnableCurrenryParticle(item.m_Id, item.m_Num, &cards_[i]->GetNode(), target);
    ++flies_;
  }
  if (flies_ > 0)
    After(kFlyClose, [this] { CloseNow(); });
  else
    CloseNow();
}

// Calls the base class directly, because the override below ignores the key at the offer step,
// where the confirm button must still close the panel.
void UIGetReward::CloseNow() { PanelBase::OnEscapeKeyPressed(); }

void UIGetReward::OnEscapeKeyPressed() {
  if (OnOfferConfirm()) return;
  PanelBase::OnEscapeKeyPressed();
}

void UIGetReward::UpdateTutorial() {
  const bool mask = OnOfferConfirm();
  // The node is touched only when the wanted state changes or its own active flag differs from it.
  if (mask != maskShown_ || mask != tTutorialMask->ActiveSelf()) {
    maskShown_ = mask;
    tTutorialMask->SetActive(mask);
  }
  if (mask && TutorialInfoMgr::GetTutorialSpecialOfferStep() == TutorialSpecialOfferStep::confirm) {
    const UIWidget* widget = tTutorialMask->GetComponent<UIWidget>().Get();
    MaskUtil::SetWidgetDepth(tBtnConfirm.Get(), widget != nullptr ? widget->Depth() : 0);
  }
}

void UIGetReward::OnPanelDisable() { Mgr::CrateOpenMgr::Instance().To_OnGetRewardWindowClose(); }

float UIGetReward::FadeOut(bool dontDestroy) {
  // The reward cells leave the list first, so PopOut finds at most its first entry; the next
  // SetCells adds cells again.
  if (bubbleMgr && m_IsFadeOut())
    bubbleMgr->bubbleList.resize(std::min<size_t>(bubbleMgr->bubbleList.size(), 1));
  return PopOut(bubbleMgr.Get(), dontDestroy);
}

}  // namespace brisvane
