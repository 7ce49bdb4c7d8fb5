/*
 * Shows short-lived notices, most of them hung under a node that the caller passes in. Cards,
 * emitters and text bubbles move between an in-use and a free list: Take hands one out or copies
 * the template, and a press or a timer brings it back. The anti-wind card and the new-crate bubble
 * are single objects that move from anchor to anchor, while toasts are copied and destroyed.
 * OnClickScreen closes what is open, and short locks set by the Enable calls keep the opening
 * press from closing its own notice. Instance must go through Init, which registers the overlay
 * and its press handler.
 */
#include "game/panels/notify/ui_notify.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/loop.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_widget.h"
#include "game/cards/rewards/crate_reward_info.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/language_util.h"
#include "game/config/rows/reward_rows.h"
#include "game/frame/game_data.h"
#include "game/model/player_com_data.h"
#include "game/model/records/progress_records.h"
#include "game/services/sound_mgr.h"
#include "game/ui/bubble_cell_base.h"
#include "game/ui/effects/particle_fly_to_target.h"
#include "game/ui/lists/template_cells.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {
namespace {

constexpr int32_t kCoin = 0;
constexpr int32_t kGem = 1;

// The emitters that fly an amount: one for each limit the amount passes, up to five.
int EmitterCount(int32_t currency, int64_t amount) {
  // An amount must exceed a limit to count: 400 coins fly from one emitter, 401 from two, 2500
  // from three and 50000 from all five.
  static constexpr int64_t kCoinLimits[] = {400, 2000, 9999, 49999};
  static constexpr int64_t kGemLimits[] = {100, 500, 1200, 10000};
  const int64_t* limits = currency == kCoin ? kCoinLimits : currency == kGem ? kGemLimits : nullptr;
  // Zero tells EnableCurrenryParticle to fly nothing, so past that check a currency other than
  // kCoin can only be kGem.
  if (limits == nullptr) return 0;
  int count = 1;
  for (int i = 0; i < 4 && amount > limits[i]; ++i) ++count;
  return count;
}

bool Holds(const std::vector<Ref<Node>>& list, const Node* node) {
  return std::any_of(list.begin(), list.end(),
                     [node](const Ref<Node>& entry) { return entry.Get() == node; });
}

void Drop(std::vector<Ref<Node>>& list, const Node* node) {
  // Entries whose node has gone are swept out along with the wanted one.
  std::erase_if(list, [node](const Ref<Node>& entry) { return !entry || entry.Get() == node; });
}

int DepthOf(const Node& anchor) {
  Ref<UIWidget> widget = anchor.GetComponent<UIWidget>();
  // An anchor without a widget counts as depth 0, which leaves a bubble at its template's depths.
  return widget ? widget->Depth() : 0;
}

}  // namespace

void UINotify::Describe(Class<UINotify>& c) {
  c.Base<PanelBase>()
      .Required("crateRewardTemplate", &UINotify::crateRewardTemplate)
      .Required("bulletAntiwindTemplate", &UINotify::bulletAntiwindTemplate)
      .Required("goldTemplate", &UINotify::goldTemplate)
      .Required("diamondTemplate", &UINotify::diamondTemplate)
      .Required("exitGame", &UINotify::exitGame)
      .Required("consumeResultTemplate", &UINotify::consumeResultTemplate)
      .Required("missionNotify", &UINotify::missionNotify)
      .Required("textPointTemplate", &UINotify::textPointTemplate)
      .Required("container", &UINotify::container)
      .Field("stayTimeExitGame", &UINotify::stayTimeExitGame)
      .Field("stayTimeMissionNotify", &UINotify::stayTimeMissionNotify);
}

Ref<UINotify>& UINotify::instance() {
  static Ref<UINotify> notify;
  return notify;
}

UINotify* UINotify::Instance() {
  // The shortcut holds until OnDestroyed clears the reference; the next call then opens an overlay
  // through the current manager.
  if (instance()) return instance().Get();
  // The overlay lives among the scene's panels; a scene without a manager has none.
  UIMgr* mgr = UIMgr::Instance();
  if (mgr == nullptr) return nullptr;
  mgr->DoEnablePanel(UIPanelType::UINotify, false);
  Node* node = mgr->GetPanelObj(UIPanelType::UINotify);
  Ref<UINotify> notify = node != nullptr ? node->GetComponent<UINotify>() : Ref<UINotify>();
  if (!notify) return nullptr;
  // Called here so that the overlay is registered and listening before the caller uses it. Init's
  // own guard makes a second call harmless.
  notify->Init();
  return notify.Get();
}

void UINotify::Init() {
  if (isInit) return;
  isInit = true;
  instance() = this;
  if (UIMgr* mgr = UIMgr::Instance()) mgr->Do_OnAllPress(this, &UINotify::OnClickScreen, true);
}

void UINotify::OnDestroyed() {
  // Cleared only if it still points here, so the end of an old overlay does not unregister a newer
  // one.
  if (instance().Get() == this) instance() = Ref<UINotify>();
  if (UIMgr* mgr = UIMgr::Instance()) mgr->Do_OnAllPress(this, &UINotify::OnClickScreen, false);
  PanelBase::OnDestroyed();
}

// Hangs the card under the target and resets its local pose, since a reused card still has the
// pose of its last place. The quaternion is the identity, as glm takes w first.
void UINotify::Place(Node& card, Node& target) {
  card.SetParent(&target, false);
  card.SetLocalPosition(glm::vec3(0));
  card.SetLocalRotation(glm::quat(1, 0, 0, 0));
  card.SetLocalScale(glm::vec3(1));
}

// Hands out the oldest free node, or a new copy beside the original if none is left. The node is
// then in neither list: the caller must enter it in the in-use list, place it and activate it.
Ref<Node> UINotify::Take(std::vector<Ref<Node>>& freeList, const Node& original) {
  std::erase_if(freeList, [](const Ref<Node>& entry) { return !entry; });
  if (!freeList.empty()) {
    Ref<Node> node = freeList.front();
    freeList.erase(freeList.begin());
    return node;
  }
  Ref<Node> made = TemplateCells::Copy(original, original.Parent());
  Place(*made, *original.Parent());
  return made;
}

// Crate-contents cards.

void UINotify::EnableCrateReward(CrateRewardType type, Node* target, const BoxCfgItem* box,
                                 CrateRewardAdapteMode mode) {
  if (lockCrateReward || target == nullptr) return;
  // One card a target.
  if (target->ChildCount() > 0 && Holds(crateInUse, target->Child(0))) return;
  // Asked before Take, which changes the free list. Like Take, it ignores empty entries, so it is
  // true exactly when Take will make a new card, and Init runs once per card.
  const bool made = crateFree.empty() || std::ranges::none_of(crateFree, [](const Ref<Node>& n) {
                      return static_cast<bool>(n);
                    });
  Ref<Node> card = Take(crateFree, *crateRewardTemplate);
  crateInUse.push_back(card);
  if (Ref<CrateRewardInfo> info = card->GetComponent<CrateRewardInfo>()) {
    if (made) info->Init();
    // The winner and free crates are the player's tier's.
    ConfigFileDataMgr& tables = GameData::Instance().ConfigFileMgr();
    const int32_t tier = PlayerComData::ArenaTier();
    if (type == CrateRewardType::ComCrate) {
      info->SetCrateRewardInfo(box);
    } else if (type == CrateRewardType::AccWinCrate) {
      CfgRow<AccWinBoxCfgItem> row = tables.AccWinBoxCfg()
                                         ? tables.AccWinBoxCfg()->IndexOfTier(tier)
                                         : CfgRow<AccWinBoxCfgItem>();
      info->SetCrateRewardInfo(row.Get());
    } else {
      CfgRow<FreeBoxCfgItem> row =
          tables.FreeBoxCfg() ? tables.FreeBoxCfg()->IndexOfTier(tier) : CfgRow<FreeBoxCfgItem>();
      info->SetCrateRewardInfo(row.Get());
    }
  }
  // The card goes under the target first even in SetPos mode, because that gives it the target's
  // position; the move to the container then keeps its place in the world.
  Place(*card, *target);
  // Drawn in the overlay, where it stands on screen.
  if (mode == CrateRewardAdapteMode::SetPos) card->SetParent(container.Get(), true);
  BubbleTools::SetActive(card.Get(), true);
  lockCrateReward = true;
  // For these 0.3 s no other crate card opens and presses leave the open ones alone.
  After(0.3f, [this] { lockCrateReward = false; });
}

// A press anywhere: what the last press opened stays, the rest closes.
void UINotify::OnClickScreen(Node* /*pressed*/, bool /*isPressed*/) {
  if (!lockCrateReward) {
    for (Ref<Node> card : crateInUse) {
      if (!card) continue;
      card->SetActive(false);
      // The card is in neither list for 0.1 s, so Take cannot hand it out in that time. It then
      // goes back beside the template, away from a target that may be destroyed.
      After(0.1f, [this, card] {
        if (!card) return;
        if (!Holds(crateFree, card.Get())) crateFree.push_back(card);
        card->SetParent(crateRewardTemplate->Parent(), false);
      });
    }
    crateInUse.clear();
  }
  // This lock is also set while no card is open; only the timer in EnableBulletAntiwind releases
  // it, so each show is closed by one press.
  if (!lockBulletAntiwind) {
    if (bulletAntiwind && bulletAntiwind->ActiveSelf())
      BubbleTools::SetActive(bulletAntiwind.Get(), false);
    lockBulletAntiwind = true;
  }
  if (isShowingExitGame) {
    // Without the cancel, the old timer would cut short a later prompt: opened at 0 s, closed by a
    // press at 1 s and opened again at 1.5 s, it would vanish at 2 s instead of 3.5 s.
    if (exitHide_) exitHide_->Cancel();
    isShowingExitGame = false;
    BubbleTools::SetActive(exitGame.Get(), false);
  }
  if (!lockTextPoint) {
    // The loop runs over a copy, so a change to textPointInUse while the bubbles are returned
    // cannot upset it.
    for (Ref<Node> bubble : std::vector<Ref<Node>>(textPointInUse)) {
      if (bubble) ReturnTextPoint(*bubble);
    }
    textPointInUse.clear();
  }
}

// The anti-wind card.

void UINotify::EnableBulletAntiwind(const BulletCfgItem* bullet, Node* target) {
  if (bullet == nullptr || target == nullptr) return;
  // One card is made on the first call and kept for all later ones.
  if (!bulletAntiwind) {
    Node& original = bulletAntiwindTemplate->GetNode();
    bulletAntiwind = TemplateCells::Copy(original, original.Parent());
  }
  bulletAntiwind->GetComponent<BulletAntiwindInfo>()->SetInfo(*bullet);
  Place(*bulletAntiwind, *target);
  BubbleTools::SetActive(bulletAntiwind.Get(), true);
  // Not tested before showing: a second call moves and refills the same card.
  lockBulletAntiwind = true;
  // Presses in the first 0.2 s, such as the one that opened the card, do not close it.
  After(0.2f, [this] { lockBulletAntiwind = false; });
}

// Currency flights.

void UINotify::EnableCurrenryParticle(int32_t currency, int64_t amount, Node* origin,
                                      Node* target) {
  if (origin == nullptr || target == nullptr) {
    Log::Warning("tOrigin or tTartget is null !!!");
    return;
  }
  const int count = EmitterCount(currency, amount);
  if (count == 0) return;
  // Distance stretches the flight up to 2 units: at 0 it takes 0.36 s with a fade of 0.1 s, at 1
  // unit 0.66 s and 0.075 s, and from 2 units on 0.96 s and 0.05 s.
  const float t =
      std::clamp(glm::distance(origin->Position(), target->Position()) / 2.0f, 0.0f, 1.0f);
  const float flySeconds = 0.36f + 0.6f * t;
  const float fadeSeconds = 0.1f - 0.05f * t;
  GoldParticleSc& original = currency == kCoin ? *goldTemplate : *diamondTemplate;
  std::vector<Ref<Node>>& freeList = currency == kCoin ? goldFree : diamondFree;
  std::vector<Ref<Node>>& inUse = currency == kCoin ? goldInUse : diamondInUse;
  std::vector<Ref<Node>> emitters;
  for (int i = 0; i < count; ++i) {
    Ref<Node> emitter = Take(freeList, original.GetNode());
    inUse.push_back(emitter);
    // All emitters are placed and aimed now, but none plays until PlayFlights reaches it.
    emitter->SetActive(true);
    emitter->SetPosition(origin->Position());
    GoldParticleSc* fly = emitter->GetComponent<GoldParticleSc>().Get();
    fly->SetTargetTransform(target);
    fly->SetParticleInfo(12, flySeconds + 0.6f, 0.6f, fadeSeconds);
    emitters.push_back(emitter);
  }
  // Two routines run side by side and share only the numbers passed here, so the sounds follow the
  // computed flight time and not the emitters themselves.
  StartRoutine(PlayFlights(std::move(emitters), currency));
  StartRoutine(PlayCollectSounds(currency, flySeconds, count));
}

// One emitter after another, every 0.12 s; each goes back to its pool 3 s after it starts.
Routine UINotify::PlayFlights(std::vector<Ref<Node>> emitters, int32_t currency) {
  for (size_t i = 0; i < emitters.size(); ++i) {
    if (i > 0) co_await Seconds{0.12f};
    Ref<Node> emitter = emitters[i];
    // An emitter can be destroyed during the waits, so it is tested here and again in the timed
    // call.
    if (!emitter) continue;
    emitter->GetComponent<GoldParticleSc>()->Play();
    After(3, [this, emitter, currency] {
      if (!emitter) return;
      emitter->GetComponent<GoldParticleSc>()->Hide();
      emitter->SetActive(false);
      Drop(currency == kCoin ? goldInUse : diamondInUse, emitter.Get());
      (currency == kCoin ? goldFree : diamondFree).push_back(emitter);
    });
  }
}

// A collect sound every 0.16 s from about 1.16 s on, while the flights arrive.
Routine UINotify::PlayCollectSounds(int32_t currency, float flySeconds, int emitters) {
  // For one emitter and a flight of 0.36 s the end is 1.46 s, which leaves room for sounds at 1.16
  // s and 1.32 s; the next would be due at 1.48 s.
  const float end = 1 + flySeconds + 0.1f * static_cast<float>(emitters);
  float elapsed = 0;
  float next = 1.16f;
  while (elapsed < end) {
    co_await NextFrame{};
    elapsed += Time::DeltaTime();
    // At most one sound plays per frame. After a long frame, next lags behind and the missed
    // sounds follow in the coming frames, as long as the end is not reached.
    if (elapsed < next || elapsed >= end) continue;
    next += 0.16f;
    if (currency == kCoin)
      SoundMgr::Instance().Sound_Collect().PlayCollectCoin();
    else
      SoundMgr::Instance().Sound_Collect().PlayCollectDiamond();
  }
}

// The exit prompt and the toasts.

void UINotify::EnableExitGame() {
  // A repeated call does not extend the prompt; the first timer keeps running. Its handle is kept
  // so that a press can cancel it.
  if (isShowingExitGame) return;
  BubbleTools::SetActive(exitGame.Get(), true);
  isShowingExitGame = true;
  exitHide_ = After(stayTimeExitGame, [this] {
    BubbleTools::SetActive(exitGame.Get(), false);
    isShowingExitGame = false;
  });
}

void UINotify::BackToExit() {
  // Instance may open the overlay here, in which case the prompt is not showing yet and this first
  // press only shows it.
  UINotify* notify = Instance();
  if (notify == nullptr) return;
  if (notify->IsShowingExitGame())
    Loop::RequestQuit();
  else
    notify->EnableExitGame();
}

// Results other than the two shortages show nothing.
void UINotify::EnableConsumeResult(State::ConsumeResult result) {
  if (result == State::ConsumeResult::ShortageGold)
    ShowToast(LanguageUtil::GetValue("Info_Currency_NotEnough_Gold"), 1);
  else if (result == State::ConsumeResult::ShortageDiamond)
    ShowToast(LanguageUtil::GetValue("Info_Currency_NotEnough_Diamond"), 1);
}

void UINotify::EnableFloatingText(const std::string& text) {
  if (!text.empty()) ShowToast(text, 1.5f);
}

// Each toast is a clone of its own, so several can show at once.
void UINotify::ShowToast(const std::string& text, float seconds) {
  // Toasts are not pooled: each copy takes its text while being set up and is destroyed when its
  // time is over. The timed call holds its own reference and tests it, since the copy may be gone
  // earlier.
  Ref<Node> toast = TemplateCells::Copy(*consumeResultTemplate, consumeResultTemplate->Parent());
  // The toast is made at run time, so its label is looked up in it.
  if (Ref<Node> info = toast->Find("Info"); info && info->GetComponent<UILabel>())
    info->GetComponent<UILabel>()->SetText(text);
  else
    Log::Error("UINotify: the toast has no label \"Info\"");
  BubbleTools::SetActive(toast.Get(), true);
  After(seconds, [toast] {
    if (toast) Destroy(toast.Get());
  });
}

// The mission notice.

void UINotify::EnableMissionNotify(const UserItem::AchStateItem* state, float oldProgress,
                                   float newProgress, MissionNotify::NotifyType /*type*/) {
  if (state == nullptr) return;
  const AchCfg* table = GameData::Instance().ConfigFileMgr().AchCfg();
  if (table == nullptr) return;
  // The record carries only an id, and the texts, icons and target come from the table row. A
  // missing table or row returns before anything changes, so a notice already on screen stays as
  // it was.
  auto row = table->Dict().Find(state->m_Id);
  if (!row) return;
  missionNotify->SetInfo(*row, oldProgress, newProgress);
  BubbleTools::SetActive(&missionNotify->GetNode(), true);
  isShowingMissionNotify = true;
  // Each call's own wait hides it, in real time, through slow motion and pauses alike.
  StartRoutine(HideMissionNotify());
}

Routine UINotify::HideMissionNotify() {
  co_await RealSeconds{stayTimeMissionNotify};
  BubbleTools::SetActive(&missionNotify->GetNode(), false);
  isShowingMissionNotify = false;
}

// Text bubbles.

void UINotify::ReturnTextPoint(Node& bubble) {
  bubble.SetActive(false);
  bubble.SetParent(textPointTemplate->GetNode().Parent(), false);
  // The check keeps a bubble from standing twice in the free list, where Take could give it to two
  // anchors at once. Removing it from textPointInUse is left to the callers.
  if (!Holds(textPointFree, &bubble)) textPointFree.push_back(Ref<Node>(&bubble));
}

// Works as a switch for each anchor, recognising a bubble by the anchor's first child. While the
// lock holds, the call does nothing, whether it would show or take away.
void UINotify::EnableTextPoint(TextPoint::PointDir dir, const std::string& text, Node* anchor) {
  if (lockTextPoint || anchor == nullptr) return;
  // The same call on an anchor that holds a bubble takes it away.
  if (anchor->ChildCount() > 0 && Holds(textPointInUse, anchor->Child(0))) {
    Node& shown = *anchor->Child(0);
    // Dropped from the in-use list before it enters the free one, so that it is not in both.
    Drop(textPointInUse, &shown);
    ReturnTextPoint(shown);
    return;
  }
  Ref<Node> bubble = Take(textPointFree, textPointTemplate->GetNode());
  textPointInUse.push_back(bubble);
  Place(*bubble, *anchor);
  TextPoint& point = *bubble->GetComponent<TextPoint>();
  // Depths are set at each show because a pooled bubble still has those of its previous anchor.
  point.PlaceAbove(DepthOf(*anchor));
  point.SetTextInfo(dir, text);
  BubbleTools::SetActive(bubble.Get(), true);
  lockTextPoint = true;
  // For 0.2 s presses leave the bubbles open; after that any press returns all of them to the
  // pool.
  After(0.2f, [this] { lockTextPoint = false; });
}

void UINotify::EnableNewBoxTextPoint(TextPoint::PointDir dir, const std::string& text,
                                     Node* anchor) {
  if (anchor == nullptr) return;
  // This bubble is copied from the same template but never enters textPointInUse, which is why
  // OnClickScreen does not find it. A second call moves it to the new anchor with the new text.
  if (!newBoxTextPoint) {
    Node& original = textPointTemplate->GetNode();
    newBoxTextPoint = TemplateCells::Copy(original, original.Parent());
  }
  Place(*newBoxTextPoint, *anchor);
  TextPoint& point = *newBoxTextPoint->GetComponent<TextPoint>();
  point.PlaceAbove(DepthOf(*anchor));
  point.SetTextInfo(dir, text);
  BubbleTools::SetActive(newBoxTextPoint.Get(), true);
  isShowingNewBoxTextPoint = true;
}

void UINotify::DisableNewBoxTextPoint() {
  if (newBoxTextPoint) {
    newBoxTextPoint->SetActive(false);
    // The bubble is kept for the next show, and leaves its anchor so that it is not destroyed
    // along with it.
    newBoxTextPoint->SetParent(textPointTemplate->GetNode().Parent(), false);
  }
  isShowingNewBoxTextPoint = false;
}

}  // namespace brisvane
