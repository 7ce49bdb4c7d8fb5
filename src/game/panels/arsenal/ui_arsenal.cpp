/*
 * Runs the arsenal panel as a host over a list of child views: the equipped weapon's picture and
 * statistics, the row of equipped cards, then the lists of items by kind. The host passes fades,
 * value changes, notices and lesson changes down, and the views read the player data and the
 * config tables themselves. A tap on an equipped card goes back up to the host, which reorders the
 * lists for that kind and scrolls to the equipped row. Places 0 and 1 of panelBase_Items are
 * indexed directly, so the order of that list matters.
 */
#include "game/panels/arsenal/ui_arsenal.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/core/log.h"
#include "engine/motion/tweener.h"
#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_model_view.h"
#include "engine/widgets/ui_scroll_view.h"
#include "engine/widgets/ui_spring_panel.h"
#include "game/battle/play/game_mgr.h"
#include "game/cards/weapon/weapon_info.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/language_util.h"
#include "game/config/rows/weapon_rows.h"
#include "game/frame/base/scene_name_util.h"
#include "game/frame/game_data.h"
#include "game/frame/time/time_util.h"
#include "game/model/interact_data.h"
#include "game/model/player_asset_data.h"
#include "game/model/player_data.h"
#include "game/panels/arsenal/ui_weapon_display.h"
#include "game/panels/main/ui_scene_mgr.h"
#include "game/panels/tutorial/tutorial_ctrl.h"
#include "game/single/tutorial_info_mgr.h"
#include "game/ui/bubble_cell_base.h"
#include "game/ui/bubble_mgr.h"
#include "game/ui/lists/tables.h"
#include "game/ui/lists/template_cells.h"
#include "game/ui/ui_mgr.h"
#include "game/ui/util/text_color_util.h"
#include "game/ui/util/ui_util.h"

namespace brisvane {

using UserItem::UserWeaponItem;
using UserItem::WeaponItem;

namespace {

template <class Row>
CfgRow<Row> RowOf(const Table<Row>* table, int32_t id) {
  // An absent table gives an empty row, so callers can hand the result on without testing the
  // table first.
  return table != nullptr ? (*table)[id] : CfgRow<Row>();
}

bool InEquipUpgradeLesson() {
  return TutorialInfoMgr::GetTutorialStep() == TutorialStep::tutorial_equip_upgrade;
}

// The one stage that shows the equipped weapon, in a scene with showcases.
WeaponDisplaySingle* ArsenalStage() {
  // The scene manager, its display and the stage may each be absent. All three cases end in null,
  // so a caller tests only once.
  UISceneMgr* scene = UISceneMgr::Instance();
  UIWeaponDisplay* display = scene != nullptr ? scene->m_uiWeaponDisplay() : nullptr;
  return display != nullptr ? display->FindArsenal() : nullptr;
}

}  // namespace

// ---- the host

void UIArsenal::Describe(Class<UIArsenal>& c) {
  c.Base<PanelBase>()
      .Field("panelBase_Items", &UIArsenal::panelBase_Items)
      .Required("m_ScrollView", &UIArsenal::m_ScrollView)
      .Required("m_Table", &UIArsenal::m_Table)
      .Required("tPanel1", &UIArsenal::tPanel1)
      .Required("tPanel2", &UIArsenal::tPanel2)
      .Required("labRemainTime", &UIArsenal::labRemainTime)
      .Action("OnClickBack", &UIArsenal::OnClickBack);
}

void UIArsenal::Init() {
  m_Table->Reposition();
  // Places 0 and 1 hold the properties and the equipped row, so the lists are looked for from
  // place 2 on. The map has one entry for each kind: a second list of the same kind would replace
  // the first.
  for (size_t i = 2; i < panelBase_Items.size(); ++i)
    if (Ref<UIArsenalExhibit> exhibit = panelBase_Items[i]->GetComponent<UIArsenalExhibit>())
      map_Exhibit[exhibit->ITEM_TYPE] = exhibit;
  order_ = WeaponRules::ExhibitOrder(Item::ItemType::Gun);
}

// Starts the views together and returns the longest time that one of them reports. An equipped row
// with 0.2 s and a list with 0.5 s give at least 0.5 s.
float UIArsenal::FadeIn() {
  SetArsenalType();
  StartRoutine(SortAtEndOfFrame());
  float longest = 0;
  for (const Ref<PanelBase>& view : panelBase_Items) {
    view->GetNode().SetActive(true);
    longest = std::max(longest, view->FadeIn());
  }
  return longest;
}

Routine UIArsenal::SortAtEndOfFrame() {
  // FadeIn starts this routine before it switches the views on. Waiting for the end of the frame
  // lets that loop finish before the table is laid out.
  co_await EndOfFrame();
  ExhibitSort(Item::ItemType::Gun, true);
}

float UIArsenal::FadeOut(bool dontDestroy) {
  // The lists go first, then the equipped row once the list under it has, then the properties.
  auto* equipped = panelBase_Items.size() > 1
                       ? panelBase_Items[1]->GetComponent<UIArsenalEquipped>().Get()
                       : nullptr;
  auto* properties = !panelBase_Items.empty()
                         ? panelBase_Items[0]->GetComponent<UIArsenalProperties>().Get()
                         : nullptr;
  float longest = 0;
  // Goes from the last view to the first, because a lower view's time becomes the delay of one
  // above it. If the list under the equipped row reports 0.3 s, the row reports 0.3 + 0.2 = 0.5 s,
  // and the properties then report 0.5 + 0.4 = 0.9 s.
  for (size_t i = panelBase_Items.size(); i-- > 0;) {
    PanelBase& view = *panelBase_Items[i];
    const float seconds = view.FadeOut(dontDestroy);
    longest = std::max(longest, seconds);
    // ExhibitSort gives the name Info3 to the container of the first list in the current order, so
    // this finds that list whatever its kind. Renaming the containers differently there would
    // leave the row without its delay.
    if (equipped != nullptr && view.GetNode().Parent() != nullptr &&
        view.GetNode().Parent()->Name() == "Info3")
      equipped->delayFadeOutTime = seconds;
    if (i == 1 && properties != nullptr) properties->delayFadeOutTime = seconds;
  }
  // The sign tells DestroySelf which case it is: negative when the panel is not to be destroyed.
  // The time returned to the caller stays positive.
  DestroySelf(dontDestroy ? -longest : longest);
  return longest;
}

void UIArsenal::UpdateVal() {
  // The views refresh themselves as they are shown; the broadcast that comes with the showing
  // would refresh them twice.
  if (isInitUpdateVal) {
    // Only one call is skipped. OnPanelDisable sets the flag again for the next showing.
    isInitUpdateVal = false;
    return;
  }
  for (const Ref<PanelBase>& view : panelBase_Items) view->UpdateVal();
}

void UIArsenal::UpdateNotify() {
  for (const Ref<PanelBase>& view : panelBase_Items) view->UpdateNotify();
}

void UIArsenal::UpdateTutorial() {
  // During the lesson the list cannot be scrolled, so the cards stay where they are. The same line
  // frees it again once the lesson is over.
  m_ScrollView->SetEnabled(!InEquipUpgradeLesson());
  for (const Ref<PanelBase>& view : panelBase_Items) view->UpdateTutorial();
}

void UIArsenal::OnPanelDisable() {
  // Puts the battle scene's light back as SetArsenalType found it. Where no light was taken, as in
  // the main menu, there is nothing to restore.
  if (gunLight_) {
    gunLight_->SetPosition(originLightPosition);
    gunLight_->SetEulerAngles(originLightEulerAngles);
  }
  isInitUpdateVal = true;
}

void UIArsenal::OnEscapeKeyPressed() { LeaveForHomePage(); }

void UIArsenal::OnClickBack() { OnEscapeKeyPressed(); }

void UIArsenal::SetArsenalType() {
  // In the main menu both panels are hidden and the rest is skipped: the light and the clock
  // matter only when the arsenal is opened from a battle.
  if (SceneNameUtil::IsMianUI()) {
    tPanel1->SetActive(false);
    tPanel2->SetActive(false);
    return;
  }
  if (GameMgr* game = GameMgr::Instance()) {
    // The light is made at run time by the battle's own scene, outside this template.
    gunLight_ = game->GetNode().Find("Gun light");
    // The light's pose is stored before it is changed, so that OnPanelDisable can restore it.
    // Swapping the two steps would store the arsenal's own pose instead.
    if (gunLight_) {
      originLightEulerAngles = gunLight_->EulerAngles();
      originLightPosition = gunLight_->Position();
      gunLight_->SetPosition(glm::vec3(0, -100, 0));
      gunLight_->SetEulerAngles(glm::vec3(45, 0, 0));
    }
  }
  tPanel1->SetActive(true);
  tPanel2->SetActive(true);
  if (Game_InteractData().Match_GameMode() == State::GameMode::Single)
    labRemainTime->GetNode().SetActive(false);
}

void UIArsenal::ExhibitSort(Item::ItemType itemType, bool isFadeIn) {
  order_ = WeaponRules::ExhibitOrder(itemType);
  // The order is carried by the containers' names, numbered from 3. A kind without a list is
  // skipped but keeps its number: if the second kind is missing, the names run Info3, Info5 and so
  // on.
  for (size_t i = 0; i < order_.size(); ++i) {
    auto it = map_Exhibit.find(order_[i]);
    if (it == map_Exhibit.end() || !it->second) continue;
    if (Node* container = it->second->GetNode().Parent())
      container->SetName(fmt::format("Info{}", i + 3));
  }
  // On opening, the table is laid out and the scroll goes back to its start. After a tap on a card
  // the table uses its moving layout instead, and the view springs to the equipped row.
  if (isFadeIn) {
    m_Table->Reposition();
    m_ScrollView->ResetPosition();
  } else {
    m_Table->Move_Reposition();
    BackToEquipped();
  }
}

void UIArsenal::BackToEquipped() {
  if (panelBase_Items.size() < 2) return;
  Node* container = panelBase_Items[1]->GetNode().Parent();
  if (container == nullptr) return;
  const Ref<UIWidget> widget = container->GetComponent<UIWidget>();
  const float h = widget ? static_cast<float>(widget->Height()) : 0;
  const float width = static_cast<float>(Input::ScreenWidth());
  const float height = static_cast<float>(Input::ScreenHeight());
  // A container without a widget counts as height 0, and a screen height of 0 gives a ratio of 0
  // instead of a division by zero. A screen of 1920 by 1080 passes about 1.78.
  const float target = WeaponRules::EquippedSpringTarget(container->LocalPosition().y, h,
                                                         height > 0 ? width / height : 0);
  SpringPanel::Begin(m_ScrollView->GetNode(), glm::vec3(0, target, container->LocalPosition().z),
                     8);
}

void UIArsenal::SetWeaponWindowPosition() {
  if (!InEquipUpgradeLesson()) return;
  // Half a second for the lists to lay their cells out after the sort.
  After(0.5f, [this] {
    // All the lists are asked, but only the sight list that holds the lesson's card acts; the
    // others find no such card and return.
    for (const auto& [kind, exhibit] : map_Exhibit)
      if (exhibit) exhibit->SetWeaponWindowPosition();
  });
}

void UIArsenal::UpdateRemainTime(float timeRemain, float totalTime, int32_t gameMode,
                                 int32_t playTurn) {
  // While the panel is hidden, lastRemainTime is not touched either, so the first call with a new
  // second after it shows again brings the clock up to date.
  if (!GetNode().ActiveInHierarchy()) return;
  // The label changes at most once for each whole second: 12.9 and 12.1 both truncate to 12, so
  // the second of these calls returns early.
  const int64_t whole = SaturateToInt64(std::trunc(timeRemain));
  if (whole == lastRemainTime) return;
  lastRemainTime = whole;
  labRemainTime->SetText(TimeUtil::GetTimeString_ms(timeRemain));
  using Mode = State::GameMode;
  const auto mode = static_cast<Mode>(gameMode);
  // remainTimeColor remembers the colour last applied, 1 for white, 2 for green and 3 for red, so
  // the label is recoloured only when the colour changes.
  auto colour = [this](int wanted, auto apply) {
    if (remainTimeColor != wanted) {
      remainTimeColor = wanted;
      apply();
    }
  };
  // Player 2's turn is green however little time is left, because it returns before the half-time
  // test below.
  if (mode == Mode::Round && playTurn == static_cast<int32_t>(State::PlayerTurn::TurnP2)) {
    colour(2, [this] {
      TextColorUtil::SetTextColor(labRemainTime.Get(), TextColorUtil::TextColorType::Green);
    });
    return;
  }
  // Only player 1's turn in Round mode and the Timing mode get past these two tests. In other
  // cases the text is already updated and the colour stays as it was.
  if (mode == Mode::Round && playTurn != static_cast<int32_t>(State::PlayerTurn::TurnP1)) return;
  if (mode != Mode::Round && mode != Mode::Timing) return;
  // Exactly half counts as red: with a total of 30 s the change comes at 15 s. The bubble call
  // below is made again on each new second in the red half, not just when the colour changes.
  if (timeRemain <= totalTime / 2) {
    colour(3, [this] {
      TextColorUtil::SetTextColor(labRemainTime.Get(), TextColorUtil::TextColorNoShadowType::Red);
    });
    BubbleTools::SetActive(&labRemainTime->GetNode(), true, true, false);
  } else {
    colour(1, [this] {
      TextColorUtil::SetTextColor(labRemainTime.Get(), TextColorUtil::TextColorType::White);
    });
  }
}

// ---- the equipped weapon and its statistics

void UIArsenalProperties::Describe(Class<UIArsenalProperties>& c) {
  c.Base<PanelBase>()
      .Required("targetTexture", &UIArsenalProperties::targetTexture)
      .Required("weaponInfo", &UIArsenalProperties::weaponInfo)
      .Required("bubbleMgr", &UIArsenalProperties::bubbleMgr)
      .Field("weaponInfoPosition1", &UIArsenalProperties::weaponInfoPosition1)
      .Field("weaponInfoPosition2", &UIArsenalProperties::weaponInfoPosition2)
      .Bind("tutorialMask", &UIArsenalProperties::tutorialMask, "TutorialMask")
      .Action("OnClickPerformanceInfo", &UIArsenalProperties::OnClickPerformanceInfo);
}

void UIArsenalProperties::PanelAwake() {
  // Off until the fade-in binds it to the arsenal's stage, so that it makes no stage of its own.
  targetTexture->GetNode().SetActive(false);
}

void UIArsenalProperties::UpdateVal() {
  const UserWeaponItem& equipped = Game_PlayerData().m_EquippedWeaponItem();
  weaponInfo->SetWeaponInfo(equipped, WeaponStatKinds::InfoEffectType::Null, false);
  // The standard bullet hides the widget's bullet block: the bars move down into its room.
  weaponInfo->GetNode().SetLocalPosition(
      weaponInfo->BULLET_ACCESS_MODE() != 0 ? weaponInfoPosition1 : weaponInfoPosition2);
  // A scene without showcases has no display; then only the statistics above are refreshed.
  if (UISceneMgr* scene = UISceneMgr::Instance())
    if (UIWeaponDisplay* display = scene->m_uiWeaponDisplay())
      display->UpdateWeaponArsenal(equipped);
}

void UIArsenalProperties::UpdateTutorial() { tutorialMask->SetActive(InEquipUpgradeLesson()); }

float UIArsenalProperties::FadeIn() {
  // The picture follows on its own after 0.6 s, while the bubbles start 0.05 s apart, so bubble 3
  // waits 0.15 s. The time returned is that of the bubbles alone.
  StartRoutine(BindTexture(0.6f));
  for (size_t i = 0; i < bubbleMgr->bubbleList.size(); ++i)
    if (bubbleMgr->bubbleList[i])
      bubbleMgr->bubbleList[i]->delayTime = 0.05f * static_cast<float>(i);
  return bubbleMgr->FadeIn();
}

Routine UIArsenalProperties::BindTexture(float delay) {
  // Starts from the same tiny scale that FadeOut shrinks to. Full size comes back only once a
  // stage is bound; without one the routine ends early and the view stays this small.
  targetTexture->GetNode().SetLocalScale(glm::vec3(0.005f));
  co_await Seconds(delay);
  // The view films the arsenal's stage; a scene without showcases (a match) shows no picture.
  WeaponDisplaySingle* stage = ArsenalStage();
  if (stage == nullptr) co_return;
  targetTexture->Film(&stage->GetNode(), stage->CamWeapon(), stage->weaponParent.Get());
  // Switched on only after Film has given it a stage; the other way round, the view would be
  // active while still unbound.
  targetTexture->GetNode().SetActive(true);
  stage->UpdateResetTrail();
  targetTexture->GetNode().SetLocalScale(glm::vec3(1));
}

float UIArsenalProperties::FadeOut(bool /*dontDestroy*/) {
  TweenScale::Begin(targetTexture->GetNode(), 0.4f, glm::vec3(0.005f));
  bubbleMgr->FadeOut();
  return delayFadeOutTime + 0.4f;
}

void UIArsenalProperties::OnClickPerformanceInfo() {
  UIMgr* mgr = UIMgr::Instance();
  if (mgr != nullptr && !mgr->IsPanelExist(UIPanelType::UIPerformanceInfo))
    mgr->EnablePanel(UIPanelType::UIPerformanceInfo, UIPanelMode::SubPanel_Cache);
}

// ---- the equipped items

void UIArsenalEquipped::Describe(Class<UIArsenalEquipped>& c) {
  c.Base<PanelBase>()
      .Field("list_CardWeapon", &UIArsenalEquipped::list_CardWeapon)
      .Required("tTab1TabIcon1", &UIArsenalEquipped::tTab1TabIcon1)
      .Required("tTab1TabIcon2", &UIArsenalEquipped::tTab1TabIcon2)
      .Required("tTab2TabIcon1", &UIArsenalEquipped::tTab2TabIcon1)
      .Required("tTab2TabIcon2", &UIArsenalEquipped::tTab2TabIcon2)
      .Field("labTab1Infos", &UIArsenalEquipped::labTab1Infos)
      .Field("labTab2Infos", &UIArsenalEquipped::labTab2Infos)
      .Required("bubbleMgr", &UIArsenalEquipped::bubbleMgr)
      .Bind("tEquippedTabAccessories", &UIArsenalEquipped::tEquippedTabAccessories,
            "Equipped Tab/Tab 2")
      .Bind("tutorialMask", &UIArsenalEquipped::tutorialMask, "TutorialMask")
      .Action("OnClickTabGuns", &UIArsenalEquipped::OnClickTabGuns)
      .Action("OnClickTabAccessories", &UIArsenalEquipped::OnClickTabAccessories);
}

void UIArsenalEquipped::Init() {
  // The host is looked up among the parents and may be missing, which OnClickCard tests for before
  // it uses it.
  host_ = GetComponentInParent<UIArsenal>(true).Get();
  // Taps on the cards come back here with the card's mode. The gun and bullet rows are dropped,
  // since the mode alone tells those kinds; a part needs its row to tell which of the four kinds
  // it is.
  for (const Ref<CardWeapon>& card : list_CardWeapon)
    card->OnDeleClickCard = [this](ArsenalMode mode, const CfgRow<GunCfgItem>&,
                                   const CfgRow<BulletCfgItem>&,
                                   const CfgRow<PartCfgItem>& part) { OnClickCard(mode, part); };
  // The starting point for UpdateVal's comparison. Without it the first refresh could take the
  // weapon already equipped for a change and switch the tab.
  m_CurEquippedWeaponItem.UpdateData(Game_PlayerData().m_EquippedWeaponItem());
}

void UIArsenalEquipped::UpdateLanguage() {
  for (const Ref<UILabel>& label : labTab1Infos) LanguageUtil::SetText(label.Get(), "BT_Tab_Guns");
  for (const Ref<UILabel>& label : labTab2Infos)
    LanguageUtil::SetText(label.Get(), "BT_Tab_Accessories");
}

void UIArsenalEquipped::UpdateTutorial() {
  using S = TutorialEquipUpgradeStep;
  const bool lesson = InEquipUpgradeLesson();
  const S step = TutorialInfoMgr::GetTutorialEquipUpgradeStep();
  tutorialMask->SetActive(lesson);
  // The tab and the first card each have their own step of the lesson and get null in the others,
  // so the two are not raised together.
  tabRaised_.Set(lesson && step == S::go_equippedTab ? tEquippedTabAccessories.Get() : nullptr,
                 tutorialMask.Get());
  Node* firstCard = list_CardWeapon.empty() ? nullptr : &list_CardWeapon[0]->GetNode();
  cardRaised_.Set(lesson && step == S::go_selected_card ? firstCard : nullptr, tutorialMask.Get());
}

void UIArsenalEquipped::SetWeaponEquippedTab(WeaponEquippedTab tab, bool force) {
  // force is there for the fade-in: Guns may already be the stored tab while the faces and cards
  // have not yet been set to match it.
  if (tab == WEAPON_EQUIPPED_TAB && !force) return;
  WEAPON_EQUIPPED_TAB = tab;
  const bool guns = tab == WeaponEquippedTab::Guns;
  // A face shows at 0 degrees about the vertical and hides edge-on at 90.
  tTab1TabIcon1->SetLocalEulerAngles(glm::vec3(0, guns ? 90 : 0, 0));
  tTab1TabIcon2->SetLocalEulerAngles(glm::vec3(0, guns ? 0 : 90, 0));
  tTab2TabIcon1->SetLocalEulerAngles(glm::vec3(0, guns ? 0 : 90, 0));
  tTab2TabIcon2->SetLocalEulerAngles(glm::vec3(0, guns ? 90 : 0, 0));
  // Guns needs two cards, the gun and its bullet; Accessories needs four, one for each part.
  const size_t shown = guns ? 2 : 4;
  for (size_t i = 0; i < list_CardWeapon.size(); ++i)
    list_CardWeapon[i]->GetNode().SetActive(i < shown);
  FillCards();
}

void UIArsenalEquipped::FillCards() {
  const UserWeaponItem& equipped = Game_PlayerData().m_EquippedWeaponItem();
  ConfigFileDataMgr& tables = Game_ConfigFileMgr();
  // The code below indexes cards 0 to 3, so with fewer than four nothing is filled.
  if (list_CardWeapon.size() < 4) return;
  if (WEAPON_EQUIPPED_TAB == WeaponEquippedTab::Guns) {
    list_CardWeapon[0]->SetArsenalCollectionInfo(RowOf(tables.GunCfg(), equipped.m_Gun.m_Id));
    list_CardWeapon[1]->SetArsenalCollectionInfo(RowOf(tables.BulletCfg(), equipped.m_Bullet.m_Id));
    return;
  }
  // This order decides which card shows which part. The sight comes first, so on the Accessories
  // tab it is the card that UpdateTutorial raises for the lesson.
  const WeaponItem* parts[] = {&equipped.m_Sight, &equipped.m_Supportplate, &equipped.m_Handle,
                               &equipped.m_Muzzle};
  for (size_t i = 0; i < 4; ++i)
    list_CardWeapon[i]->SetArsenalCollectionInfo(RowOf(tables.PartCfg(), parts[i]->m_Id));
}

void UIArsenalEquipped::UpdateVal() {
  const UserWeaponItem& now = Game_PlayerData().m_EquippedWeaponItem();
  const UserWeaponItem& before = m_CurEquippedWeaponItem;
  WeaponEquippedTab tab = WEAPON_EQUIPPED_TAB;
  // The tab follows what was changed: a new gun or bullet opens Guns, a new part opens
  // Accessories. If both changed at once Guns wins, and with no change the open tab stays.
  if (now.m_Gun.m_Id != before.m_Gun.m_Id || now.m_Bullet.m_Id != before.m_Bullet.m_Id)
    tab = WeaponEquippedTab::Guns;
  else if (now.m_Sight.m_Id != before.m_Sight.m_Id ||
           now.m_Supportplate.m_Id != before.m_Supportplate.m_Id ||
           now.m_Handle.m_Id != before.m_Handle.m_Id || now.m_Muzzle.m_Id != before.m_Muzzle.m_Id)
    tab = WeaponEquippedTab::Accessories;
  // before is a reference to this very member, so the comparison above has to be finished before
  // the member takes the new values.
  m_CurEquippedWeaponItem.UpdateData(now);
  SetWeaponEquippedTab(tab, false);
  // Needed even after the call above, which returns early when the tab is unchanged: a newly
  // equipped gun would otherwise not appear while Guns is open. When the tab does change, the
  // cards are filled twice with the same rows.
  FillCards();
}

void UIArsenalEquipped::UpdateNotify() {
  for (const Ref<CardWeapon>& card : list_CardWeapon) card->UpdateNotify();
}

// Bubble 0 starts at once and the others 0.02 s apart after a pause: bubble 1 at 0.22 s, bubble 4
// at 0.28 s. The delays are written again before each fade, in or out.
void UIArsenalEquipped::Stagger() {
  for (size_t i = 0; i < bubbleMgr->bubbleList.size(); ++i)
    if (bubbleMgr->bubbleList[i])
      bubbleMgr->bubbleList[i]->delayTime = i == 0 ? 0 : 0.2f + 0.02f * static_cast<float>(i);
}

float UIArsenalEquipped::FadeIn() {
  StartRoutine(FadeInSteps());
  return 0.2f;
}

Routine UIArsenalEquipped::FadeInSteps() {
  co_await Seconds(0.05f);
  Stagger();
  bubbleMgr->FadeIn();
  co_await EndOfFrame();
  // Each opening starts on Guns. It is forced, because a page left on Guns would otherwise skip
  // the faces and the cards.
  SetWeaponEquippedTab(WeaponEquippedTab::Guns, true);
}

float UIArsenalEquipped::FadeOut(bool /*dontDestroy*/) {
  StartRoutine(FadeOutSteps());
  // Returned at once, while the routine is still waiting. The host passes this sum on to the
  // properties as their delay.
  return delayFadeOutTime + 0.2f;
}

Routine UIArsenalEquipped::FadeOutSteps() {
  // The host must have stored the delay before it calls FadeOut, which its loop from last to first
  // sees to.
  co_await Seconds(delayFadeOutTime);
  Stagger();
  bubbleMgr->FadeOut();
}

void UIArsenalEquipped::OnClickTabGuns() { SetWeaponEquippedTab(WeaponEquippedTab::Guns, false); }

void UIArsenalEquipped::OnClickTabAccessories() {
  SetWeaponEquippedTab(WeaponEquippedTab::Accessories, false);
}

void UIArsenalEquipped::OnClickCard(ArsenalMode mode, const CfgRow<PartCfgItem>& part) {
  // Currency stands for no list at all. An unhandled mode, or an accessory card without a part
  // row, leaves it in place, and then the lists keep their order; the lesson's window is still
  // positioned.
  Item::ItemType kind = Item::ItemType::Currency;
  if (mode == ArsenalMode::Gun) kind = Item::ItemType::Gun;
  if (mode == ArsenalMode::Bullet) kind = Item::ItemType::Bullet;
  if (mode == ArsenalMode::Accessory && part) kind = WeaponRules::PartKind(part->m_PartType);
  if (host_ == nullptr) return;
  if (kind != Item::ItemType::Currency) host_->ExhibitSort(kind, false);
  host_->SetWeaponWindowPosition();
}

// ---- every item of one kind

CardWeapon* UIArsenalExhibit::TutorialSightCard() const {
  // Gives null unless this is the sight list, its cells are made and one of them shows the
  // lesson's sight. Cards without a part row are passed over, so before the first fill no card is
  // found.
  if (ITEM_TYPE != Item::ItemType::Sight || !initCelled) return nullptr;
  for (const Ref<CardWeapon>& card : list_CardWeapon)
    if (card && card->m_PartsInfo && card->m_PartsInfo->m_Id == TutorialVar::EpuipUpgrade_SightId)
      return card.Get();
  return nullptr;
}

void UIArsenalExhibit::SetWeaponWindowPosition() {
  Ref<TutorialCtrl> ctrl = TutorialCtrl::Instance();
  CardWeapon* card = TutorialSightCard();
  if (!ctrl || card == nullptr) return;
  ctrl->SetWeaponWindowPosition(&card->GetNode());
}

void UIArsenalExhibit::UpdateTutorial() {
  const bool lesson = InEquipUpgradeLesson();
  tutorialMask->SetActive(lesson);
  // The card is searched for only in the one step that points at it; in the other steps null goes
  // to sightRaised_.
  CardWeapon* card = lesson && TutorialInfoMgr::GetTutorialEquipUpgradeStep() ==
                                   TutorialEquipUpgradeStep::go_weapon_window
                         ? TutorialSightCard()
                         : nullptr;
  sightRaised_.Set(card != nullptr ? &card->GetNode() : nullptr, tutorialMask.Get());
}

void UIArsenalExhibit::Describe(Class<UIArsenalExhibit>& c) {
  c.Base<PanelBase>()
      .Field("ITEM_TYPE", &UIArsenalExhibit::ITEM_TYPE)
      .Required("labTitle", &UIArsenalExhibit::labTitle)
      .Required("bubbleMgr", &UIArsenalExhibit::bubbleMgr)
      .Required("tTable", &UIArsenalExhibit::tTable)
      .Required("tTitleAnchor", &UIArsenalExhibit::tTitleAnchor)
      .Bind("tutorialMask", &UIArsenalExhibit::tutorialMask, "TutorialMask");
}

void UIArsenalExhibit::Init() {
  // The cells are made with the view, so that they have started before their first pop-in.
  BuildCells();
  static constexpr std::pair<Item::ItemType, const char*> kTitles[] = {
      {Item::ItemType::Gun, "Topic_Weapon_Gun"},
      {Item::ItemType::Sight, "Topic_Weapon_Sight"},
      {Item::ItemType::SupportPlate, "Topic_Weapon_SupportPlate"},
      {Item::ItemType::Handle, "Topic_Weapon_Handle"},
      {Item::ItemType::Muzzle, "Topic_Weapon_Muzzle"},
      {Item::ItemType::Bullet, "Topic_Weapon_Bullet"}};
  // A kind that is not in the table above keeps the title it has in the template.
  for (const auto& [kind, key] : kTitles)
    if (kind == ITEM_TYPE) LanguageUtil::SetText(labTitle.Get(), key);
}

namespace {

// The rows of a kind, in file order.
template <class Row>
std::vector<CfgRow<Row>> AllRows(const Table<Row>* table) {
  std::vector<CfgRow<Row>> rows;
  // An absent table gives an empty list, which BuildCells then reports as missing data.
  if (table != nullptr)
    for (const auto& [id, row] : table->Dict()) rows.emplace_back(row);
  return rows;
}

std::vector<CfgRow<PartCfgItem>> PartsOfType(const PartCfg* parts, int32_t partType) {
  std::vector<CfgRow<PartCfgItem>> rows;
  // Filtering keeps the file order, which the stable sort in SortAndFill falls back on for parts
  // of equal rank.
  for (CfgRow<PartCfgItem>& row : AllRows(parts))
    if (row->m_PartType == partType) rows.push_back(row);
  return rows;
}

}  // namespace

void UIArsenalExhibit::BuildCells() {
  // Set before the table is looked at: it says that building was tried, not that there are cards.
  // With an empty table the later loops simply run over an empty list.
  initCelled = true;
  ConfigFileDataMgr& tables = Game_ConfigFileMgr();
  size_t count = 0;
  if (ITEM_TYPE == Item::ItemType::Gun) count = AllRows(tables.GunCfg()).size();
  if (ITEM_TYPE == Item::ItemType::Bullet) count = AllRows(tables.BulletCfg()).size();
  // A part's type is its item kind less one: a kind with the value 3 selects part type 2. This
  // needs the kinds from Sight to Muzzle to follow one another in the same order as the part
  // types, here and in SortAndFill.
  if (ITEM_TYPE >= Item::ItemType::Sight && ITEM_TYPE <= Item::ItemType::Muzzle)
    count = PartsOfType(tables.PartCfg(), static_cast<int32_t>(ITEM_TYPE) - 1).size();
  // A table of one row is a table; none at all is missing data.
  if (count == 0) {
    Log::Error("UIArsenalExhibit download data error !!! {}", EnumName(ITEM_TYPE));
    return;
  }
  TemplateCells& cells = TemplateCells::Of(*tTable);
  // A cell in which no card is found is left out, so list_CardWeapon can be shorter than the
  // number of rows.
  for (Node* cell : cells.Fill(static_cast<int>(count)))
    if (Ref<CardWeapon> card = cell->GetComponentInChildren<CardWeapon>(true))
      list_CardWeapon.push_back(card);
  // The new cells join the bubbles, so that SetBubbleList orders and delays them together with the
  // title.
  cells.AddPopCells(*bubbleMgr);
  if (Ref<MyTable> table = tTable->GetComponent<MyTable>()) table->Reposition();
}

void UIArsenalExhibit::SortAndFill() {
  ConfigFileDataMgr& tables = Game_ConfigFileMgr();
  PlayerAssetData& assets = Game_PlayerAssetData();
  auto fill = [this](auto& rows) {
    // The cells stay where they are and the sorted rows are dealt out to them again, so no cell is
    // made or moved. The shorter of the two lists ends the loop.
    for (size_t i = 0; i < rows.size() && i < list_CardWeapon.size(); ++i)
      list_CardWeapon[i]->SetArsenalCollectionInfo(rows[i]);
  };
  if (ITEM_TYPE == Item::ItemType::Gun) {
    std::vector<CfgRow<GunCfgItem>> rows = AllRows(tables.GunCfg());
    // The order depends on what the player's asset data holds, so it can change from one refresh
    // to the next. Guns that GunBefore ranks equal keep the file order and do not swap cards.
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
      return WeaponRules::GunBefore(*a, assets.GetGunInfoItem(a->m_Id), *b,
                                    assets.GetGunInfoItem(b->m_Id));
    });
    fill(rows);
  } else if (ITEM_TYPE == Item::ItemType::Bullet) {
    std::vector<CfgRow<BulletCfgItem>> rows = AllRows(tables.BulletCfg());
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
      return WeaponRules::BulletBefore(*a, assets.GetBulletInfoItem(a->m_Id), *b,
                                       assets.GetBulletInfoItem(b->m_Id));
    });
    fill(rows);
  } else {
    // The four part kinds share this branch. The filter is the one that BuildCells counted with,
    // so the rows match the cells that were made.
    std::vector<CfgRow<PartCfgItem>> rows =
        PartsOfType(tables.PartCfg(), static_cast<int32_t>(ITEM_TYPE) - 1);
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
      return WeaponRules::PartBefore(*a, assets.GetPartInfoItem(a->m_Id), *b,
                                     assets.GetPartInfoItem(b->m_Id));
    });
    fill(rows);
  }
  // The lesson's sight may have moved to another card.
  UpdateTutorial();
}

float UIArsenalExhibit::FadeIn() {
  static constexpr std::pair<Item::ItemType, float> kDelays[] = {
      {Item::ItemType::Gun, 0.5f},          {Item::ItemType::Sight, 0.8f},
      {Item::ItemType::SupportPlate, 1.0f}, {Item::ItemType::Handle, 1.2f},
      {Item::ItemType::Muzzle, 1.4f},       {Item::ItemType::Bullet, 1.6f}};
  // Used for a kind that the table above lacks; it equals the gun list's delay.
  float delay = 0.5f;
  for (const auto& [kind, seconds] : kDelays)
    if (kind == ITEM_TYPE) delay = seconds;
  StartRoutine(FadeInAfter(delay));
  // A fixed figure, not the time the list needs: the bullet list starts only after 1.6 s, and the
  // host's longest time does not include that wait.
  return 0.5f;
}

Routine UIArsenalExhibit::FadeInAfter(float delay) {
  co_await Seconds(delay);
  // The cards get their rows before they appear. SetBubbleList comes right before the fade,
  // because the fade goes by the order and the delays that it sets.
  SortAndFill();
  SetBubbleList(false);
  if (ITEM_TYPE == Item::ItemType::Gun)
    bubbleMgr->FadeIn();
  else
    bubbleMgr->UnFadeIn();
}

float UIArsenalExhibit::FadeOut(bool /*dontDestroy*/) {
  SetBubbleList(true);
  return bubbleMgr->FadeOut();
}

void UIArsenalExhibit::SetBubbleList(bool fadeOut) {
  std::vector<Ref<BubbleCell>>& cells = bubbleMgr->bubbleList;
  // Empty references go first, since the sort and the loop below use each cell without testing it.
  std::erase_if(cells, [](const Ref<BubbleCell>& cell) { return !cell; });
  // The title, then the cells in their order: the driver's last fade sorted them by delay.
  std::stable_sort(cells.begin(), cells.end(),
                   [](const Ref<BubbleCell>& a, const Ref<BubbleCell>& b) {
                     const bool titleA = a->GetNode().Name() == "Title Anchor";
                     const bool titleB = b->GetNode().Name() == "Title Anchor";
                     if (titleA != titleB) return titleA;
                     // Names compare as text, so numbered cells keep their order only if the
                     // numbers have equal width: 10 sorts before 2, but 02 before 10.
                     return a->GetNode().Name() < b->GetNode().Name();
                   });
  // Closing, the cells off the screen go with the title, last and together, so that only the
  // visible ones lengthen the cascade.
  int step = 1;
  for (size_t i = 0; i < cells.size(); ++i) {
    // step grows only for cells that take part in the cascade. On closing, with cells 1 and 3
    // visible and cell 2 off the screen, the delays are 0.02 s, 0 and 0.04 s. On opening only the
    // first place gets 0.
    const bool together =
        i == 0 || (fadeOut && UiUtil::IsScreenOut(&cells[i]->GetNode(), 100, 125));
    cells[i]->delayTime = together ? 0 : 0.02f * static_cast<float>(step++);
  }
}

void UIArsenalExhibit::UpdateVal() {
  // Without cells there is nothing to fill, and the fade-in sorts and fills the list anyway.
  if (initCelled) SortAndFill();
}

void UIArsenalExhibit::UpdateNotify() {
  if (!initCelled) return;
  for (const Ref<CardWeapon>& card : list_CardWeapon) card->UpdateNotify();
}

}  // namespace brisvane
