/*
 * Runs the strip's pop-in and pop-out, fills its labels, lights its red points and opens panels
 * from its buttons. FadeIn and FadeOut hand their delayed steps to routines, and a new FadeIn
 * stops those still waiting. UpdateVal and UpdateNotify read the shared game data afresh on each
 * call. The handlers that open a panel first check that it does not exist yet, and write the
 * shared value it depends on before they open it.
 */
#include "game/panels/home/ui_home_page.h"

#include <algorithm>
#include <string>

#include "engine/motion/particle_system.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/frame/game_data.h"
#include "game/model/interact_data.h"
#include "game/model/managers/match_event_mgrs.h"
#include "game/model/managers/role_mgr.h"
#include "game/model/player_com_data.h"
#include "game/model/player_data.h"
#include "game/panels/menu/ui_main_menu.h"
#include "game/panels/store/ui_store.h"
#include "game/services/avatar/avatar_node_sc.h"
#include "game/ui/bubble_mgr.h"
#include "game/ui/ui_mgr.h"
#include "game/ui/util/node_util.h"
#include "game/ui/util/ui_util.h"

namespace brisvane {

namespace {

constexpr float kSparkleDelay = 0.4f;  // seconds after the pop-in starts
// Seconds between the request to close and the start of the bubbles' fade-out.
constexpr float kPopOutDelay = 0.25f;
// Seconds added to the bubbles' fade-out time before the page is removed.
constexpr float kPopOutMargin = 0.3f;

void Show(const Ref<UISprite>& sprite, bool on) { sprite->SetEnabled(on); }

}  // namespace

void UIHomePage::Describe(Class<UIHomePage>& c) {
  // The paths name nodes in the page's template, so a node renamed or moved there needs the same
  // change here.
  c.Base<PanelBase>()
      .Bind("labName", &UIHomePage::labName, "PlayerName")
      .Bind("labCup", &UIHomePage::labCup, "PlayerScore")
      .Bind("avatarNode", &UIHomePage::avatarNode, "AvatarNodeSc")
      .Bind("saleBtn", &UIHomePage::saleBtn, "Container/SaleBtn")
      .Bind("salePartical", &UIHomePage::salePartical, "SalePartical")
      .Bind("saleBtnSprite", &UIHomePage::saleBtnSprite, "Container/SaleBtn/SaleBtn")
      .Bind("sprRedPointInfo", &UIHomePage::sprRedPointInfo, "PlayerInfoBtn/RedPoint")
      .Bind("sprRedPointSocial", &UIHomePage::sprRedPointSocial, "SocialBtn/BtnIcon/RedPoint")
      .Bind("sprRedPointDailyBonus", &UIHomePage::sprRedPointDailyBonus,
            "DailyBonusBtn/BtnIcon/RedPoint")
      .Action("OnPlayerInfoBtnClick", &UIHomePage::OnPlayerInfoBtnClick)
      .Action("OnSocialBtnClick", &UIHomePage::OnSocialBtnClick)
      .Action("OnDailyBonusBtnClick", &UIHomePage::OnDailyBonusBtnClick)
      .Action("OnSaleBtnClick", &UIHomePage::OnSaleBtnClick);
}

void UIHomePage::Init() {
  // FadeIn calls this at each opening; the flag keeps the lookup to the first one.
  if (isInit) return;
  isInit = true;
  bubbleMgr = GetComponent<BubbleMgr>();
}

float UIHomePage::FadeIn() {
  // Opened again during its exit, the page stays: the exit's removal is called off.
  StopAllRoutines();
  Init();
  // The crates fill the rest of the home screen; their page reports the arrival.
  if (UIMgr* mgr = UIMgr::Instance())
    mgr->EnablePanel(UIPanelType::UICratesPage, UIPanelMode::Panel);
  if (UIMainMenu* bar = UIMainMenu::Instance()) bar->HideHighlights();
  // Off until ShowSparkle turns it on, so a page opened again does not sparkle during its pop-in.
  salePartical->SetActive(false);
  if (bubbleMgr) bubbleMgr->FadeIn(0, -1);
  StartRoutine(ShowSparkle());
  return 0;
}

Routine UIHomePage::ShowSparkle() {
  co_await Seconds(kSparkleDelay);
  salePartical->SetActive(true);
  // The sparkle draws over the button.
  Node* first = salePartical->ChildCount() > 0 ? salePartical->Child(0) : nullptr;
  Ref<ParticleSystem> sparkle = first != nullptr ? first->GetComponent<ParticleSystem>() : nullptr;
  // If the node has no child, or its first child has no particle system, the draw order stays as
  // it is.
  if (sparkle) UiUtil::SetRenderQueue(saleBtnSprite.Get(), sparkle.Get(), true);
}

float UIHomePage::FadeOut(bool dontDestroy) {
  // A page hidden by itself or by a parent ends here, with no pop-out and no removal scheduled.
  if (!GetNode().ActiveInHierarchy()) return 0;
  StartRoutine(PopOutAfter(dontDestroy));
  return 0;
}

Routine UIHomePage::PopOutAfter(bool dontDestroy) {
  co_await Seconds(kPopOutDelay);
  salePartical->SetActive(false);
  const float t = bubbleMgr ? bubbleMgr->FadeOut() : 0;
  // The sign carries dontDestroy and the size is the wait: a bubble fade of 0.5 s gives 0.8, or
  // -0.8 when the page is to be kept.
  DestroySelf((t + kPopOutMargin) * (dontDestroy ? -1.0f : 1.0f));
}

void UIHomePage::UpdateVal() {
  PlayerData& player = Game_PlayerData();
  InteractData& interact = Game_InteractData();
  if (interact.IsShowPayingEffect(player.BaseItem().m_BillTime)) {
    labName->material = interact.PayingMat();
    labName->SetColor(interact.PayingLabelColor());
  }
  labName->SetPlainText(player.name());
  labCup->SetText(std::to_string(player.Cup()));
  if (Ref<AvatarNodeSc> avatar = NodeUtil::ComponentAt<AvatarNodeSc>(avatarNode))
    avatar->UpdateInfo(&player.BaseItem(), true);
  const bool sale = !Game_PlayerComData().StorePromotionItems().empty();
  // Scale and active state are set together, so a button left at zero scale is full size again
  // once a promotion turns up.
  saleBtn->SetLocalScale(glm::vec3(sale ? 1.0f : 0.0f));
  saleBtn->SetActive(sale);
}

bool UIHomePage::DailyBonusWaiting() {
  const UserItem::DailyLoginRewardStatusItem* status =
      GameData::Instance().PlayerComData().DailyLoginRewardStatus();
  return status != nullptr && !status->m_Rewarded;
}

UIHomePage::FreeBonusMode UIHomePage::DailyBonusMode() {
  return DailyBonusWaiting() ? FreeBonusMode::DailyBonus : FreeBonusMode::FreeGift;
}

void UIHomePage::UpdateNotify() {
  Show(sprRedPointInfo, Mgr::AchMgr::Instance().GetCompletedAndNoRewarded() > 0 ||
                            Mgr::RoleMgr::Instance().IsNewRole() ||
                            Mgr::RoleMgr::Instance().IsNewRoleSkin());
  const int32_t unread = Mgr::MailMgr::Instance().GetMail_UnRead();
  const int32_t attached = Mgr::MailMgr::Instance().GetMail_HasAttachment();
  const UserItem::LinkThirdRewardStatus* link = Game_PlayerComData().LinkThirdRewardStatus();
  // Either mail count is enough: with no unread mail but one attachment left, the point is lit. A
  // missing link record counts as nothing waiting, and of the reward states only 1 lights the
  // point.
  Show(sprRedPointSocial,
       unread > 0 || attached > 0 || (link != nullptr && link->m_FbRewardState == 1));
  // DailyBonusMode uses the same test, so a lit point and the daily-bonus tab go together.
  Show(sprRedPointDailyBonus, DailyBonusWaiting());
}

void UIHomePage::OnPlayerInfoBtnClick() {
  // Written before the panel opens, because the panel's subject is shared data and here it must be
  // the player's own id.
  Game_InteractData().SetPlayerInfoTargetId(Game_PlayerData().BaseItem().m_Id);
  UIMgr* mgr = UIMgr::Instance();
  if (mgr != nullptr && !mgr->IsPanelExist(UIPanelType::UIPlayerInfo))
    mgr->EnablePanel(UIPanelType::UIPlayerInfo, UIPanelMode::SubPanel_Cache);
}

void UIHomePage::OnSocialBtnClick() {
  UIMgr* mgr = UIMgr::Instance();
  if (mgr != nullptr && !mgr->IsPanelExist(UIPanelType::UISocialContact))
    mgr->EnablePanel(UIPanelType::UISocialContact, UIPanelMode::SubPanel_Cache);
}

void UIHomePage::OnDailyBonusBtnClick() {
  UIMgr* mgr = UIMgr::Instance();
  // Returning before the mode is written leaves the tab choice of an open panel alone. For a new
  // panel the mode must be set before EnablePanel.
  if (mgr == nullptr || mgr->IsPanelExist(UIPanelType::UIFreeBonus)) return;
  UIFreeBonus::FREE_BONUS_MODE = DailyBonusMode();
  mgr->EnablePanel(UIPanelType::UIFreeBonus, UIPanelMode::SubPanel_Cache);
}

void UIHomePage::OnSaleBtnClick() { UIStore::current_ItemUIType = UIStore::ItemUIType::SuperSale; }

}  // namespace brisvane
