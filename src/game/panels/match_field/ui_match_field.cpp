/*
 * Builds the arena cards once from a template, scales them by the strip's position and turns a tap
 * on a centred card's entrance into an arena choice. FadeIn runs Init first, then starts one
 * routine that scrolls to the stored tier and another that sets isStarted after the bubbles, which
 * lets PanelUpdate rescale the cards. fieldBtnList, matchFiledCardMgrList and cardCells are
 * parallel lists filled in Init, with card n at position n - 1. The chosen mode and tier live in
 * Game_InteractData, which the tabs, CenterIndex and ChooseArena share.
 */
#include "game/panels/match_field/ui_match_field.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/render/assets/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_grid.h"
#include "engine/widgets/ui_model_view.h"
#include "engine/widgets/ui_scroll_view.h"
#include "engine/widgets/ui_sprite.h"
#include "game/cards/match_field_card.h"
#include "game/config/assets/texture_util.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/prmt_info_util.h"
#include "game/config/rows/reward_rows.h"
#include "game/config/rows/stage_rows.h"
#include "game/frame/game_state_mgr.h"
#include "game/model/interact_data.h"
#include "game/model/player_asset_data.h"
#include "game/model/player_com_data.h"
#include "game/model/player_data.h"
#include "game/net/messages/net_mgr.h"
#include "game/panels/main/ui_scene_mgr.h"
#include "game/panels/match_field/ui_match_field_display.h"
#include "game/panels/store/ui_currency_not_enough.h"
#include "game/services/video/video_mgr.h"
#include "game/ui/bubble_mgr.h"
#include "game/ui/button_base.h"
#include "game/ui/lists/template_cells.h"
#include "game/ui/ui_mgr.h"
#include "game/ui/util/node_util.h"

namespace brisvane {

namespace {

using NodeUtil::ComponentAt;

constexpr int kCards = PlayerComData::MatchFieldCount();
constexpr float kCentredWithin = 30;  // units from the middle that count as centred
constexpr float kStartMargin = 0.3f;
constexpr float kCloseMargin = 0.5f;
constexpr float kCardDelay = 0.05f;

// The part of a card that is scaled sits two levels down, as the first child of its first child. A
// missing level gives null, which callers have to check.
Node* CardContent(const Ref<Node>& card) {
  Node* first = card && card->ChildCount() > 0 ? card->Child(0) : nullptr;
  return first != nullptr && first->ChildCount() > 0 ? first->Child(0) : nullptr;
}

}  // namespace

void UIMatchField::Describe(Class<UIMatchField>& c) {
  using U = UIMatchField;
  c.Base<PanelBase>()
      .Bind("cameraTargetTexture", &U::cameraTargetTexture, "CameraTargetTexture")
      .Bind("scrollView", &U::scrollView, "Anchor_Center/Scroll View")
      .Bind("tModeTabRound", &U::tModeTabRound, "MatchMode Tab/Tab 1")
      .Bind("tModeTabTiming", &U::tModeTabTiming, "MatchMode Tab/Tab 2")
      .Bind("tTab1TabIcon", &U::tTab1TabIcon, "MatchMode Tab/Tab 1/TabIcon")
      .Bind("tTab2TabIcon", &U::tTab2TabIcon, "MatchMode Tab/Tab 2/TabIcon")
      .Bind("tTabUnderline", &U::tTabUnderline, "MatchMode Tab/Underline")
      .Action("OnClickTabClassicMode", &U::OnClickTabClassicMode)
      .Action("OnClickTabTimingMode", &U::OnClickTabTimingMode);
}

// Distance is measured in half pitches of 225 units, on the absolute position, because the
// sideways strip runs to negative x. At x = -520, card index 1 is 70 units off and gets 1 - 70 /
// 225, about 0.69, while index 2 is 380 off and is clamped to 0.
float UIMatchField::Closeness(float x, int i) {
  return std::clamp(
      1 - std::abs(std::abs(x) - kCardPitch * static_cast<float>(i)) / (kCardPitch / 2), 0.0f,
      1.0f);
}

UIScrollView* UIMatchField::ScrollView() const { return scrollView.Get(); }

int UIMatchField::CenterIndex() {
  // The clamp keeps a stored tier outside the cards from being used as a list index or a scroll
  // target.
  return std::clamp(Game_InteractData().Match_ArenaTier(), 0, kCards - 1);
}

UIMatchFieldDisplay* UIMatchField::Display() {
  UISceneMgr* scenes = UISceneMgr::Instance();
  return scenes != nullptr ? scenes->m_uiMatchFieldDisplay() : nullptr;
}

void UIMatchField::PanelAwake() {
  // The lock's camera and stage are the display's: the view films them, before it builds its own.
  UIMatchFieldDisplay* display = Display();
  if (display != nullptr && display->CamLock() != nullptr) {
    cameraTargetTexture->stage = &display->GetNode();
    cameraTargetTexture->camera = display->CamLock();
    cameraTargetTexture->mount = display->lockMount;
  }
}

void UIMatchField::Init() {
  if (isInit) return;
  // FadeIn calls Init at every opening, so this guard keeps the cards from being made twice and
  // their click handlers from being added twice. It is set before the work: a list without a
  // template card is logged once, not retried, and the card lists stay empty.
  isInit = true;
  bubbleMgr = GetComponent<BubbleMgr>();
  Node* list = &scrollView->GetNode();
  scrollView->StopMoving();
  // Moving by the negated position brings the strip back to its origin. This comes before SetInfo
  // below, which takes the current position as the start for the lock's pushes.
  scrollView->MoveRelative(-glm::vec2(scrollView->ScrollPosition()));
  Node* grid = list->ChildCount() > 0 ? list->Child(0) : nullptr;
  if (grid == nullptr || grid->ChildCount() == 0) {
    Log::Error("UIMatchField: the list has no template card");
    return;
  }
  onChild = grid->GetComponent<UICenterOnChild>();
  if (UIMatchFieldDisplay* display = Display()) display->SetInfo(scrollView.Get());

  for (Node* card : TemplateCells::Of(*grid).Fill(kCards)) fieldBtnList.emplace_back(card);
  // Only the first bubble entry of the template is kept, and the cards' cells are appended behind
  // it. SetBubbleList relies on this order when it gives entry 0 no delay.
  if (bubbleMgr)
    bubbleMgr->bubbleList.resize(std::min<std::size_t>(bubbleMgr->bubbleList.size(), 1));
  for (int n = 1; n <= kCards; ++n) {
    const Ref<Node>& card = fieldBtnList[n - 1];
    Node* content = CardContent(card);
    Ref<BubbleCell> cell = content != nullptr ? content->GetComponent<BubbleCell>() : nullptr;
    // Stored even when null, so that cardCells keeps the same positions as the card lists.
    cardCells.push_back(cell);
    if (bubbleMgr && cell) bubbleMgr->bubbleList.push_back(cell);
    matchFiledCardMgrList.push_back(card->GetComponent<MatchFieldCard>());
    // The cards are made at run time, from the template's first: each of their buttons (in the
    // card's template) tells the chooser which card it is on by its index.
    for (auto [button, action] :
         {std::pair{Ref<ButtonBase>(card->GetComponent<ButtonBase>()), &UIMatchField::OnCardClick},
          std::pair{matchFiledCardMgrList.back()->EntranceAdFree(),
                    &UIMatchField::OnMatchFieldAdBtnClick},
          std::pair{matchFiledCardMgrList.back()->EntranceFee(),
                    &UIMatchField::OnMatchFieldBtnClick}}) {
      // Button indices count from 1 while the lists count from 0; ChooseArena and
      // CentreUnlessCentred expect the former.
      button->index = n;
      button->OnClick.Add(this, action);
    }
  }
  PopAddCoinPmt();
}

// Runs once per panel, at the end of a complete Init. The promotion found becomes the current one,
// or the current one is cleared when there is none. A pack without a config row, or whose
// resources are not ready, stops there: it stays current but is neither shown nor counted.
void UIMatchField::PopAddCoinPmt() {
  PlayerComData::Promotion pack = Game_PlayerComData().FindAddCoinPkgCanPop();
  // A copy is handed over, because pack itself is still read and updated below.
  Game_InteractData().SetCurrent_PromotionItem(
      pack ? std::make_unique<UserItem::PromotionItem>(*pack) : nullptr);
  if (!pack) return;
  const GiftPkgCfg* packs = Game_ConfigFileMgr().GiftPkgCfg();
  CfgRow<GiftPkgCfgItem> row =
      packs != nullptr ? packs->Dict().Find(pack->m_Id) : CfgRow<GiftPkgCfgItem>();
  if (!row || !PrmtInfoUtil::IsPrmtRsReady(row.Get())) return;
  // A sale panel that already exists is not opened a second time, yet the showing is still
  // recorded and sent below.
  if (UIMgr* mgr = UIMgr::Instance();
      mgr != nullptr && !mgr->IsPanelExist(UIPanelType::UISuperSale))
    mgr->EnablePanel(UIPanelType::UISuperSale, UIPanelMode::SubPanel_NoCache);
  Game_InteractData().SetIsloadingPopGiftPkg(true);
  Game_PlayerComData().SetGiftPkgShowTime(pack->m_Id);
  Game_PlayerComData().UpdatePromotionItem(pack.get());
  // Sent after UpdatePromotionItem, so the count is read from the record as that call leaves it.
  m_NetMgr().SendUpdatePromotionItemRequest(pack->m_Type, pack->m_Id, pack->m_ClientShowCnt);
}

void UIMatchField::UpdateVal() {
  Game_InteractData().SetMainUIMode(State::MainUIMode::MatchField);
  // The stored mode is passed back in, which SetGameModeTab would ignore as no change without the
  // force flag. Force also skips its scrolling, which FadeIn starts itself.
  SetGameModeTab(Game_InteractData().Match_GameMode(), true);
}

void UIMatchField::UpdateLanguage() {
  for (const Ref<MatchFieldCard>& card : matchFiledCardMgrList)
    if (card) card->UpdateLanguage();
}

void UIMatchField::SetGameModeTab(State::GameMode mode, bool force) {
  if (!force && mode == Game_InteractData().Match_GameMode()) return;
  // Stored before the cards are filled and the strip scrolls, since CenterIndex reads the tier
  // that belongs to the chosen mode.
  Game_InteractData().SetMatch_GameMode(mode);
  using Colour = TextureUtil::TextureColorType;
  if (mode == State::GameMode::Round || mode == State::GameMode::Timing) {
    const bool round = mode == State::GameMode::Round;
    TextureUtil::SetTextureColor(tTab1TabIcon.Get(), round ? Colour::White : Colour::Gray);
    TextureUtil::SetTextureColor(tTab2TabIcon.Get(), round ? Colour::Gray : Colour::White);
    TextureUtil::SetTextureColor(tTabUnderline.Get(),
                                 round ? Colour::Mode_Class_Yellow : Colour::Mode_Rush_Blue);
  }
  SetMatchFieldInfo();
  if (!force) StartRoutine(SetScrollView());
}

void UIMatchField::SetMatchFieldInfo() {
  for (int n = 1; n <= static_cast<int>(matchFiledCardMgrList.size()); ++n) {
    const Ref<MatchFieldCard>& card = matchFiledCardMgrList[n - 1];
    if (!card) continue;
    card->SetMatchFieldCardID(n);
  }
  // Forgetting the last texture makes PassLockTexture hand it to the freshly filled cards again,
  // even though the view's target has not changed.
  passedTexture_ = nullptr;
  PassLockTexture();
}

void UIMatchField::PassLockTexture() {
  // The view makes its texture when it is first drawn; the cards get it as soon as it exists.
  if (!cameraTargetTexture || !cameraTargetTexture->Target()) return;
  Texture* texture = cameraTargetTexture->Target().get();
  // PanelUpdate comes here every frame; the cards are touched only when the view has a different
  // texture.
  if (texture == passedTexture_) return;
  passedTexture_ = texture;
  for (const Ref<MatchFieldCard>& card : matchFiledCardMgrList)
    if (card) card->SetLockTexture(cameraTargetTexture->Target());
}

Routine UIMatchField::SetScrollView() {
  co_await EndOfFrame();
  // Checked after the wait, because the view can go away before the frame ends.
  if (!scrollView) co_return;
  const int tier = CenterIndex();
  if (onChild && tier < static_cast<int>(fieldBtnList.size()))
    onChild->CenterOn(fieldBtnList[tier].Get());
  // The position is read after CenterOn, so the move covers just the distance that is left. For
  // tier 3 a sideways strip has to stand at -1350; if it is at -1200, it moves by -150. A vertical
  // list would go to +1350 on y instead.
  const glm::vec3 at = scrollView->ScrollPosition();
  const glm::vec2 to = scrollView->movement == UIScrollMovement::Vertical
                           ? glm::vec2(at.x, kCardPitch * static_cast<float>(tier))
                           : glm::vec2(-kCardPitch * static_cast<float>(tier), at.y);
  scrollView->MoveRelative(to - glm::vec2(at));
}

// Init has to come first, as it finds bubbleMgr and fills the cells that SetBubbleList sets up,
// and those settings have to be in place before the bubbles start. The returned time includes the
// margin: bubbles of 0.5 seconds give 0.8, and SetStarted waits just as long.
float UIMatchField::FadeIn() {
  Init();
  SetBubbleList();
  StartRoutine(SetScrollView());
  const float delay = (bubbleMgr ? bubbleMgr->FadeIn() : 0) + kStartMargin;
  StartRoutine(SetStarted(delay));
  return delay;
}

void UIMatchField::SetBubbleList() {
  if (bubbleMgr && !bubbleMgr->bubbleList.empty() && bubbleMgr->bubbleList[0])
    bubbleMgr->bubbleList[0]->delayTime = 0;
  const int tier = CenterIndex();
  for (int i = 0; i < static_cast<int>(cardCells.size()); ++i) {
    if (cardCells[i]) {
      cardCells[i]->delayTime = kCardDelay;
      // The same 1.0 and 0.8 that UpdateScale gives a centred and a distant card, so the sizes
      // agree when it takes over.
      cardCells[i]->targetScale = i == tier ? 1.0f : 0.8f;
    }
    if (matchFiledCardMgrList[i])
      matchFiledCardMgrList[i]->UpdateUpAndDownLabelPos(i == tier ? 1.0f : 0.0f);
  }
}

Routine UIMatchField::SetStarted(float delay) {
  co_await Seconds(delay);
  // From here on UpdateScale sets the cards' scale every frame; earlier it would work against the
  // bubbles' own target scales.
  isStarted = true;
  if (Game_InteractData().IsNewMatch()) {
    if (UIMgr* mgr = UIMgr::Instance())
      mgr->EnablePanel(UIPanelType::UIMatching, UIPanelMode::SubPanel_Cache);
    // Cleared once handled, so that the next opening of the chooser does not start matching again
    // by itself.
    Game_InteractData().SetIsNewMatch(false);
  }
}

void UIMatchField::PanelUpdate() {
  PassLockTexture();
  if (isStarted) UpdateScale();
}

void UIMatchField::UpdateScale() {
  if (!scrollView) return;
  const float x = scrollView->ScrollPosition().x;
  for (int i = 0; i < static_cast<int>(fieldBtnList.size()); ++i) {
    // At a closeness of 0.69 the content is scaled to about 0.94, the info button is off and the
    // picture is reset. The limit of 0.7 is reached 67.5 units from the middle.
    const float c = Closeness(x, i);
    if (Node* content = CardContent(fieldBtnList[i]))
      content->SetLocalScale(glm::vec3(glm::mix(0.8f, 1.0f, c)));
    MatchFieldCard* card = matchFiledCardMgrList[i].Get();
    if (card == nullptr) continue;
    card->UpdateUpAndDownLabelPos(c);
    card->SetInfoBtnState(c > 0.7f);
    if (c < 0.7f) card->ResetPic();
  }
}

void UIMatchField::OnClickTabClassicMode() { SetGameModeTab(State::GameMode::Round, false); }

void UIMatchField::OnClickTabTimingMode() { SetGameModeTab(State::GameMode::Timing, false); }

// A null result tells both entrance handlers to stop. The game mode is stored even when the tap
// only centres a card, but the room type and arena id are stored only for a card that is already
// in the middle.
const ArenaCfgItem* UIMatchField::ChooseArena(ButtonBase* button) {
  if (button == nullptr || !scrollView) return nullptr;
  const State::GameMode mode = Game_InteractData().Match_GameMode();
  GameStateMgr& state = Game_GameStateMgr();
  state.SetGameMode(mode);
  const int n = button->index;
  if (CentreUnlessCentred(n)) return nullptr;
  state.SetRoomType(static_cast<int32_t>(mode));
  // Each mode has its own run of ids, counted from the card number: card 3 is arena 7002 in Round
  // and 8002 in Timing.
  const int32_t arenaId = n + (mode == State::GameMode::Timing ? 7999 : 6999);
  state.SetArenaId(arenaId);
  const ArenaCfg* arenas = Game_ConfigFileMgr().ArenaCfg();
  const ArenaCfgItem* arena = arenas != nullptr ? (*arenas)[arenaId].Get() : nullptr;
  if (arena == nullptr) Log::Error("UIMatchField: no arena {} to enter", arenaId);
  return arena;
}

bool UIMatchField::CentreUnlessCentred(int n) {
  const float x = scrollView->ScrollPosition().x;
  // Card 3 belongs at 900, so a strip at x = -870 still counts as centred and one at -869 does
  // not.
  if (std::abs(std::abs(x) - kCardPitch * static_cast<float>(n - 1)) <= kCentredWithin)
    return false;
  if (onChild && n >= 1 && n <= static_cast<int>(fieldBtnList.size()))
    onChild->CenterOn(fieldBtnList[n - 1].Get());
  // Also returned when the card could not be centred for want of onChild or a valid number, so the
  // tap never enters an arena away from the middle.
  return true;
}

void UIMatchField::OnCardClick(ButtonBase* button) {
  if (button != nullptr && scrollView) CentreUnlessCentred(button->index);
}

void UIMatchField::OpenMatching() {
  if (UIMgr* mgr = UIMgr::Instance())
    mgr->EnablePanel(UIPanelType::UIMatching, UIPanelMode::SubPanel_Cache);
}

void UIMatchField::OnMatchFieldBtnClick(ButtonBase* button) {
  const ArenaCfgItem* arena = ChooseArena(button);
  if (arena == nullptr) return;
  // Having exactly the fee is enough. Nothing is deducted here; this only decides between opening
  // the matching screen and offering coins.
  const bool canPay = Game_PlayerData().coin() >= arena->m_EntryFeesItem.m_Num;
  if (canPay || Game_PlayerAssetData().GetFreeEnterTickets(arena->m_Id).m_Num > 0) {
    OpenMatching();
    return;
  }
  Log::Info("{}", EnumName(State::ConsumeResult::ShortageGold));
  // The offer of coins for the fee.
  UICurrencyNotEnough::Show(State::ConsumeResult::ShortageGold,
                            State::PayReasone::pay_reason_buy_coin_match);
}

void UIMatchField::OnMatchFieldAdBtnClick(ButtonBase* button) {
  const ArenaCfgItem* arena = ChooseArena(button);
  if (arena == nullptr) return;
  Log::Info("OnMatchFieldAdBtnClick");
  // A ticket in hand is used before any video is offered, whatever the number of videos watched.
  if (Game_PlayerAssetData().GetFreeEnterTickets(arena->m_Id).m_Num > 0) {
    OpenMatching();
    return;
  }
  const VideoIncentiveCfg* videos = Game_ConfigFileMgr().VideoIncentiveCfg();
  if (videos == nullptr || arena->m_VideoIncentiveId <= 0) return;
  CfgRow<VideoIncentiveCfgItem> row = (*videos)[arena->m_VideoIncentiveId];
  if (!row) return;
  const UserItem::IncentiveRewardItem* watched =
      Game_PlayerComData().GetIncentiveRewardItem(static_cast<int32_t>(2));  // FreeEnterTour
  // No record means that no video has been watched yet. With a limit of 3, a count of 2 still
  // shows one, while at 3 the tap does nothing more.
  const int32_t count = watched != nullptr ? watched->m_WatchedCnt : 0;
  if (count < row->m_LimitCnt) {
    Mgr::VideoMgr::Instance().ShowQuarnAds(
        Item::ItemId::VideoIncentive::FreeEnterTour, arena->m_VideoIncentiveId,
        static_cast<int32_t>(Item::ItemType::Tour), arena->m_Id, 1);
  }
}

void UIMatchField::OnEscapeKeyPressed() { LeaveForHomePage(); }

float UIMatchField::FadeOut(bool dontDestroy) {
  // Stops UpdateScale first, so that it does not overwrite the scales while the bubbles close.
  isStarted = false;
  SetBubbleList();
  const float t = (bubbleMgr ? bubbleMgr->FadeOut() : 0) + kCloseMargin;
  // The sign carries the choice to keep the panel, which the margin makes possible even without
  // bubbles, since t is then 0.5 and not 0. Bubbles of 0.25 seconds give 0.75 to destroy it and
  // -0.75 to keep it.
  DestroySelf(dontDestroy ? -t : t);
  return t;
}

}  // namespace brisvane
