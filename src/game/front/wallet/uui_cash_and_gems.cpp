/*
 * Starts three routines when the bar starts: one shows the balances, the other two animate the
 * gift's badge and hint. The numbers come from the player record through WriteBalances, so a
 * change goes into the record first and the labels are rewritten afterwards. giftOpened_ links the
 * gift button to both loops: the click sets it, and each loop reads it once a round to decide
 * whether to go on.
 */
#include "game/front/wallet/uui_cash_and_gems.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/motion/particle_system.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "game/frame/game_data.h"
#include "game/front/front_motion.h"
#include "game/front/looks/uui_player_get_up.h"
#include "game/front/wallet/uui_more_coins_and_cash.h"
#include "game/model/player_data.h"
#include "game/single/uui_setting.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {
namespace {

// A scene without a panel manager counts as having no dialog open, so the hint may still show
// there.
bool DialogOpen() {
  const UIMgr* panels = UIMgr::Instance();
  return panels != nullptr && !panels->IsSubPanelEmtpy();
}

}  // namespace

void UUICashAndGems::Describe(Class<UUICashAndGems>& c) {
  c.Field("_UUIPlayerGetUP", &UUICashAndGems::_UUIPlayerGetUP)
      .Field("PanelCash", &UUICashAndGems::PanelCash)
      .Field("PanelCoin", &UUICashAndGems::PanelCoin)
      .Field("TextCash", &UUICashAndGems::TextCash)
      .Field("TextCoin", &UUICashAndGems::TextCoin)
      .Field("IconCash", &UUICashAndGems::IconCash)
      .Field("IconCoin", &UUICashAndGems::IconCoin)
      .Field("PlusIcon", &UUICashAndGems::PlusIcon)
      .Field("MsgClickToMore", &UUICashAndGems::MsgClickToMore)
      .Field("ParticleDeductCash", &UUICashAndGems::ParticleDeductCash)
      .Field("ParticleDeductCoin", &UUICashAndGems::ParticleDeductCoin)
      .Action("UpdateCashAndGemsInfo", &UUICashAndGems::UpdateCashAndGemsInfo)
      .Action("OnClick_Setting", &UUICashAndGems::OnClick_Setting)
      .Action("OnClick_MoreCashAndCoin", &UUICashAndGems::OnClick_MoreCashAndCoin);
}

void UUICashAndGems::OnStarted() {
  Instance = this;
  StartRoutine(Set_Cash_And_Gems());
  StartRoutine(AnimatePopupIcon());
  StartRoutine(AnimateMsgClickPopup());
  InitPlayerLookInfo();
}

Routine UUICashAndGems::AnimatePopupIcon() {
  while (true) {
    co_await Seconds(0);
    // Tested once a round, so a click during the 20 s wait ends the loop when that wait is over.
    if (giftOpened_) co_return;
    // The badge grows to 1.5 and shrinks back only when that tween completes, so the two never
    // pull on the scale together.
    if (Tween* grow = ScaleTo(PlusIcon.Get(), 1.5f, 0.3f, Ease::OutBounce)) {
      Ref<Node> icon = PlusIcon;
      grow->OnComplete(this, [icon] { ScaleTo(icon.Get(), 1, 0.3f, Ease::InBack); });
    }
    co_await Seconds(20);
  }
}

// With no dialog about, the hint comes up 5 s after the start, stays 3 s and returns 65 s after it
// went: 60 s at the end of a round and 5 s at the start of the next.
Routine UUICashAndGems::AnimateMsgClickPopup() {
  do {
    co_await Seconds(5);
    // The hint points at a button that a dialog would cover: it waits for the menu to be clear,
    // and goes as soon as a dialog opens over it.
    co_await Until{[] { return !DialogOpen(); }};
    ScaleTo(MsgClickToMore.Get(), 1, 0.2f, Ease::OutBounce);
    const double shownUntil = Time::GameTime() + 3;
    co_await Until{[shownUntil] { return Time::GameTime() >= shownUntil || DialogOpen(); }};
    ScaleTo(MsgClickToMore.Get(), 0, 0.2f, Ease::InBack);
    co_await Seconds(60);
  } while (!giftOpened_);
}

void UUICashAndGems::InitPlayerLookInfo() { GameData::Instance().InitPlayerLookInfo(); }

void UUICashAndGems::UpdateCashAndGemsInfo() { StartRoutine(Set_Cash_And_Gems()); }

// The names cross over: the cash label takes coin() and the coin label takes gem(). Pairing them
// by name would swap the two balances on screen.
void UUICashAndGems::WriteBalances() {
  const PlayerData& player = GameData::Instance().PlayerData();
  if (TextCash) TextCash->SetText(std::to_string(player.coin()));
  if (TextCoin) TextCoin->SetText(std::to_string(player.gem()));
}

Routine UUICashAndGems::Set_Cash_And_Gems() {
  co_await Seconds(0);
  SetShown(PanelCash.Get(), true);
  SetShown(PanelCoin.Get(), true);
  for (Node* icon : {IconCash.Get(), IconCoin.Get()}) ScaleTo(icon, 1, 1, Ease::OutBounce);
  WriteBalances();
  for (UILabel* label : {TextCash.Get(), TextCoin.Get()})
    if (label) ScaleTo(&label->GetNode(), 1, 1, Ease::OutBounce);
}

void UUICashAndGems::OnClick_Setting() { UUISetting::Popup_Setting(); }

void UUICashAndGems::OnClick_MoreCashAndCoin() {
  // Set by the click itself, whether or not a video is then watched.
  giftOpened_ = true;
  UUIMoreCoinsAndCash::PopupThis();
}

void UUICashAndGems::OnPlayerSetupClick() {
  // A screen assigned to the field wins over the shared instance; with neither, the click does
  // nothing.
  UUIPlayerGetUp* looks = _UUIPlayerGetUP ? _UUIPlayerGetUP.Get() : UUIPlayerGetUp::Instance.Get();
  if (looks == nullptr) return;
  looks->GetNode().SetActive(true);
  const PlayerData& player = GameData::Instance().PlayerData();
  looks->InitPlayer(static_cast<int32_t>(player.roleid_face_head()),
                    static_cast<int32_t>(player.roleskinid_cloth()));
}

void UUICashAndGems::DeductCashandGems(int32_t cash_val, int32_t coin_val) {
  PlayerData& player = GameData::Instance().PlayerData();
  // Offline_SetCash and Offline_SetCoin take a signed change, not a new balance: a price of 50 is
  // passed as -50.
  player.Offline_SetCash(-cash_val);
  if (coin_val > 0) player.Offline_SetCoin(-coin_val);
  // Only the cash label asks for the sound, so a price in both currencies plays it once.
  AnimateDeduction(TextCash.Get(), ParticleDeductCash.Get(), true);
  if (coin_val > 0) AnimateDeduction(TextCoin.Get(), ParticleDeductCoin.Get(), false);
}

void UUICashAndGems::AnimateDeduction(UILabel* label, ParticleSystem* effect, bool sound) {
  if (label == nullptr) return;
  Ref<ParticleSystem> played(effect);
  Tween* out = ScaleTo(&label->GetNode(), 0, 0.2f, Ease::InBack);
  // The text changes while the label is at scale 0, so the number is never seen to jump. Effect
  // and sound follow once it is back, about 0.4 s after the start.
  out->OnComplete(this, [this, label, played, sound] {
    WriteBalances();
    ScaleTo(&label->GetNode(), 1, 0.2f, Ease::OutBounce)->OnComplete(this, [this, played, sound] {
      if (played) played->Play();
      if (!sound) return;
      if (Ref<AudioSource> source = GetComponent<AudioSource>()) source->Play();
    });
  });
}

}  // namespace brisvane
