/*
 * Edits the player's name, role and skin. InputUtil::IsPermitName judges the name on each change,
 * to set the mark beside the field, and once more on OK, where the result decides whether the edit
 * goes on. The role and skin are read from the embedded UIRoleInfo, which Init sets up. An
 * accepted edit is sent to the server and applied to the local player data in one go, and then the
 * panel closes. The interact data keeps the typed name and whether OK was clicked.
 */
#include "game/panels/player/ui_player_profile.h"

#include "engine/scene/node.h"
#include "engine/widgets/ui_input.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "game/config/language_util.h"
#include "game/config/rows/name_rows.h"
#include "game/frame/base/input_util.h"
#include "game/model/interact_data.h"
#include "game/model/player_data.h"
#include "game/net/messages/net_mgr.h"
#include "game/panels/hint/ui_hint.h"
#include "game/panels/player/ui_role_info.h"
#include "game/ui/bubble_mgr.h"
#include "game/ui/ui_mgr.h"

namespace brisvane {

void UIPlayerProfile::Describe(Class<UIPlayerProfile>& c) {
  using U = UIPlayerProfile;
  c.Base<PanelBase>()
      .Bind("roleInfo", &U::roleInfo, "Adapte_S/Container/RoleInfo")
      .Bind("nameEditor", &U::nameEditor, "UnderArea/NameEditor")
      .Bind("validSprite", &U::validSprite, "UnderArea/ValidSprite")
      .Bind("warningLabel", &U::warningLabel, "UnderArea/WarningLabel")
      .Action("OnOkClick", &U::OnOkClick)
      .Action("OnCancelClick", &U::OnCancelClick);
}

UIRoleInfo& UIPlayerProfile::RoleInfo() { return *roleInfo; }
UIInput& UIPlayerProfile::NameEditor() { return *nameEditor; }

void UIPlayerProfile::Init() {
  if (isInit) return;
  isInit = true;
  bubbleMgr = GetComponent<BubbleMgr>();
  roleInfo->Init();
}

void UIPlayerProfile::UpdateAfterStart() {
  const std::string name = Game_PlayerData().name();
  nameEditor->SetValue(name);
  // The current name is the placeholder too, so an emptied field still shows the name that OK
  // would keep.
  nameEditor->defaultText = name;
  // Attached after the value is set, so putting in the current name cannot reach OnNameChanged and
  // raise a mark before the player has typed.
  nameEditor->changed.Add(this, &UIPlayerProfile::OnNameChanged);
  validSprite->GetNode().SetActive(false);
  warningLabel->GetNode().SetActive(false);
  roleInfo->UpdateAfterStart();
}

void UIPlayerProfile::OnNameChanged(const std::string& value) {
  // The field's own value: while it is empty its label shows the placeholder, which is no name.
  Game_InteractData().SetInput_Name(value);
  if (value.empty()) {
    validSprite->GetNode().SetActive(false);
    warningLabel->GetNode().SetActive(false);
    return;
  }
  // Filled by the check but not used here; naming the word is left to ShowHint.
  std::string swearWord;
  // The mark is stricter than the OK button: only Ok counts as good here, while OnOkClick also
  // goes on with Null and NoChange.
  const bool ok = InputUtil::IsPermitName(value, Game_PlayerData().name(), swearWord) ==
                  State::AlterNameState::Ok;
  validSprite->GetNode().SetActive(true);
  validSprite->SetSpriteName(std::string(ok ? kValidSprite : kInvalidSprite));
  warningLabel->GetNode().SetActive(!ok);
}

// The hint takes its texts through static calls on UIHint, so they are set before the panel is
// enabled. Only a swear word fills the second text.
void UIPlayerProfile::ShowHint(State::AlterNameState result, const std::string& swearWord) {
  using S = State::AlterNameState;
  if (result == S::ContainSwearWord) {
    UIHint::strHintInfo_1(LanguageUtil::GetValue("Info_Profile_Name_Have_Swear_Word"));
    UIHint::strHintInfo_2(swearWord);
  } else if (result == S::NonFormat) {
    UIHint::strHintInfo_1(LanguageUtil::GetValue("Info_Profile_Name_NonFormat"));
  } else if (result == S::TooLong) {
    UIHint::strHintInfo_1(LanguageUtil::GetValue("Info_Profile_Name_Too_Long"));
  }
  UIMgr* mgr = UIMgr::Instance();
  if (mgr != nullptr && !mgr->IsPanelExist(UIPanelType::UIHintSingle))
    mgr->EnablePanel(UIPanelType::UIHintSingle, UIPanelMode::SubPanel_Cache);
}

void UIPlayerProfile::OnOkClick() {
  using S = State::AlterNameState;
  InteractData& interact = Game_InteractData();
  PlayerData& player = Game_PlayerData();
  // Raised before the name is checked, so it records the click and not an accepted edit. FadeIn
  // lowers it at the next opening.
  interact.SetIsClickOk_UIPlayerProfile(true);
  // An empty field keeps the name: the request then carries the current one, so the server is
  // never asked to clear it.
  const std::string& typed = nameEditor->Value();
  interact.SetInput_Name(typed.empty() ? player.name() : typed);
  std::string swearWord;
  // Checks what was typed and not the name put in for an empty field, so an empty field is judged
  // as empty.
  const S result = InputUtil::IsPermitName(typed, player.name(), swearWord);
  // Null and NoChange pass because the role or the skin may have changed while the name stays.
  if (result != S::Ok && result != S::Null && result != S::NoChange) {
    ShowHint(result, swearWord);
    return;
  }
  const RoleCfgItem* role = roleInfo->SelectRoleItem();
  const RoleSkinCfgItem* skin = roleInfo->SelectRoleSkinItem();
  // Without both a role and a skin there is no complete edit to send, and the panel stays open.
  if (role == nullptr || skin == nullptr) return;
  const UserItem::UserBaseItem& self = player.BaseItem();
  const bool sameLook = role->m_Id == self.m_RoleId && skin->m_Id == self.m_RoleSkinId;
  // The request is left out only when the check reports NoChange and the look is the same. After
  // Null it is sent even for an unchanged look.
  if (!(result == S::NoChange && sameLook)) {
    const auto flag = State::AlterBaseInfoFlag::alter_name_roleId_skinId;
    m_NetMgr().SendUpdateBaseInfoRequest(interact.Input_Name(), role->m_Id, skin->m_Id,
                                         static_cast<int32_t>(flag));
    // The local data gets the same values straight after the send, without waiting for an answer.
    player.AlterBaseInfoAlter(interact.Input_Name(), role->m_Id, skin->m_Id, flag);
  }
  // OK and Cancel close the same way; the flag raised above tells them apart afterwards.
  OnCancelClick();
}

void UIPlayerProfile::OnCancelClick() {
  if (UIMgr* mgr = UIMgr::Instance()) mgr->DisablePanel(UIPanelType::UIPlayerProfile, false);
}

void UIPlayerProfile::OnEscapeKeyPressed() { OnCancelClick(); }

float UIPlayerProfile::FadeIn() {
  Game_InteractData().SetIsClickOk_UIPlayerProfile(false);
  Init();
  // Only the first cell is made to start at once; the others keep the delays they have.
  if (bubbleMgr && !bubbleMgr->bubbleList.empty() && bubbleMgr->bubbleList[0])
    bubbleMgr->bubbleList[0]->delayTime = 0;
  m_IsFadeOut(true);
  // The time returned is the cells' pop-in plus the panel's own FadeInTime, or the latter alone
  // without a BubbleMgr.
  return (bubbleMgr ? bubbleMgr->FadeIn() : 0) + FadeInTime;
}

float UIPlayerProfile::FadeOut(bool dontDestroy) { return PopOut(bubbleMgr.Get(), dontDestroy); }

}  // namespace brisvane
