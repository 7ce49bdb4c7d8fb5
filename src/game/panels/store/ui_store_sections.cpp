/*
 * Fills the store's sections with cards and keeps the timed ones in step with the server's offer
 * data. UIStoreOffers holds the cycle shared by the daily offers and the crates: cards are made
 * once, shown while the data is fresh, and hidden behind a loading sign while it is not.
 * PanelUpdate runs the countdown, asks for new data when it ends and brings the cards back when
 * that arrives; the subclasses only make and fill their cards. The bullet packs come from a config
 * table and need no such waiting.
 */
#include "game/panels/store/ui_store_sections.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "game/cards/card_store_box.h"
#include "game/cards/card_store_bullet.h"
#include "game/cards/card_store_special_offer.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/rows/store_rows.h"
#include "game/frame/time/time_util.h"
#include "game/model/managers/store_mgr.h"
#include "game/model/player_asset_data.h"
#include "game/net/net_data.h"
#include "game/single/tutorial_info_mgr.h"
#include "game/ui/bubble_mgr.h"
#include "game/ui/lists/template_cells.h"
#include "game/ui/util/node_util.h"
#include "game/ui/util/ui_util.h"

namespace brisvane {

namespace {

constexpr std::string_view kNoTime = "--:--:--";
constexpr int kOfferCards = 3;
// How far the lesson's offer card rises above the lesson's mask.
constexpr int kAboveMask = 40;

// The component at a path under a cell that was copied at run time.
template <class T>
Ref<T> InCell(Node& cell, std::string_view path) {
  // An empty path means the cell itself; any other is looked up beneath it.
  return path.empty() ? cell.GetComponent<T>() : NodeUtil::Under<T>(cell, path);
}

}  // namespace

// ---- what every section shares

void UIStoreSection::Describe(Class<UIStoreSection>& c) {
  c.Base<PanelBase>().Required("bubbleMgr", &UIStoreSection::bubbleMgr);
}

// Works on bubbleMgr's list, so the cells must have been added before. The first gets 0, the
// second 0.23, the third 0.26, which makes them appear one after another.
void UIStoreSection::SetDelays() {
  std::vector<Ref<BubbleCell>>& cells = bubbleMgr->bubbleList;
  for (size_t i = 0; i < cells.size(); ++i)
    if (cells[i]) cells[i]->delayTime = i == 0 ? 0 : 0.2f + 0.03f * static_cast<float>(i);
}

float UIStoreSection::FadeOut(bool /*dontDestroy*/) { return bubbleMgr->FadeOut() + 0.2f; }

// ---- the day's offers and crates

void UIStoreOffers::Describe(Class<UIStoreOffers>& c) {
  c.Base<UIStoreSection>()
      .Bind("tLoading", &UIStoreOffers::tLoading, "Loading")
      .Bind("labRemainSpecialOfferTime", &UIStoreOffers::labRemainSpecialOfferTime,
            "InfoTime/RemainTime")
      .Bind("labTitle", &UIStoreOffers::labTitle, "FloorTitel/Titel")
      .Bind("labRefresh", &UIStoreOffers::labRefresh, "InfoTime/lab_Refresh");
}

// Any state other than SUCCESS counts as not fresh, a request under way as much as a failed one.
bool UIStoreOffers::Fresh() {
  return GameData::Instance().NetData().Event_CCStoreSpecialStatus.Real_NetDataState() ==
         NetDataState::SUCCESS;
}

void UIStoreOffers::Init() {
  if (isInit) return;
  isInit = true;
  MakeCards();
}

// With stale data the cards are left untouched and only the wait is noted; PanelUpdate calls this
// again once the data is fresh.
void UIStoreOffers::Show() {
  if (!Fresh()) {
    needWaitForSpecialOffer = true;
    return;
  }
  needWaitForSpecialOffer = false;
  for (int32_t i = 0; i < kOfferCards; ++i) ShowCard(i);
}

float UIStoreOffers::FadeIn() {
  Init();
  SetDelays();
  Show();
  tLoading->SetActive(needWaitForSpecialOffer);
  // While waiting, only the cells ahead of startCardItemIndex fade in; those from that index on
  // are the cards, which PanelUpdate fades in later.
  return needWaitForSpecialOffer ? bubbleMgr->FadeIn(0, startCardItemIndex) : bubbleMgr->FadeIn();
}

void UIStoreOffers::ShowTime(int64_t seconds) {
  // PanelUpdate calls this over and over, so the label is rewritten only when the whole second
  // changes. The smallest int64 stands for no time; a running countdown passes 1 or more and
  // cannot be mistaken for it.
  if (seconds == lastShowTime) return;
  lastShowTime = seconds;
  labRemainSpecialOfferTime->SetText(
      seconds == std::numeric_limits<int64_t>::min()
          ? std::string(kNoTime)
          : TimeUtil::GetTimeString_hms(static_cast<double>(seconds)));
}

void UIStoreOffers::HideCards() {
  std::vector<Ref<BubbleCell>>& cells = bubbleMgr->bubbleList;
  // Starts at the first card, so the section's other cells stay visible while the offers are
  // renewed.
  for (size_t i = static_cast<size_t>(startCardItemIndex); i < cells.size(); ++i)
    if (cells[i]) cells[i]->ResetFade();
}

void UIStoreOffers::PanelUpdate() {
  // Ends a wait begun by FadeIn or by the countdown below. Show clears the flag, so the cards fade
  // in once per wait and not on every update.
  if (needWaitForSpecialOffer) {
    if (Fresh()) {
      tLoading->SetActive(false);
      Show();
      bubbleMgr->FadeIn(startCardItemIndex);
    } else {
      tLoading->SetActive(true);
    }
  }
  if (!Fresh()) {
    ShowTime(std::numeric_limits<int64_t>::min());
    HideCards();
    return;
  }
  const int64_t remaining =
      PlayerAssetData::RefreshTime_StoreSpecialOffer() - TimeUtil::CurrentTimeMills_Server();
  // Both times are in milliseconds. With 61500 left the label shows 61 seconds; at 1000 it shows
  // 1, and at 999 it turns to the placeholder and new offers are requested, so 0 is never shown.
  if (remaining < 1000) {
    ShowTime(std::numeric_limits<int64_t>::min());
    // Set so that the next fresh data refills the cards and fades them in; without it the old
    // offers would stay on them.
    needWaitForSpecialOffer = true;
    Mgr::StoreMgr::Instance().SendStoreSpeicalOffer();
    return;
  }
  ShowTime(remaining / 1000);
}

void UIStoreOffers::UpdateLanguage() {
  SetText(&labTitle->GetNode(), TitleKey());
  SetText(&labRefresh->GetNode(), RefreshKey());
}

// ---- the daily offers

void UIStoreDaily::Describe(Class<UIStoreDaily>& c) {
  c.Base<UIStoreOffers>()
      .Bind("tDaily", &UIStoreDaily::tDaily, "Daily")
      .Bind("sprRedPoint", &UIStoreDaily::sprRedPoint, "RedPoint")
      .Bind("tTutorialMask", &UIStoreDaily::tTutorialMask, "TutorialMask");
}

void UIStoreDaily::MakeCards() {
  TemplateCells& rows = TemplateCells::Of(*tDaily);
  for (Node* row : rows.Fill(kOfferCards)) {
    // The rows are copied at run time, so their cards are found under each copy.
    Ref<CardStoreSpecialOffer> card =
        InCell<CardStoreSpecialOffer>(*row, "Cell/CardStoreSpecialOffer");
    // A row without a card adds nothing, so the list can be shorter than kOfferCards; ShowCard
    // checks its index for that reason.
    if (card) CardStoreSpecialOfferList.push_back(card);
  }
  rows.AddPopCells(*bubbleMgr);
}

void UIStoreDaily::ShowCard(int32_t i) {
  if (static_cast<size_t>(i) >= CardStoreSpecialOfferList.size()) return;
  CardStoreSpecialOfferList[static_cast<size_t>(i)]->SetStoreSpecialOfferID(
      Game_PlayerAssetData().GetStoreSpecialOfferState(i));
}

void UIStoreDaily::UpdateNotify() {
  sprRedPoint->SetActive(Mgr::StoreMgr::Instance().IsCurrencyNoCollect());
}

void UIStoreDaily::UpdateTutorial() {
  const TutorialStep step = TutorialInfoMgr::GetTutorialStep();
  tTutorialMask->SetActive(step == TutorialStep::tutorial_buy_specialoffer ||
                           step == TutorialStep::tutorial_equip_upgrade);
  // The mask covers the section in both lessons, but the third card is lifted over it only in the
  // step where the player is to pick the offer.
  RaiseThirdCard(step == TutorialStep::tutorial_buy_specialoffer &&
                 TutorialInfoMgr::GetTutorialSpecialOfferStep() ==
                     TutorialSpecialOfferStep::go_specialOffer);
}

void UIStoreDaily::RaiseThirdCard(bool raised) {
  // The depth change is added to what the card already has, so it may be applied only when the
  // state flips: two raises in a row would add 80, and one lowering takes off just 40. With fewer
  // than three cards the state is not recorded, so a later call can still raise the card.
  if (raised == thirdRaised_ || CardStoreSpecialOfferList.size() < 3) return;
  thirdRaised_ = raised;
  UiUtil::AccumulaterDepth(&CardStoreSpecialOfferList[2]->GetNode(),
                           raised ? kAboveMask : -kAboveMask);
}

// ---- the store crates

void UIBattleFieldChest::Describe(Class<UIBattleFieldChest>& c) {
  c.Base<UIStoreOffers>().Bind("tCard", &UIBattleFieldChest::tCard, "Container/Card");
}

void UIBattleFieldChest::MakeCards() {
  TemplateCells& cells = TemplateCells::Of(*tCard);
  // Each cell's card is searched for among its children, and a cell without one is left out of the
  // list.
  for (Node* cell : cells.Fill(kOfferCards))
    if (Ref<CardStoreBox> card = cell->GetComponentInChildren<CardStoreBox>(true))
      CardStoreBoxList.push_back(card);
  cells.AddPopCells(*bubbleMgr);
}

void UIBattleFieldChest::ShowCard(int32_t i) {
  // The index serves both the card list and the player's crate states, so card 0 shows state 0.
  if (static_cast<size_t>(i) >= CardStoreBoxList.size()) return;
  CardStoreBoxList[static_cast<size_t>(i)]->SetStoreBoxID(
      Game_PlayerAssetData().GetStoreBoxState(i));
}

// ---- the bullet packs

void UIStoreBullet::Describe(Class<UIStoreBullet>& c) {
  c.Base<UIStoreSection>()
      .Bind("tCard", &UIStoreBullet::tCard, "Container/Card")
      .Bind("labTitle", &UIStoreBullet::labTitle, "FloorTitel/Titel")
      .Bind("labChest", &UIStoreBullet::labChest, "InfoChest/lab_Chest");
}

void UIStoreBullet::Init() {
  if (isInit) return;
  isInit = true;
  std::vector<CfgRow<StoreBulletCfgItem>> firstPacks;
  if (const StoreBulletCfg* packs = Game_ConfigFileMgr().StoreBulletCfg()) {
    size_t k = 0;
    // Takes every third row, counted by place in the table and not by id: the first, fourth,
    // seventh and so on, until SHOW_BULLET_COUNT packs are found.
    for (const auto& [id, row] : packs->Dict())
      if (k++ % 3 == 0 && firstPacks.size() < SHOW_BULLET_COUNT) firstPacks.emplace_back(row);
  }
  // A shorter table shows the packs it has.
  TemplateCells& cells = TemplateCells::Of(*tCard);
  const std::vector<Node*>& shown = cells.Fill(static_cast<int>(firstPacks.size()));
  for (size_t k = 0; k < shown.size(); ++k)
    if (Ref<CardStoreBullet> card = shown[k]->GetComponentInChildren<CardStoreBullet>(true)) {
      // One cell was asked for per pack, so the same k picks both the cell and its row.
      card->SetStoreBulletID(*firstPacks[k]);
      cards_.push_back(card);
    }
  cells.AddPopCells(*bubbleMgr);
}

float UIStoreBullet::FadeIn() {
  // Init comes first because SetDelays can only reach cells that bubbleMgr already holds; on later
  // showings it returns at once and the cards are kept.
  Init();
  SetDelays();
  return bubbleMgr->FadeIn();
}

void UIStoreBullet::UpdateLanguage() {
  SetText(&labTitle->GetNode(), "Title_Store_Bullet");
  SetText(&labChest->GetNode(), "Info_Store_Bullet_Purchase");
}

}  // namespace brisvane
