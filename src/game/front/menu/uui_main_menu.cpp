/*
 * Switches the menu between the levels page, the arsenal page and the looks screen. A tap goes
 * through Choose, which moves the current page into menupre and the new one into menucur, then
 * tints the tabs, sends the previous page out and brings the current one in. The two sliding pages
 * are moved by tweens, while the looks screen is opened and closed through its own components.
 */
#include "game/front/menu/uui_main_menu.h"

#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_widget.h"
#include "game/frame/game_data.h"
#include "game/front/arsenal/uui_preview_selected.h"
#include "game/front/front_motion.h"
#include "game/front/looks/uui_player_get_up.h"
#include "game/front/menu/uui_levels.h"
#include "game/front/wallet/uui_cash_and_gems.h"
#include "game/model/interact_data.h"
#include "game/single/game_manager.h"

namespace brisvane {
namespace {

constexpr float kPageOut = 1500;  // layout pixels: a page slid off the screen

void TintButton(const std::vector<Ref<Node>>& button, Color color, float seconds, Ease ease) {
  // Element 0 is skipped and keeps its colour; the widgets on the later nodes take the tint.
  for (size_t i = 1; i < button.size(); ++i) {
    if (!button[i]) continue;
    for (const Ref<UIWidget>& widget : button[i]->GetComponents<UIWidget>())
      TintTo(widget.Get(), color, seconds, ease);
  }
}

}  // namespace

void UUIMainMenu::Describe(Class<UUIMainMenu>& c) {
  c.Field("Speed_MenuSelectedArrow", &UUIMainMenu::Speed_MenuSelectedArrow)
      .Field("EaseType_MenuSelectedArrow", &UUIMainMenu::EaseType_MenuSelectedArrow)
      .Field("ButtonMenuLevels", &UUIMainMenu::ButtonMenuLevels)
      .Field("ButtonMenuArsenal", &UUIMainMenu::ButtonMenuArsenal)
      .Field("ButtonMenuPlayerUI", &UUIMainMenu::ButtonMenuPlayerUI)
      .Field("ColorMenuIcon", &UUIMainMenu::ColorMenuIcon)
      .Field("_UUILevels", &UUIMainMenu::_UUILevels)
      .Field("PanelLevels", &UUIMainMenu::PanelLevels)
      .Field("PanelArsenal", &UUIMainMenu::PanelArsenal)
      .Field("animationduration", &UUIMainMenu::animationduration)
      .Field("InAnimationType", &UUIMainMenu::InAnimationType)
      .Field("OutAnimationType", &UUIMainMenu::OutAnimationType)
      .Action("OnBtn_MenuLevel_Click", &UUIMainMenu::OnBtn_MenuLevel_Click)
      .Action("OnBtn_MenuArsenal_Click", &UUIMainMenu::OnBtn_MenuArsenal_Click)
      .Action("OnBtn_MenuPlayerProfile_Click", &UUIMainMenu::OnBtn_MenuPlayerProfile_Click);
}

void UUIMainMenu::OnStarted() {
  menupre = kLevel;
  menucur = kLevel;
  Instance = this;
  Init_Extra();
}

// At the start both pages are the levels page, so it is sent out and at once called back to the
// middle.
void UUIMainMenu::Init_Extra() { EaseoutPrevious(menupre); }

void UUIMainMenu::Choose(std::string_view page) {
  // The looks screen closes itself on leaving, so a second tap on its tab must not leave it.
  if (page == kPlayerProfile && menucur == kPlayerProfile) return;
  // The old page must be kept before menucur is overwritten, since the slide out is chosen from
  // menupre. The call below does more than tint: it also sets off the page change.
  menupre = menucur;
  menucur = page;
  Set_Menu_Selected_BG(menucur);
}

void UUIMainMenu::OnBtn_MenuLevel_Click() { Choose(kLevel); }

void UUIMainMenu::OnBtn_MenuArsenal_Click() {
  // Tested before Choose, which would already have made the arsenal current. The preview thus
  // restarts on arriving at the page, not on a second tap there.
  if (menucur != kArsenal) StartRoutine(ResetWeaponPreviewAnimation());
  Choose(kArsenal);
}

void UUIMainMenu::OnBtn_MenuPlayerProfile_Click() { Choose(kPlayerProfile); }

void UUIMainMenu::Set_Menu_Selected_BG(std::string page) {
  // This order must match that of the page names below, as one index picks from both.
  const std::vector<Ref<Node>>* buttons[] = {&ButtonMenuLevels, &ButtonMenuArsenal,
                                             &ButtonMenuPlayerUI};
  const std::string_view pages[] = {kLevel, kArsenal, kPlayerProfile};
  int chosen = -1;
  for (int i = 0; i < 3; ++i)
    if (page == pages[i]) chosen = i;
  // A name that is no page leaves both the tints and the pages as they are.
  if (chosen < 0) return;
  for (int i = 0; i < 3; ++i) {
    // Colour 1 is for the chosen tab and colour 0 for the others; a colour missing from the list
    // leaves those tabs untinted.
    const size_t index = i == chosen ? 1 : 0;
    if (index < ColorMenuIcon.size())
      TintButton(*buttons[i], ColorMenuIcon[index], animationduration, EaseType_MenuSelectedArrow);
  }
  EaseoutPrevious(menupre);
}

void UUIMainMenu::SlidePage(Node* page, float x, Ease ease, bool thenEaseIn) {
  if (page == nullptr) {
    // A missing page must not stop the change, so the next one still comes in.
    if (thenEaseIn) EaseInCurrent();
    return;
  }
  Tween& tween = Tweens::MoveLocal(*page, {x, 0, 0}, animationduration).SetEase(ease);
  if (!thenEaseIn) return;
  // The looks screen waits until the old page is fully out, while the other pages slide in
  // alongside it. From arsenal to looks, the arsenal first travels to 1500 and only then does the
  // screen open. EaseInCurrent reads menucur when it runs, so a late callback follows the newest
  // choice.
  if (menucur == kPlayerProfile)
    tween.OnComplete(this, [this] { EaseInCurrent(); });
  else
    EaseInCurrent();
}

void UUIMainMenu::EaseoutPrevious(std::string page) {
  if (page == kLevel) {
    SlidePage(PanelLevels.Get(), -kPageOut, OutAnimationType, true);
  } else if (page == kArsenal) {
    SlidePage(PanelArsenal.Get(), kPageOut, OutAnimationType, true);
  } else if (page == kPlayerProfile) {
    // The looks screen has no slide here to wait for, so the next page comes in straight after the
    // close.
    if (UUIPlayerGetUp::Instance) UUIPlayerGetUp::Instance->OnCloseBtnClick();
    EaseInCurrent();
  }
}

void UUIMainMenu::EaseInCurrent() {
  if (menucur == kLevel) {
    // Passing false ends the chain here; true would call EaseInCurrent again from within itself.
    SlidePage(PanelLevels.Get(), 0, InAnimationType, false);
  } else if (menucur == kArsenal) {
    SlidePage(PanelArsenal.Get(), 0, InAnimationType, false);
  } else if (menucur == kPlayerProfile) {
    if (UUICashAndGems::Instance) UUICashAndGems::Instance->OnPlayerSetupClick();
  }
}

Routine UUIMainMenu::ResetWeaponPreviewAnimation() {
  if (UUIPreviewSelected::Instance) UUIPreviewSelected::Instance->PlayPreviewState(false);
  co_await Seconds(1);
  // Looked up again, as the preview may have gone during the second's wait.
  if (UUIPreviewSelected::Instance) UUIPreviewSelected::Instance->PlayPreviewState(true);
}

Routine UUIMainMenu::CurrentLevelSnaping() {
  // Waits as long as a page slide takes, so that the list is measured at rest.
  co_await Seconds(animationduration);
  const int32_t stage = GameData::Instance().InteractData().CurrentStageId();
  UUILevels* levels = _UUILevels.Get();
  // The range test must come before the lookup, which uses stage - 1 as its index. The button may
  // still be null while the list is being built.
  if (levels == nullptr || !GameManager::IsLevel(stage) || !levels->AllLevelButton[stage - 1])
    co_return;
  levels->SnapToOccupied(&levels->AllLevelButton[stage - 1]->GetNode());
}

}  // namespace brisvane
