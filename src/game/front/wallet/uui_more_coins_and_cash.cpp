/*
 * FadeIn reads the time of the last gift and shows either the watch button or the countdown, which
 * OnFrame then keeps up to date. A watched video returns through OnVideoCashCoinReward, which
 * stores the new time and draws the amounts; they reach the player record only in OnClaimClick.
 * The interval therefore runs from the video, not from the claim.
 */
#include "game/front/wallet/uui_more_coins_and_cash.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/convert.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/store.h"
#include "engine/motion/particle_system.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/frame/game_data.h"
#include "game/front/front_motion.h"
#include "game/front/wallet/uui_cash_and_gems.h"
#include "game/model/player_data.h"
#include "game/services/iron_source_ads_manager.h"
#include "game/single/video_reward_handler.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {
namespace {

// The default interval of 1,800,000 ms is 18,000,000,000 ticks.
constexpr uint64_t kTicksPerMs = 10000;

uint64_t NowTicks() { return static_cast<uint64_t>(Time::LocalTicks()); }

}  // namespace

void UUIMoreCoinsAndCash::Describe(Class<UUIMoreCoinsAndCash>& c) {
  c.Base<UIDialog>()
      .Required("BtnContainer", &UUIMoreCoinsAndCash::BtnContainer)
      .Required("TextContainer", &UUIMoreCoinsAndCash::TextContainer)
      .Field("TextTimer", &UUIMoreCoinsAndCash::TextTimer)
      .Field("BtnClose", &UUIMoreCoinsAndCash::BtnClose)
      .Required("RewardPanel", &UUIMoreCoinsAndCash::RewardPanel)
      .Field("GotCashText", &UUIMoreCoinsAndCash::GotCashText)
      .Field("GotCoinText", &UUIMoreCoinsAndCash::GotCoinText)
      .Field("CashParticle", &UUIMoreCoinsAndCash::CashParticle)
      .Field("CoinParticle", &UUIMoreCoinsAndCash::CoinParticle)
      .Field("TimerFill", &UUIMoreCoinsAndCash::TimerFill)
      .Field("TimeInterval", &UUIMoreCoinsAndCash::TimeInterval)
      .Action("OnWatchVideoClick", &UUIMoreCoinsAndCash::OnWatchVideoClick)
      .Action("OnLaterClick", &UUIMoreCoinsAndCash::OnLaterClick)
      .Action("OnCloseBtnClick", &UUIMoreCoinsAndCash::OnCloseBtnClick)
      .Action("OnClaimClick", &UUIMoreCoinsAndCash::OnClaimClick);
}

uint64_t UUIMoreCoinsAndCash::ElapsedMs(uint64_t nowTicks, uint64_t lastReward) {
  // Integer division drops the part of a millisecond: 15,999 ticks count as 1 ms.
  return (nowTicks - lastReward) / kTicksPerMs;
}

bool UUIMoreCoinsAndCash::IsReady(uint64_t elapsedMs, float intervalMs) {
  // With an interval of 1,800,000 ms, the same number elapsed gives 0 and is not ready; one more
  // gives -0.001 and is.
  return (intervalMs - static_cast<float>(elapsedMs)) / 1000 < 0;
}

std::string UUIMoreCoinsAndCash::CountdownText(float secondsLeft) {
  // The whole seconds that remain, so that 119.6 s reads "01 : 59" and never "01 : 60".
  const int64_t whole = std::max<int64_t>(0, SaturateToInt64(std::floor(secondsLeft))) % 3600;
  // 3725.4 s becomes 3725, then 125 within the hour, and reads "02 : 05". Time already past was
  // clamped to 0 and reads "00 : 00".
  return Format("{0:00} : {1:00}", whole / 60, whole % 60);
}

void UUIMoreCoinsAndCash::PopupThis() {
  if (UIMgr* mgr = UIMgr::Instance()) mgr->OpenDialog(UIPanelType::UUIMoreCoinsAndCash);
}

float UUIMoreCoinsAndCash::FadeIn() {
  isCurrentActive = true;
  isClaimed = false;
  // Runs before the base class fades the dialog in, so it appears with the right container already
  // chosen.
  InitStart();
  return UIDialog::FadeIn();
}

float UUIMoreCoinsAndCash::FadeOut(bool dontDestroy) {
  isCurrentActive = false;
  return UIDialog::FadeOut(dontDestroy);
}

void UUIMoreCoinsAndCash::InitStart() {
  const std::string stored = Store::GetText(kLastRewardKey, "00000000");
  // A value that is no number counts as never watched.
  std::optional<int64_t> parsed = TryParseInt64(stored);
  // Negative numbers are turned away too, since the cast to unsigned below would make an enormous
  // time of them.
  if (!parsed || *parsed < 0) {
    if (stored != "00000000") Log::Warning("LastReward \"{}\" is no time; counted as 0", stored);
    parsed = 0;
  }
  LastReward = static_cast<uint64_t>(*parsed);
  RewardAvailable = IsRewardReady();
  SetContainer(RewardAvailable, !RewardAvailable);
}

bool UUIMoreCoinsAndCash::IsRewardReady() const {
  return IsReady(ElapsedMs(NowTicks(), LastReward), TimeInterval);
}

float UUIMoreCoinsAndCash::SecondsLeft() const {
  // Falls below 0 once the interval has passed; CountdownText clamps that for the label.
  return (TimeInterval - static_cast<float>(ElapsedMs(NowTicks(), LastReward))) / 1000;
}

// The close button goes with the countdown, so it is hidden while the watch button is offered.
void UUIMoreCoinsAndCash::SetContainer(bool btnbool, bool textbool) {
  SetShown(BtnContainer.Get(), btnbool);
  SetShown(TextContainer.Get(), textbool);
  SetShown(BtnClose.Get(), textbool);
}

void UUIMoreCoinsAndCash::OnFrame() {
  // When the gift was ready at opening, InitStart has already shown the button and there is
  // nothing to count.
  if (RewardAvailable) return;
  if (IsRewardReady())
    SetContainer(true, false);
  else
    SetTimeText();
}

void UUIMoreCoinsAndCash::SetTimeText() {
  const float left = SecondsLeft();
  // Both sides are in seconds: 900 left of 1800 fills half, and the fill shrinks towards 0 as time
  // passes.
  if (TimerFill) TimerFill->SetFillAmount(left / (TimeInterval / 1000));
  if (TextTimer) TextTimer->SetText(CountdownText(left));
}

void UUIMoreCoinsAndCash::OnWatchVideoClick() {
  if (VideoRewardHandler* handler = VideoRewardHandler::Find())
    handler->rewardType = VideoRewardHandler::RewardType::CashCoin;
  // The payout calls OnVideoCashCoinReward.
  if (IronSourceAdsManager::instance) IronSourceAdsManager::instance->ShowRewardedVideo();
}

void UUIMoreCoinsAndCash::OnVideoCashCoinReward() {
  isClaimed = false;
  LastReward = NowTicks();
  // Written as decimal ticks, the form that InitStart parses when the dialog next opens.
  Store::SetText(kLastRewardKey, std::to_string(LastReward));
  RewardAvailable = false;
  PopupRewardPanel();
  SetContainer(false, true);
}

void UUIMoreCoinsAndCash::PopupRewardPanel() {
  // The amounts are only drawn and shown here; the members keep them until OnClaimClick pays them
  // out.
  RandomCash = Random::Game().Range(100, 300);
  RandomCoin = Random::Game().Range(10, 40);
  if (GotCashText) GotCashText->SetText("+" + std::to_string(RandomCash));
  if (GotCoinText) GotCoinText->SetText("+" + std::to_string(RandomCoin));
  brisvane::PopIn(RewardPanel.Get(), 0.3f, Ease::OutBounce);
}

void UUIMoreCoinsAndCash::OnClaimClick() {
  // The dialog stays open for 1.5 s after a claim, and without this test a second tap in that time
  // would pay again.
  if (isClaimed) return;
  isClaimed = true;
  if (CashParticle) CashParticle->Play();
  if (CoinParticle) CoinParticle->Play();
  {
    // Both amounts are saved together.
    Store::Batch batch;
    PlayerData& player = GameData::Instance().PlayerData();
    player.Offline_SetCash(RandomCash);
    player.Offline_SetCoin(RandomCoin);
    Store::Flush();  // a gift claimed is kept even if the game dies at once
  }
  // Comes after the balances have changed, as the top bar copies them from the record; in a scene
  // without the bar it is skipped.
  if (UUICashAndGems::Instance) UUICashAndGems::Instance->WriteBalances();
  StartRoutine(PopDownAfterClaim());
}

Routine UUIMoreCoinsAndCash::PopDownAfterClaim() {
  // Leaves the particles time to be seen before the dialog closes.
  co_await Seconds(1.5f);
  PopDownThis();
}

}  // namespace brisvane
