/*
 * Builds a store section's pack cells from the first rows of a config table and turns a click on a
 * pack into a purchase request. The base class owns the flow: Init asks the subclass for ids,
 * fills one cell per id and ties each buy button to its id, and OnClickBuy hands that id back to
 * the subclass's Buy. The two subclasses differ in their table, card setter, title and manner of
 * payment.
 */
#include "game/panels/store/ui_currency_purchase.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "game/cards/card_store_pack.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/rows/store_rows.h"
#include "game/model/item.h"
#include "game/model/managers/deal_mgr.h"
#include "game/model/managers/store_mgr.h"
#include "game/model/player_data.h"
#include "game/panels/notify/ui_notify.h"
#include "game/panels/store/ui_currency_not_enough.h"
#include "game/ui/bubble_mgr.h"
#include "game/ui/button_base.h"
#include "game/ui/lists/template_cells.h"

namespace brisvane {

namespace {

// The ids of a table's first rows in file order; a shorter table gives fewer.
template <class Row>
std::vector<int32_t> FirstIds(const Table<Row>* table, size_t count) {
  // A missing table gives an empty list, so the section then makes no cells. With a count of 6,
  // eight rows give the first six ids and four rows give four.
  std::vector<int32_t> ids;
  if (table == nullptr) return ids;
  for (const auto& [id, row] : table->Dict()) {
    if (ids.size() == count) break;
    ids.push_back(id);
  }
  return ids;
}

}  // namespace

void UICurrencyPurchase::Describe(Class<UICurrencyPurchase>& c) {
  c.Base<UIStoreSection>()
      .Bind("tCell", &UICurrencyPurchase::tCell, "Cell")
      .Bind("labTitle", &UICurrencyPurchase::labTitle, "FloorTitel/Titel");
}

void UICurrencyPurchase::Init() {
  // FadeIn calls Init on each showing; without this guard the cells would be filled again and
  // every buy button would get a second click handler.
  if (isInit) return;
  isInit = true;
  const std::vector<int32_t> ids = PackIds();
  TemplateCells& cells = TemplateCells::Of(*tCell);
  const std::vector<Node*>& shown = cells.Fill(static_cast<int>(ids.size()));
  for (size_t k = 0; k < shown.size(); ++k) {
    Ref<CardItem> card = shown[k]->GetComponentInChildren<CardItem>(true);
    // A cell without a card is skipped but still uses up its k, so the later cells stay matched to
    // their ids. cards_ can therefore be shorter than the list of ids.
    if (!card) continue;
    ShowPack(*card, ids[k]);
    // The cells are made at run time: each buy button keeps its pack's id and calls the section.
    if (Ref<Node> buy = card->GetNode().Find("btnBuy")) {
      ButtonBase* button = ButtonBase::Get(*buy);
      button->index = ids[k];
      button->OnClick.Add(this, &UICurrencyPurchase::OnClickBuy);
    }
    cards_.push_back(card);
  }
  cells.AddPopCells(*bubbleMgr);
}

float UICurrencyPurchase::FadeIn() {
  // The order matters: Init hands the cells to bubbleMgr, SetDelays then writes their delays, and
  // only after that does the fade start.
  Init();
  SetDelays();
  return bubbleMgr->FadeIn();
}

void UICurrencyPurchase::UpdateLanguage() { SetText(&labTitle->GetNode(), TitleKey()); }

void UICurrencyPurchase::OnClickBuy(ButtonBase* button) {
  if (button == nullptr) return;
  Buy(button->index);
  // Bought currency flies from the pack.
  if (UINotify* notify = UINotify::Instance())
    notify->m_TOriginCurrenryParticle = Ref<Node>(button->GetNode().Parent());
}

std::vector<int32_t> UICashPurchase::PackIds() const {
  return FirstIds(Game_ConfigFileMgr().StoreGemCfg(), kPackCount);
}

void UICashPurchase::ShowPack(CardItem& card, int32_t id) const {
  // The table is used without a null check because the ids come from PackIds, which gives none
  // when there is no table.
  if (CfgRow<StoreGemCfgItem> row = (*Game_ConfigFileMgr().StoreGemCfg())[id])
    card.SetStoreGemID(*row);
}

void UICashPurchase::Buy(int32_t id) {
  Log::Info("{} Diamond Click", id);
  Mgr::DealMgr::PrepareBuyItemRequest(static_cast<int32_t>(Item::ItemType::StoreGem), id, 1);
  Mgr::StoreMgr::Instance().OnClickDiamond(id);
}

std::vector<int32_t> UICoinPurchase::PackIds() const {
  return FirstIds(Game_ConfigFileMgr().StoreCoinCfg(), kPackCount);
}

void UICoinPurchase::ShowPack(CardItem& card, int32_t id) const {
  if (CfgRow<StoreCoinCfgItem> row = (*Game_ConfigFileMgr().StoreCoinCfg())[id])
    card.SetStoreCoinID(*row);
}

void UICoinPurchase::Buy(int32_t id) {
  Log::Info("Coin {} purchase....", id);
  CfgRow<StoreCoinCfgItem> row = (*Game_ConfigFileMgr().StoreCoinCfg())[id];
  // A pack priced in anything but gems buys nothing.
  if (row && row->m_PricesItem.m_Type == static_cast<int32_t>(Item::ItemType::Currency) &&
      row->m_PricesItem.m_Id == 1) {
    // A balance equal to the price is enough: with a price of 80, 80 gems send the request and 79
    // open the shortage dialog.
    if (Game_PlayerData().gem() < row->m_PricesItem.m_Num)
      UICurrencyNotEnough::Show(State::ConsumeResult::ShortageDiamond,
                                State::PayReasone::pay_reason_buy_coin_none);
    else
      Mgr::DealMgr::PrepareBuyItemRequest(static_cast<int32_t>(Item::ItemType::StoreCoin), id, 1);
  }
  Mgr::StoreMgr::Instance().OnClickGold(id);
}

}  // namespace brisvane
