/*
 * Leads the player through the crate, the special offer and the equip and upgrade lessons by
 * moving the hole, hand and pointer from one control to the next. Clicks reported by UIMgr are
 * told apart by node name, and each accepted one completes a step in TutorialInfoMgr and starts
 * the next move. Where a step depends on the player's records, a routine waits for them and goes
 * back to an earlier step if they do not change in time. The lessons are chained through
 * TutorialCtrl, whose flags tell the next lesson where the player comes from.
 */
#include "game/panels/tutorial/ui_tutorial_menu_lessons.h"

#include <string_view>

#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "game/frame/base/state.h"
#include "game/frame/game_data.h"
#include "game/model/managers/box_mgr.h"
#include "game/model/player_asset_data.h"
#include "game/model/records/crate_records.h"
#include "game/net/tavrin_net_work.h"
#include "game/panels/store/ui_store.h"
#include "game/panels/tutorial/tutorial_ctrl.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {
namespace {

using BoxState = State::BoxTimeState;
using Point = UITutorial_BlackMaskSc::PointMode;

bool Named(const Node* node, std::string_view name) {
  return node != nullptr && node->Name() == name;
}
// Accepts the text anywhere in the name, so nodes with a prefix or suffix around it match too.
bool NameHas(const Node* node, std::string_view part) {
  return node != nullptr && node->Name().find(part) != std::string::npos;
}

// A wait on some state of the player's records, for at most `limit` seconds of unscaled time:
// true when the state came in time.
template <class Wanted>
Routine WaitFor(float limit, Wanted wanted, bool* inTime) {
  // The caller's inTime must outlive the wait. The callers here keep it as a local of the routine
  // that awaits this one, which lives on while it is suspended.
  float counted = 0;
  for (;;) {
    if (counted > limit) break;
    counted += Time::UnscaledDeltaTime();
    // The state is still looked at in the frame that passes the limit, but then counts as late:
    // with a limit of 5, a count going from 4.9 to 5.1 gives false even if the state has just
    // come.
    if (wanted()) {
      *inTime = counted <= limit;
      co_return;
    }
    co_await NextFrame();
  }
  *inTime = false;
}

}  // namespace

// What they share.

void UITutorial_MenuLesson::Init() {
  if (isInit) return;
  isInit = true;
  Listen(true);
}

void UITutorial_MenuLesson::Listen(bool on) {
  if (UIMgr* mgr = UIMgr::Instance()) {
    mgr->Do_OnAllClick(this, &UITutorial_MenuLesson::OnClickAll, false);
    if (on) mgr->Do_OnAllClick(this, &UITutorial_MenuLesson::OnClickAll, true);
  }
}

float UITutorial_MenuLesson::FadeOut(bool) {
  // The node lives on for fadeOutSeconds while the caller is told 0, so nothing waits for the
  // lesson to vanish.
  DestroySelf(fadeOutSeconds);
  return 0;
}

int32_t UITutorial_MenuLesson::CrateSlotState() {
  // The crate lesson looks at slot 0 only. A missing slot reads as Box_None, the same as an empty
  // one.
  UserItem::TimeBoxItem* slot = GameData::Instance().PlayerAssetData().GetTimeBoxs(0);
  return slot != nullptr ? slot->m_StateLoc() : static_cast<int32_t>(BoxState::Box_None);
}

bool UITutorial_MenuLesson::CrateSlotFilled() {
  return CrateSlotState() != static_cast<int32_t>(BoxState::Box_None);
}

// The crate.

void UITutorial_OpenCrate::Describe(Class<UITutorial_OpenCrate>& c) {
  using U = UITutorial_OpenCrate;
  c.Base<UITutorial_MenuLesson>()
      .Bind("tAnchorCrateVs", &U::tAnchorCrateVs, "AnchorCrateVs")
      .Bind("tPositionCrateVs", &U::tPositionCrateVs, "PositionCrateVs")
      .Bind("tGestureCrateVs", &U::tGestureCrateVs, "GestureCrateVs")
      .Bind("tAnchorUnlock", &U::tAnchorUnlock, "AnchorUnlock")
      .Bind("tPositionUnlock", &U::tPositionUnlock, "PositionUnlock")
      .Bind("tGestureUnlock", &U::tGestureUnlock, "GestureUnlock")
      .Bind("tAnchorImmOpen", &U::tAnchorImmOpen, "AnchorImmOpen")
      .Bind("tPositionImmOpen", &U::tPositionImmOpen, "PositionImmOpen")
      .Bind("tGestureImmOpen", &U::tGestureImmOpen, "GestureImmOpen")
      .Bind("tAnchorOpen", &U::tAnchorOpen, "AnchorOpen")
      .Bind("tPositionOpen", &U::tPositionOpen, "PositionOpen")
      .Bind("tGestureOpen", &U::tGestureOpen, "GestureOpen")
      .Action("OnClickUnlock", &U::OnClickUnlock)
      .Action("OnClickImmOpen", &U::OnClickImmOpen)
      .Action("OnClickOpen", &U::OnClickOpen);
}

void UITutorial_OpenCrate::Listen(bool on) {
  UITutorial_MenuLesson::Listen(on);
  // The crate's click is taken from CrateOpenMgr because it brings the slot's state along, which a
  // click on a plain node does not. Removing before adding keeps it to one registration.
  Mgr::CrateOpenMgr& crates = Mgr::CrateOpenMgr::Instance();
  crates.Do_OnClickCrateVs(this, &UITutorial_OpenCrate::OnClickCrateVs, false);
  if (on) crates.Do_OnClickCrateVs(this, &UITutorial_OpenCrate::OnClickCrateVs, true);
}

// Both the start of the lesson and the place it returns to when opening the crate fails. The hole
// jumps here without a glide.
void UITutorial_OpenCrate::Init_To_CrateVs() {
  PointAt(0.4f, tAnchorCrateVs.Get(), "Info_Turorial_Go_CrateVs");
  Do_SetGesture(0.45f, tGestureCrateVs.Get(), true);
  HoleAt(tPositionCrateVs.Get(), mask_CrateVsExtent);
}

void UITutorial_OpenCrate::OnClickCrateVs(ButtonBase*, int32_t, int32_t state) {
  // Crate clicks outside this step are ignored, so a later tap on the crate cannot throw the
  // lesson back.
  if (TutorialInfoMgr::GetTutorialCrateStep() != TutorialCrateStep::crateVs) return;
  // A crate that is ready has nothing to unlock or pay for, so the lesson completes the open step
  // and ends here.
  if (state == static_cast<int32_t>(BoxState::Box_CanOpen)) {
    TutorialInfoMgr::CompleteTutorialCrateStep(TutorialCrateStep::open);
    Open_To_None();
    return;
  }
  TutorialInfoMgr::CompleteTutorialCrateStep(TutorialCrateStep::crateVs);
  CrateVs_To_Unlock();
}

// Comes after the crate's click and again after an unlock that timed out. The hole glides from
// wherever it is, so both ways in work alike.
void UITutorial_OpenCrate::CrateVs_To_Unlock() {
  PointAt(0.6f, tAnchorUnlock.Get(), "Info_Turorial_Crate_Unlock");
  Do_SetGesture(0.65f, tGestureUnlock.Get(), true);
  GlideTo(tPositionUnlock.Get(), mask_UnlockExtent, 0.6f);
  Refresh();
}

void UITutorial_OpenCrate::OnClickAll(Node* clicked) {
  if (Named(clicked, "BtnUnlock")) OnClickUnlock();
  if (Named(clicked, "BtnOpenUseMoney")) OnClickImmOpen();
  if (Named(clicked, "BtnOpenCash")) OnClickOpen();
}

void UITutorial_OpenCrate::OnClickUnlock() {
  // The step is completed before the unlock has shown in the records; UnlockWait sets it back if
  // that does not happen in time.
  TutorialInfoMgr::CompleteTutorialCrateStep(TutorialCrateStep::unlock);
  // Drops the wait of an earlier click, so that a single wait decides how the lesson goes on.
  StopRoutine(wait_);
  wait_ = StartRoutine(UnlockWait());
}

void UITutorial_OpenCrate::OnClickImmOpen() {
  // Paying and free opening share OpenWait. The step is only noted here and completed there, once
  // the crate has really left its slot.
  tutorialCrateStep = TutorialCrateStep::immOpen;
  StopRoutine(wait_);
  wait_ = StartRoutine(OpenWait());
}

void UITutorial_OpenCrate::OnClickOpen() {
  tutorialCrateStep = TutorialCrateStep::open;
  StopRoutine(wait_);
  wait_ = StartRoutine(OpenWait());
}

Routine UITutorial_OpenCrate::UnlockWait() {
  CloseAll();
  // The hole shrinks to nothing on the unlock button, so no control is pointed out while the
  // answer is awaited.
  GlideTo(tPositionUnlock.Get(), glm::vec2(0), 0.2f);
  Refresh();
  bool inTime = false;
  co_await WaitFor(
      kUnlockLimit, [] { return CrateSlotState() == static_cast<int32_t>(BoxState::Box_Opening); },
      &inTime);
  if (inTime) {
    Unlock_To_ImmOpen();
  } else {
    // No unlock within kUnlockLimit: the step completed at the click is taken back and the same
    // button is shown again.
    TutorialInfoMgr::SetTutorialCrateStep(TutorialCrateStep::unlock);
    CrateVs_To_Unlock();
  }
}

void UITutorial_OpenCrate::Unlock_To_ImmOpen() {
  PointAt(0.3f, tAnchorImmOpen.Get(), "Info_Turorial_Crate_ImmOpen");
  Do_SetGesture(0.35f, tGestureImmOpen.Get(), true);
  GlideTo(tPositionImmOpen.Get(), mask_ImmOpenExtent, 0.3f);
  Refresh();
}

void UITutorial_OpenCrate::PanelUpdate() {
  // A crate whose unlock runs out while the lesson points at paying opens for free.
  if (TutorialInfoMgr::GetTutorialCrateStep() == TutorialCrateStep::immOpen &&
      CrateSlotState() == static_cast<int32_t>(BoxState::Box_CanOpen)) {
    // Moving the step on makes the check above fail from the next frame, so the change to free
    // opening happens once and the pointer's delay is not restarted every frame.
    TutorialInfoMgr::SetTutorialCrateStep(TutorialCrateStep::open);
    ImmOpen_To_Open();
  }
}

void UITutorial_OpenCrate::ImmOpen_To_Open() {
  PointAt(0.3f, tAnchorOpen.Get(), "Info_Turorial_Crate_Open");
  Do_SetGesture(0.4f, tGestureOpen.Get(), true);
  GlideTo(tPositionOpen.Get(), mask_OpenExtent, 0.3f);
  Refresh();
}

Routine UITutorial_OpenCrate::OpenWait() {
  CloseAll();
  GlideTo(tPositionUnlock.Get(), glm::vec2(0), 0.2f);
  Refresh();
  // Only the crate that was there empties the slot: a slot empty from the start opens nothing.
  const bool filled = CrateSlotFilled();
  bool inTime = false;
  co_await WaitFor(
      kOpenLimit, [filled] { return filled && !CrateSlotFilled(); }, &inTime);
  if (inTime) {
    TutorialInfoMgr::CompleteTutorialCrateStep(tutorialCrateStep);
    Open_To_None();
  } else {
    // The crate did not leave the slot within kOpenLimit. The retry begins at the crate itself,
    // since its state decides anew which way the lesson goes.
    TutorialInfoMgr::SetTutorialCrateStep(TutorialCrateStep::crateVs);
    Init_To_CrateVs();
  }
}

void UITutorial_OpenCrate::Open_To_None() {
  CloseAll();
  TutorialBlackMaskSc_SetFixedArea(0, 0, glm::vec3(0));
  Refresh();
  CloseLesson();
  Ref<TutorialCtrl> ctrl = TutorialCtrl::Instance();
  // Without a controller the lesson is closed all the same, but no other lesson follows.
  if (!ctrl) return;
  // Set before the next lesson is started: UITutorial_SpecialOffer reads it in UpdateAfterStart to
  // know that the crate's opening screen may still be up.
  ctrl->IsOpenCrate = true;
  if (TutorialInfoMgr::IsExecuteBuySpecialOfferTutorial()) {
    ctrl->OpenCrate_To_SpecialOffer();
  } else {
    // When the offer is not to be taught it is marked as done, just as Confirm_To_None does, and
    // the chain goes straight on to equipping.
    ctrl->IsSpecialOffer = true;
    ctrl->SpecialOffer_To_EquipUpgrade();
  }
}

// The special offer.

void UITutorial_SpecialOffer::Describe(Class<UITutorial_SpecialOffer>& c) {
  using U = UITutorial_SpecialOffer;
  c.Base<UITutorial_MenuLesson>()
      .Bind("tAnchorStore", &U::tAnchorStore, "AnchorStore")
      .Bind("tPositionStore", &U::tPositionStore, "PositionStore")
      .Bind("tGestureStore", &U::tGestureStore, "GestureStore")
      .Bind("tAnchorSpecialOffer", &U::tAnchorSpecialOffer, "AnchorSpecialOffer")
      .Bind("tPositionSpecialOffer", &U::tPositionSpecialOffer, "PositionSpecialOffer")
      .Bind("tGestureSpecialOffer", &U::tGestureSpecialOffer, "GestureSpecialOffer")
      .Bind("tAnchorPurchase", &U::tAnchorPurchase, "AnchorPurchase")
      .Bind("tPositionPurchase", &U::tPositionPurchase, "PositionPurchase")
      .Bind("tGesturePurchase", &U::tGesturePurchase, "GesturePurchase")
      .Bind("tAnchorConfirm", &U::tAnchorConfirm, "AnchorConfirm")
      .Bind("tPositionConfirm", &U::tPositionConfirm, "PositionConfirm")
      .Bind("tGestureConfirm", &U::tGestureConfirm, "GestureConfirm");
}

void UITutorial_SpecialOffer::Listen(bool on) {
  UITutorial_MenuLesson::Listen(on);
  // The closing of windows matters for one case: the crate's opening screen, whose end lets the
  // store step begin.
  PanelBase::Do_OnWindowClose(this, &UITutorial_SpecialOffer::OnWindowClose, false);
  if (on) PanelBase::Do_OnWindowClose(this, &UITutorial_SpecialOffer::OnWindowClose, true);
}

void UITutorial_SpecialOffer::UpdateAfterStart() {
  Ref<TutorialCtrl> ctrl = TutorialCtrl::Instance();
  UIMgr* mgr = UIMgr::Instance();
  // Straight from the crate lesson the crate's opening screen is up: the store waits for it to
  // close, but only while it is there to close. The opening lies under the lessons, so the mask
  // stays away until the store's step rather than darken the whole opening.
  if (ctrl && ctrl->IsOpenCrate && mgr != nullptr && mgr->IsPanelExist(UIPanelType::UIOpenCrate)) {
    HoleAt(tPositionStore.Get(), glm::vec2(0));
    // Hidden only after HoleAt, because setting an area shows the mask again.
    tutorialBlackMaskSc->SetExit(false);
    return;
  }
  Init_To_Store();
}

void UITutorial_SpecialOffer::OnWindowClose(UIPanelType type) {
  if (type == UIPanelType::UIOpenCrate) Init_To_Store();
}

void UITutorial_SpecialOffer::Init_To_Store() {
  UIStore::current_ItemUIType = UIStore::ItemUIType::Daily;
  // The empty hole gives the glide its starting point, so the hole grows on the store button
  // instead of travelling from its last place.
  HoleAt(tPositionStore.Get(), glm::vec2(0));
  GlideTo(tPositionStore.Get(), mask_ExtentStore, 0.3f);
  Do_SetGesture(0.3f, tGestureStore.Get(), true);
}

void UITutorial_SpecialOffer::OnClickAll(Node* clicked) {
  // Read once before the tests, so one click moves the lesson on by at most one step even though
  // completing a step changes it. Each button counts only in its own step: BtnBuy does nothing
  // while the step is purchase.
  const TutorialSpecialOfferStep step = TutorialInfoMgr::GetTutorialSpecialOfferStep();
  using S = TutorialSpecialOfferStep;
  if (Named(clicked, "StoreBtn") && step == S::go_store) {
    TutorialInfoMgr::CompleteTutorialSpecialOfferStep(S::go_store);
    Store_Complete();
  } else if (Named(clicked, "BtnBuy") && step == S::go_specialOffer) {
    TutorialInfoMgr::CompleteTutorialSpecialOfferStep(S::go_specialOffer);
    SpecialOffer_To_Purchase();
  } else if (Named(clicked, "BtnPurchase") && step == S::purchase) {
    TutorialInfoMgr::CompleteTutorialSpecialOfferStep(S::purchase);
    StopRoutine(wait_);
    wait_ = StartRoutine(PurchaseWait());
  } else if (Named(clicked, "BtnConfirm") && step == S::confirm) {
    TutorialInfoMgr::CompleteTutorialSpecialOfferStep(S::confirm);
    Confirm_To_None();
  }
}

void UITutorial_SpecialOffer::Store_Complete() {
  CloseAll();
  // The hole is closed for one second after the store button is pressed, and only then placed on
  // the offer.
  HoleAt(tPositionSpecialOffer.Get(), glm::vec2(0));
  After(1, [this] { Store_To_SpecialOffer(); });
}

void UITutorial_SpecialOffer::Store_To_SpecialOffer() {
  Do_SetGesture(0, tGestureSpecialOffer.Get(), true);
  PointAt(0.5f, tAnchorSpecialOffer.Get(), "Info_Turorial_Go_SpecialOffer");
  HoleAt(tPositionSpecialOffer.Get(), mask_ExtentSpecialOffer);
  Refresh();
}

// Also the way back from a purchase that timed out, so it relies on nothing but the present hole.
void UITutorial_SpecialOffer::SpecialOffer_To_Purchase() {
  Do_SetGesture(0.65f, tGesturePurchase.Get(), true);
  PointAt(0.6f, tAnchorPurchase.Get(), "Info_Turorial_SpecialOffer_Purchase");
  GlideTo(tPositionPurchase.Get(), mask_ExtentPurchase, 0.6f);
  Refresh();
}

Routine UITutorial_SpecialOffer::PurchaseWait() {
  CloseAll();
  HoleAt(tPositionConfirm.Get(), glm::vec2(0));
  bool inTime = false;
  // The sign of a finished purchase is the sight's unlock in the player's records, not the click
  // on the button.
  co_await WaitFor(
      kPurchaseLimit,
      [] {
        return GameData::Instance()
            .PlayerAssetData()
            .GetPartInfoItem(TutorialVar::EpuipUpgrade_SightId)
            .m_Unlock;
      },
      &inTime);
  // Offline no answer can ever bring the sight: the purchase counts as made rather than the
  // offer coming back for ever.
  if (inTime || !TavrinNetWork::NetMgr().IsConnected_WithLogined()) {
    After(0.4f, [this] { Purchase_To_Confirm(); });
    co_return;
  }
  // Still connected but no sight within kPurchaseLimit: the step goes back to purchase, and the
  // weapon popover is opened again so that there is a button to point at.
  TutorialInfoMgr::SetTutorialSpecialOfferStep(TutorialSpecialOfferStep::purchase);
  if (UIMgr* mgr = UIMgr::Instance())
    mgr->EnablePanel(UIPanelType::UIWeaponPopover1, UIPanelMode::SubPanel_Cache);
  SpecialOffer_To_Purchase();
}

void UITutorial_SpecialOffer::Purchase_To_Confirm() {
  Do_SetGesture(0.25f, tGestureConfirm.Get(), true);
  PointAt(0.2f, tAnchorConfirm.Get(), "Info_Turorial_SpecialOffer_Confirm");
  GlideTo(tPositionConfirm.Get(), mask_ExtentConfirm, 0.2f);
  Refresh();
}

void UITutorial_SpecialOffer::Confirm_To_None() {
  CloseAll();
  CloseLesson();
  Refresh();
  if (Ref<TutorialCtrl> ctrl = TutorialCtrl::Instance()) {
    // Set before the equip lesson starts, because Init_To_Arsenal reads it to choose where its
    // hole begins.
    ctrl->IsSpecialOffer = true;
    ctrl->SpecialOffer_To_EquipUpgrade();
  }
}

// Equip and upgrade.

void UITutorial_EquipUpgrade::Describe(Class<UITutorial_EquipUpgrade>& c) {
  using U = UITutorial_EquipUpgrade;
  c.Base<UITutorial_MenuLesson>()
      .Bind("tAnchorArsenal", &U::tAnchorArsenal, "AnchorArsenal")
      .Bind("tPositionArsenal", &U::tPositionArsenal, "PositionArsenal")
      .Bind("tGestureArsenal", &U::tGestureArsenal, "GestureArsenal")
      .Bind("tAnchorEquippedTab", &U::tAnchorEquippedTab, "AnchorEquippedTab")
      .Bind("tPositionEquippedTab", &U::tPositionEquippedTab, "PositionEquippedTab")
      .Bind("tGestureEquippedTab", &U::tGestureEquippedTab, "GestureEquippedTab")
      .Bind("tAnchorSelectedCard", &U::tAnchorSelectedCard, "AnchorSelectedCard")
      .Bind("tPositionSelectedCard", &U::tPositionSelectedCard, "PositionSelectedCard")
      .Bind("tGestureSelectedCard", &U::tGestureSelectedCard, "GestureSelectedCard")
      .Bind("tAnchorWeaponWindow", &U::tAnchorWeaponWindow, "AnchorWeaponWindow")
      .Bind("tPositionWeaponWindow", &U::tPositionWeaponWindow, "PositionWeaponWindow")
      .Bind("tGestureWeaponWindow", &U::tGestureWeaponWindow, "GestureWeaponWindow")
      .Bind("tAnchorEquip", &U::tAnchorEquip, "AnchorEquip")
      .Bind("tPositionEquip", &U::tPositionEquip, "PositionEquip")
      .Bind("tGestureEquip", &U::tGestureEquip, "GestureEquip")
      .Bind("tAnchorUpgrade", &U::tAnchorUpgrade, "AnchorUpgrade")
      .Bind("tPositionUpgrade", &U::tPositionUpgrade, "PositionUpgrade")
      .Bind("tGestureUpgrade", &U::tGestureUpgrade, "GestureUpgrade")
      .Bind("tAnchorConfirm", &U::tAnchorConfirm, "AnchorConfirm")
      .Bind("tPositionConfirm", &U::tPositionConfirm, "PositionConfirm")
      .Bind("tGestureConfirm", &U::tGestureConfirm, "GestureConfirm");
}

void UITutorial_EquipUpgrade::Init_To_Arsenal() {
  // As long as the last glide in Upgrade_To_None, so the panel is not destroyed before that glide
  // has run.
  fadeOutSeconds = 0.4f;
  // The bar lies at the screen's foot: the pointer stands above its tab, as the others do.
  PointAt(0.3f, tAnchorArsenal.Get(), "Info_Turorial_Go_Arsenal");
  Do_SetGesture(0.35f, tGestureArsenal.Get(), true);
  // From the special offer the hole starts where that lesson's last one was.
  Ref<TutorialCtrl> ctrl = TutorialCtrl::Instance();
  if (ctrl && ctrl->IsSpecialOffer)
    HoleAt(tPositionConfirm.Get(), mask_ExtentConfirm);
  else
    HoleAt(tPositionArsenal.Get(), glm::vec2(0));
  // Must follow the HoleAt above, whose hole is the start of this glide.
  GlideTo(tPositionArsenal.Get(), mask_ExtentArsenal, 0.3f);
}

void UITutorial_EquipUpgrade::OnClickAll(Node* clicked) {
  using S = TutorialEquipUpgradeStep;
  // The first matching name wins. The equipped tab and card are matched by part of their names,
  // the other controls by the whole name.
  if (Named(clicked, "ArsenalBtn")) {
    TutorialInfoMgr::CompleteTutorialEquipUpgradeStep(S::go_arsenal);
    Arsenal_Complete();
  } else if (NameHas(clicked, "Tab 2")) {
    TutorialInfoMgr::CompleteTutorialEquipUpgradeStep(S::go_equippedTab);
    EquippedTab_To_SelectedCard();
  } else if (NameHas(clicked, "CardWeaponEquiped")) {
    TutorialInfoMgr::CompleteTutorialEquipUpgradeStep(S::go_selected_card);
    SelectedCard_Complete();
  } else if (Named(clicked, "CardWeaponArenal")) {
    TutorialInfoMgr::CompleteTutorialEquipUpgradeStep(S::go_weapon_window);
    WeaponWindow_To_Equip();
  } else if (Named(clicked, "SelectBtn")) {
    TutorialInfoMgr::CompleteTutorialEquipUpgradeStep(S::equip);
    Equip_To_Upgrade();
  } else if (Named(clicked, "UpgradeBtn")) {
    TutorialInfoMgr::CompleteTutorialEquipUpgradeStep(S::upgrade);
    Upgrade_To_None();
  }
}

void UITutorial_EquipUpgrade::Arsenal_Complete() {
  CloseAll();
  HoleAt(tPositionEquippedTab.Get(), glm::vec2(0));
  Refresh();
  // The hole stays shut for 1.6 seconds after the arsenal button, and only then opens on the tab.
  After(1.6f, [this] { Arsenal_To_EquippedTab(); });
}

void UITutorial_EquipUpgrade::Arsenal_To_EquippedTab() {
  PointAt(0.3f, tAnchorEquippedTab.Get(), "Info_Turorial_Go_EquippedTab");
  Do_SetGesture(0.35f, tGestureEquippedTab.Get(), true);
  GlideTo(tPositionEquippedTab.Get(), mask_ExtentEquippedTab, 0.3f);
}

void UITutorial_EquipUpgrade::EquippedTab_To_SelectedCard() {
  PointAt(0.3f, tAnchorSelectedCard.Get(), "Info_Turorial_Go_Selected_Card");
  Do_SetGesture(0.35f, tGestureSelectedCard.Get(), true);
  GlideTo(tPositionSelectedCard.Get(), mask_ExtentSelectedCard, 0.3f);
  Refresh();
}

// Starts no next move of its own: the lesson rests with a closed hole until
// SetWeaponWindowPosition is called with the card to show.
void UITutorial_EquipUpgrade::SelectedCard_Complete() {
  CloseAll();
  HoleAt(tPositionWeaponWindow.Get(), glm::vec2(0));
  Refresh();
}

void UITutorial_EquipUpgrade::SetWeaponWindowPosition(Node* node) {
  // The card's place is known only at run time, so hand and hole are moved onto it. A null node
  // leaves them where the layout put them, and the lesson goes on all the same.
  if (node != nullptr) {
    tGestureWeaponWindow->SetPosition(node->Position());
    tPositionWeaponWindow->SetPosition(node->Position());
    // The pointer stands on the window's hole, above the card rather than over it.
    const glm::vec3 at = tPositionWeaponWindow->LocalPosition();
    // Half the hole's height above its centre is its upper edge: with the centre at y = 50 and a
    // height of 200, the pointer stands at y = 150.
    tAnchorWeaponWindow->SetLocalPosition(glm::vec3(at.x, at.y + mask_ExtentWeaponWindow.y / 2, 0));
  }
  SelectedCard_To_WeaponWindow();
}

void UITutorial_EquipUpgrade::SelectedCard_To_WeaponWindow() {
  PointAt(0.3f, tAnchorWeaponWindow.Get(), "Info_Turorial_Go_Weapon_Window");
  Do_SetGesture(0.35f, tGestureWeaponWindow.Get(), true);
  // The empty hole from SelectedCard_Complete still lies at the old place, so it is set again at
  // the moved node before the glide.
  HoleAt(tPositionWeaponWindow.Get(), glm::vec2(0));
  GlideTo(tPositionWeaponWindow.Get(), mask_ExtentWeaponWindow, 0.3f);
}

void UITutorial_EquipUpgrade::WeaponWindow_To_Equip() {
  // This step has no text, so no PointAt replaces the card's pointer and it has to be closed here.
  ClosePoint(false);
  Do_SetGesture(0.65f, tGestureEquip.Get(), true);
  GlideTo(tPositionEquip.Get(), mask_ExtentEquip, 0.6f);
}

void UITutorial_EquipUpgrade::Equip_To_Upgrade() {
  // Passing true takes the hand off the equip button at once, and it shows on the upgrade button
  // 0.45 seconds later, just after the 0.4 second glide ends.
  Do_SetGesture(0.45f, tGestureUpgrade.Get(), true);
  GlideTo(tPositionUpgrade.Get(), mask_ExtentUpgrade, 0.4f);
  Refresh();
}

void UITutorial_EquipUpgrade::Upgrade_To_None() {
  // The hole glides to mask_NoneExtent around the origin while the panel is closing. No controller
  // flag is set and no lesson is started after this one.
  TutorialBlackMaskSc_SetMoveToArea(0, 0, glm::vec3(mask_NoneExtent, 0), 0.4f);
  CloseAll();
  CloseLesson();
  Refresh();
}

}  // namespace brisvane
