/*
 * Draws the account pages from the stored account item and turns their buttons into requests. A
 * Facebook tap goes to the platform with a callback that hands the JSON answer to ThirdAccountMgr.
 * E-mail and phone taps store Add or Recovery in the shared interact data and then open the entry
 * page, which reads the mode from there. The return to a guest account is done here, by resetting
 * the account item, saving and reloading the game.
 */
#include "game/panels/account/ui_secured_account.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/config/language_util.h"
#include "game/frame/game_data.h"
#include "game/front/loading/ui_loading_logic.h"
#include "game/model/interact_data.h"
#include "game/model/player_data.h"
#include "game/panels/account/account_hint.h"
#include "game/services/account/third_account_mgr.h"
#include "game/services/platform.h"
#include "game/ui/bubble_mgr.h"
#include "game/ui/button_base.h"
#include "game/ui/ui_mgr.h"
#include "game/ui/util/text_color_util.h"

namespace brisvane {
namespace {

// Looks the account up anew on each call and gives it out as const. The guest reset, which changes
// the account, goes through GameData instead.
const UserItem::UserAccountItem& Account() { return GameData::Instance().PlayerData().Account(); }

}  // namespace

void UIAccountPage::Describe(Class<UIAccountPage>& c) {
  using U = UIAccountPage;
  c.Base<UIDialog>()
      .Bind("title", &U::title, "Title Anchor/biaotikuang/wenzi")
      .Bind("iconLinked", &U::iconLinked, "biaotikuang/Icon_Linked")
      .Bind("iconUnlinked", &U::iconUnlinked, "biaotikuang/Icon_Unlinked")
      .Bind("linkInfo", &U::linkInfo, "LinkInfoCell/LinkInfo");
}

// Both icons follow the one flag, so exactly one of them is on: the unlinked icon with no outside
// account, the linked icon with one or more.
void UIAccountPage::ShowTitleIcons() {
  const bool none = Account().IsNotBindAnyThirdAct();
  iconLinked->SetActive(!none);
  iconUnlinked->SetActive(none);
}

float UIAccountPage::FadeIn() {
  BubbleMgr* bubbles = Bubbles();
  // The delays are written once, on the first fade-in that finds a bubble manager; without one the
  // flag stays false and the next fade-in tries again. Bubble 0 gets no delay and the rest are
  // 0.02 s apart: bubble 1 waits 0.22 s, bubble 5 waits 0.3 s. An empty slot is passed over but
  // still uses up its index.
  if (bubbles != nullptr && !delaysSet_) {
    delaysSet_ = true;
    for (size_t i = 0; i < bubbles->bubbleList.size(); ++i)
      if (bubbles->bubbleList[i])
        bubbles->bubbleList[i]->delayTime = i == 0 ? 0 : 0.2f + 0.02f * static_cast<float>(i);
  }
  return UIDialog::FadeIn();
}

void UIAccountPage::OpenEntry(UIPanelType page, State::SecuredMode mode) {
  UIMgr* mgr = UIMgr::Instance();
  // If the page already exists, the stored mode is left alone too, so a page that is open for
  // linking does not turn into one for restoring.
  if (mgr == nullptr || mgr->IsPanelExist(page)) return;
  // The mode has to be stored before the page is enabled, because the page reads it while it
  // starts to choose its title.
  GameData::Instance().InteractData().SetSecuredMode(mode);
  mgr->EnablePanel(page, UIPanelMode::SubPanel_Cache);
}

void UISecuredAccount::Describe(Class<UISecuredAccount>& c) {
  using U = UISecuredAccount;
  c.Base<UIAccountPage>()
      .Bind("btnAddYourFacebook", &U::btnAddYourFacebook, "FacebookCell/BtnAddYourFacebook")
      .Bind("btnAddYourEmail", &U::btnAddYourEmail, "EmailCell/BtnAddYourEmail")
      .Bind("btnAddYourPhone", &U::btnAddYourPhone, "PhoneCell/BtnAddYourPhone")
      .Bind("facebookIcon", &U::facebookIcon, "BtnAddYourFacebook/BtnIcon")
      .Bind("emailIcon", &U::emailIcon, "BtnAddYourEmail/BtnIcon")
      .Bind("phoneIcon", &U::phoneIcon, "BtnAddYourPhone/BtnIcon")
      .Bind("facebookTick", &U::facebookTick, "BtnAddYourFacebook/BtnIcon/choise")
      .Bind("emailTick", &U::emailTick, "BtnAddYourEmail/BtnIcon/choise")
      .Bind("phoneTick", &U::phoneTick, "BtnAddYourPhone/BtnIcon/choise")
      .Bind("facebookInfo", &U::facebookInfo, "BtnAddYourFacebook/BtnIcon/BtnInfo")
      .Bind("emailInfo", &U::emailInfo, "BtnAddYourEmail/BtnIcon/BtnInfo")
      .Bind("phoneInfo", &U::phoneInfo, "BtnAddYourPhone/BtnIcon/BtnInfo")
      .Action("OnClickAddYourFacebook", &U::OnClickAddYourFacebook)
      .Action("OnClickAddYourEmail", &U::OnClickAddYourEmail)
      .Action("OnClickAddYourPhone", &U::OnClickAddYourPhone);
}

void UISecuredAccount::Init() {
  if (initDone_) return;
  initDone_ = true;
  // Shown once: the page does not follow later changes while it is open.
  SetSecuredAccountInfo();
}

void UISecuredAccount::SetSecuredAccountInfo() {
  const UserItem::UserAccountItem& account = Account();
  SetButtonStatus(btnAddYourFacebook.Get(), facebookIcon.Get(), facebookTick.Get(),
                  facebookInfo.Get(), account.IsBindFackbook());
  SetButtonStatus(btnAddYourEmail.Get(), emailIcon.Get(), emailTick.Get(), emailInfo.Get(),
                  account.IsBindEmail());
  SetButtonStatus(btnAddYourPhone.Get(), phoneIcon.Get(), phoneTick.Get(), phoneInfo.Get(),
                  account.IsBindPhone());
  ShowTitleIcons();
}

// Gives one cell the look of its link state. Linked, the button is off, the icon black, the tick
// shown and the text in the greyed yellow; unlinked, the button is on and the text plain yellow.
void UISecuredAccount::SetButtonStatus(Node* button, UISprite* icon, Node* tick, UILabel* info,
                                       bool linked) {
  // A cell without its button is skipped whole. Where the button is bound, the icon and the tick
  // must be bound as well.
  if (button == nullptr) return;
  // The two button components are looked up separately and either may be absent. Both get the same
  // state, so that they agree on whether the button can be used.
  if (Ref<ButtonBase> base = button->GetComponent<ButtonBase>()) base->isActive(!linked);
  if (Ref<UIButton> kit = button->GetComponent<UIButton>()) kit->SetEnabled(!linked);
  // Black reads as grey on the button material; unlinked, the icon keeps its colour.
  if (linked) icon->SetColor(Color::Black());
  tick->SetActive(linked);
  TextColorUtil::SetTextColor(info, linked ? TextColorUtil::IconColorType::Yellow_Gray
                                           : TextColorUtil::IconColorType::Yellow);
}

void UISecuredAccount::UpdateLanguage() {
  SetText(title.Get(), "Title_SecuredAccount");
  SetText(linkInfo.Get(), "Info_Add_Account_To_Secured");
  LanguageUtil::SetText(facebookInfo.Get(), "BT_Add_Your_Facebook");
  LanguageUtil::SetText(emailInfo.Get(), "BT_Add_Your_Email");
  LanguageUtil::SetText(phoneInfo.Get(), "BT_Add_Your_Phone");
}

void UISecuredAccount::OnClickAddYourFacebook() {
  // The callback captures nothing of this page, so the answer can be handled whether or not the
  // page is still open.
  Platform::FacebookLink([](std::string json) {
    ThirdAccountMgr::Instance().OnCallbackFacebookLink(std::move(json));
  });
}

void UISecuredAccount::OnClickAddYourEmail() {
  OpenEntry(UIPanelType::UISecuredEmail, State::SecuredMode::Add);
}

void UISecuredAccount::OnClickAddYourPhone() {
  OpenEntry(UIPanelType::UISecuredPhone, State::SecuredMode::Add);
}

void UIRecoveryMethod::Describe(Class<UIRecoveryMethod>& c) {
  using U = UIRecoveryMethod;
  c.Base<UIAccountPage>()
      .Bind("facebookInfo", &U::facebookInfo, "BtnRecoverWithFacebook/BtnIcon/BtnInfo")
      .Bind("emailInfo", &U::emailInfo, "BtnRecoverWithEmail/BtnIcon/BtnInfo")
      .Bind("phoneInfo", &U::phoneInfo, "BtnRecoverWithPhone/BtnIcon/BtnInfo")
      .Bind("guestInfo", &U::guestInfo, "BtnRecoverGuestAccount/BtnIcon/BtnInfo")
      .Action("OnClickRecoverWithFacebook", &U::OnClickRecoverWithFacebook)
      .Action("OnClickRecoverWithEmail", &U::OnClickRecoverWithEmail)
      .Action("OnClickRecoverWithPhone", &U::OnClickRecoverWithPhone)
      .Action("OnClickRecoverGuestAccount", &U::OnClickRecoverGuestAccount);
}

// Reads the link state once, for the title icons only. Unlike UISecuredAccount, this page disables
// no button, whatever is linked.
void UIRecoveryMethod::Init() {
  if (initDone_) return;
  initDone_ = true;
  ShowTitleIcons();
}

void UIRecoveryMethod::UpdateLanguage() {
  SetText(title.Get(), "Title_RecoveryMethod");
  SetText(linkInfo.Get(), "Info_Recovery_Account");
  SetText(facebookInfo.Get(), "BT_Recovery_With_Facebook");
  SetText(emailInfo.Get(), "BT_Recovery_With_Email");
  SetText(phoneInfo.Get(), "BT_Recovery_With_Phone");
  SetText(guestInfo.Get(), "BT_Recovery_Guest_Account");
}

void UIRecoveryMethod::OnClickRecoverWithFacebook() {
  // The platform call is the same as for linking. What makes it a restore is only the handler that
  // the callback passes the JSON to.
  Platform::FacebookLink([](std::string json) {
    ThirdAccountMgr::Instance().OnCallbackFacebookRestore(std::move(json));
  });
}

void UIRecoveryMethod::OnClickRecoverWithEmail() {
  OpenEntry(UIPanelType::UISecuredEmail, State::SecuredMode::Recovery);
}

void UIRecoveryMethod::OnClickRecoverWithPhone() {
  OpenEntry(UIPanelType::UISecuredPhone, State::SecuredMode::Recovery);
}

void UIRecoveryMethod::OnClickRecoverGuestAccount() {
  GameData& game = GameData::Instance();
  // With nothing linked the account is a guest account already, so nothing is reset and the player
  // gets a hint, unless a hint is still open.
  if (game.PlayerData().Account().IsNotBindAnyThirdAct()) {
    if (!AccountHint::IsOpen()) AccountHint::Show("Info_Guest_Already");
    return;
  }
  Log::Info("Recover Guest Account");
  // The order counts: reset, save, reload. Saving before the reset would store the account with
  // its links still in it.
  game.PlayerData().Account().ResetData();
  game.Save();
  UILoadingLogic::ReloadGame();
}

}  // namespace brisvane
