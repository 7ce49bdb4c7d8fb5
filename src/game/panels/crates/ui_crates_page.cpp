/*
 * Runs the lobby page that holds the crate slots, the free crate and the start button. FadeIn does
 * the one-time Init, pops the cells in and starts the routine that reports the arrival; UpdateVal
 * then hands each crate cell its state. Offline, the page lies under a mask with just the connect
 * button raised, and a routine may move on to the level list. FadeIn and FadeOut both stop the
 * page's routines first, so a pending step never outlives the visit that started it.
 */
#include "game/panels/crates/ui_crates_page.h"

#include <algorithm>
#include <cctype>

#include "engine/core/convert.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_input.h"
#include "engine/widgets/ui_widget.h"
#include "game/frame/base/var.h"
#include "game/front/loading/ui_loading_logic.h"
#include "game/model/interact_data.h"
#include "game/model/managers/pop_window_mgr.h"
#include "game/net/messages/net_mgr.h"
#include "game/net/net_data.h"
#include "game/panels/menu/ui_main_menu.h"
#include "game/services/platform.h"
#include "game/single/tutorial_info_mgr.h"
#include "game/ui/bubble_mgr.h"
#include "game/ui/ui_mgr.h"
#include "game/ui/util/ui_util.h"

namespace brisvane {

// Some objects are bound twice: Connect as a node and as a bubble cell, and CrateSlot1 both as the
// first of the four slots and as the tutorial's slot. Moving one in the scene means changing both
// paths.
void UICratesPage::Describe(Class<UICratesPage>& c) {
  using P = UICratesPage;
  c.Base<PanelBase>()
      .Bind("crateVsList", &P::crateVsList,
            "Crates/CrateSlot1, Crates/CrateSlot2, Crates/CrateSlot3, Crates/CrateSlot4")
      .Bind("crateWinner", &P::crateWinner, "Crates/CrateSlot5")
      .Bind("crateFree", &P::crateFree, "Crates/FreeSupplyBtn")
      .Bind("tConnect", &P::tConnect, "Anchor_BottomL/Connect")
      .Bind("connectCell", &P::connectCell, "Anchor_BottomL/Connect")
      .Bind("offlineMask", &P::offlineMask, "Adapte_F/OfflineMask")
      .Bind("tutorialMask", &P::tutorialMask, "Adapte_F/TutorialMask")
      .Bind("tutorialSlot", &P::tutorialSlot, "Crates/CrateSlot1")
      .Bind("startShootBtn", &P::startShootBtn, "Anchor_Bottom/StartShootBtn")
      .Bind("tStartShootInfo", &P::tStartShootInfo, "StartShootBtn/BtnInfo")
      .Bind("tTapToStart", &P::tTapToStart, "StartShootBtn/TapToStart")
      .Bind("tuning", &P::tuning, "Tuning")
      .Bind("input_Score", &P::input_Score, "Tuning/Input")
      .Action("OnStartShootClick", &P::OnStartShootClick)
      .Action("OnClickConnect", &P::OnClickConnect)
      .Action("OnTuningSend", &P::OnTuningSend)
      .Action("OnMoreGamesBtnClick", &P::OnMoreGamesBtnClick);
}

bool UICratesPage::IsOffline() {
  return Game_InteractData().EnterGameMode() == State::EnterGameMode::OfflineMode;
}

void UICratesPage::Init() {
  if (isInit) return;
  isInit = true;
  bubbleMgr = GetComponent<BubbleMgr>();
  // The slots keep a way back to this page, so they need it before UpdateVal first sets their
  // state.
  for (const Ref<CardCrateVs>& slot : crateVsList) slot->SetICratePage(this);
  OfflineSetUp();
  TuningSetUp();
}

// Passes the mask's depth plus one, for example 51 for a mask at 50, so that the node draws and
// takes touches above it. A mask without a widget has no depth to go by, and the node is left
// alone.
void UICratesPage::RaiseAbove(Node& node, Node& mask) {
  Ref<UIWidget> cover = mask.GetComponent<UIWidget>();
  if (cover) UiUtil::AccumulaterDepth(&node, cover->Depth() + 1);
}

void UICratesPage::OfflineSetUp() {
  const bool offline = IsOffline();
  offlineMask->SetActive(offline);
  tConnect->SetActive(offline);
  // Online, the mask and the connect button have just been hidden and there is nothing more to do.
  if (!offline) return;
  RaiseAbove(*tConnect, *offlineMask);
  if (!Game_InteractData().IsGoEnterOffline()) StartRoutine(GoToOfflineLevels());
}

// Moves an offline player on to the level list after a short delay. FadeIn or FadeOut cancels it
// by stopping the page's routines.
Routine UICratesPage::GoToOfflineLevels() {
  co_await Seconds(kOfflineLevelsDelay);
  // The menu lessons of the tutorial are played on the lobby's pages: the level list waits
  // until they are over.
  while (TutorialInfoMgr::GetTutorialStep() >= TutorialStep::tutorial_open_box &&
         TutorialInfoMgr::GetTutorialStep() <= TutorialStep::tutorial_equip_upgrade)
    co_await NextFrame();
  // The menu bar is looked up after the waits, as it may not exist by then.
  if (UIMainMenu* bar = UIMainMenu::Instance()) bar->OnOfflineClick();
}

void UICratesPage::TuningSetUp() {
  tuning->SetActive(m_NetMgr().IsInTestServer());
  // Prefilled with a prefix and the current value, so the field shows the form ApplyTuning
  // expects.
  input_Score->SetValue(strCameraFovAdjust + std::to_string(Var::EXPAND_SIGHT_FOV_BUFF));
}

void UICratesPage::OnStartShootClick() {
  UIMgr* mgr = UIMgr::Instance();
  if (mgr == nullptr) return;
  // Comes before EnablePanel; the other way round, the match panel would be closed along with the
  // rest.
  mgr->DisableAllPanels();
  mgr->EnablePanel(UIPanelType::UIMatchField, UIPanelMode::Panel);
}

void UICratesPage::OnClickConnect() {
  if (!IsOffline()) return;
  Log::Info("OnClickConnect");
  UILoadingLogic::ReloadGame();
}

void UICratesPage::OnTuningSend() { ApplyTuning(input_Score->Value()); }

// Reads a prefix and a value split at the first underscore: "abc_12" becomes "ABC_12" with the
// value "12". Text without an underscore is ignored. Because the input is made upper case, a
// prefix has to be upper case to match.
void UICratesPage::ApplyTuning(std::string_view text) {
  std::string upper(text);
  // The character goes through unsigned char because toupper is undefined for negative values
  // other than EOF.
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
  Log::Info("Input val  = {}", upper);
  const size_t underscore = upper.find('_');
  if (underscore == std::string::npos) return;
  const std::string value = upper.substr(underscore + 1);
  auto starts = [&](const std::string& prefix) { return upper.starts_with(prefix); };
  // A value that is no number leaves the constant as it was.
  if (starts(strCameraFovAdjust)) {
    if (std::optional<int32_t> v = TryParseInt(value)) {
      Var::EXPAND_SIGHT_FOV_BUFF = *v;
      Log::Info("expand sight fov {}", *v);
    }
  } else if (starts(strSpeedSight)) {
    if (std::optional<float> v = TryParseFloat(value)) {
      Var::FOV_SCALE_SPEED_FACTOR = *v;
      Log::Info("fov scale speed factor {}", *v);
    }
  } else if (starts(strSlideScreenSpeed)) {
    if (std::optional<int32_t> v = TryParseInt(value)) {
      Var::SLIDE_SCREEN_SPEED_FACTOR = *v;
      Log::Info("slide screen speed {}", *v);
    }
  } else if (starts(strAttendScore)) {
    if (std::optional<int32_t> v = TryParseInt(value)) Log::Info("set attend score {}", *v);
  }
}

void UICratesPage::OnMoreGamesBtnClick() { Platform::ShowMoreGames(); }

float UICratesPage::FadeIn() {
  // Opened again during its exit, the page stays: the exit's removal is called off.
  StopAllRoutines();
  // Has to follow StopAllRoutines, since the first Init may start the routine that leads to the
  // level list.
  Init();
  // The connect cell joins the pop-in just offline. The search keeps it from being added again
  // when the page is reopened.
  if (IsOffline() && bubbleMgr &&
      std::find(bubbleMgr->bubbleList.begin(), bubbleMgr->bubbleList.end(), connectCell) ==
          bubbleMgr->bubbleList.end())
    bubbleMgr->bubbleList.push_back(connectCell);
  const float popIn = bubbleMgr ? bubbleMgr->FadeIn() : 0;
  StartRoutine(ReportArrival(popIn));
  return popIn;
}

// The pop-up chain starts as the page settles; offline the arrival is only counted.
Routine UICratesPage::ReportArrival(float popIn) {
  // Waits until kArrivalLead before the pop-in ends; a pop-in shorter than that gives zero, not a
  // negative wait.
  co_await Seconds(std::max(0.0f, popIn - kArrivalLead));
  Mgr::PopWindowMgr::Instance().Arrive_MainMenu();
}

float UICratesPage::FadeOut(bool dontDestroy) {
  // Leaving, the page neither hands over to the level list nor reports an arrival.
  StopAllRoutines();
  const float t = (bubbleMgr ? bubbleMgr->FadeOut() : 0) + kPopOutMargin;
  // The sign carries dontDestroy to DestroySelf, while the caller still gets the positive length
  // of the exit.
  DestroySelf(dontDestroy ? -t : t);
  return t;
}

void UICratesPage::UpdateVal() {
  // Online, the crate cells wait until the user data has arrived; offline there is no such
  // download to wait for.
  if (!IsOffline() && Game_NetData().State_CCUserData != NetDataState::SUCCESS) return;
  crateWinner->SetCrateState();
  crateFree->SetCrateState();
  // A slot's position in the list is the index it shows, so the order of the paths in Describe
  // matters.
  for (size_t k = 0; k < crateVsList.size(); ++k)
    crateVsList[k]->SetCrateState(static_cast<int32_t>(k));
}

void UICratesPage::UpdateLanguage() {
  SetText(tStartShootInfo.Get(), "BT_Start_Shoot");
  SetText(tTapToStart.Get(), "Topic_Tap_To_Start");
}

void UICratesPage::UpdateTutorial() {
  const TutorialStep step = TutorialInfoMgr::GetTutorialStep();
  // The prize crate's slot takes touches in the crate lesson only; the lessons after it keep the
  // whole page under the mask.
  const bool crateLesson = step == TutorialStep::tutorial_open_box;
  tutorialMask->SetActive(crateLesson || step == TutorialStep::tutorial_buy_specialoffer ||
                          step == TutorialStep::tutorial_equip_upgrade);
  // Outside the crate lesson a null node is passed, which returns the slot to its place under the
  // mask.
  slotRaised_.Set(crateLesson ? tutorialSlot.Get() : nullptr, tutorialMask.Get());
}

Node* UICratesPage::GetCrateFlyStartPosition() { return startShootBtn.Get(); }

}  // namespace brisvane
