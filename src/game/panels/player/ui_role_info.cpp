/*
 * Lets the player choose a sex, a role and a skin and shows the choice as a character filmed on a
 * stage. Init sorts the configured roles and skins into lists by sex, and the choice is kept as a
 * sex and two indexes into the lists of that sex. A click moves an index and then runs
 * SetNext_Front or SetRoleSkin, which both end in SetRoleDisplay, where a stage is borrowed or
 * updated. Each sex borrows its own stage when it is first shown, and OnDestroyed gives them back.
 */
#include "game/panels/player/ui_role_info.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/widgets/ui_sprite.h"
#include "engine/widgets/ui_texture.h"
#include "game/battle_view/aim/camera_target_texture.h"
#include "game/cards/card_item.h"
#include "game/config/assets/texture_util.h"
#include "game/config/config_file_data_mgr.h"
#include "game/config/rows/name_rows.h"
#include "game/frame/game_data.h"
#include "game/model/managers/role_mgr.h"
#include "game/model/player_data.h"
#include "game/panels/main/ui_scene_mgr.h"
#include "game/panels/player/ui_role_display.h"
#include "game/ui/bubble_cell_base.h"
#include "game/ui/display/role_display.h"

namespace brisvane {

namespace {

// An id that is not in the list gives 0, so after a switch to the sex the saved role does not
// belong to, the first entry is selected.
template <class Row>
int IndexOf(const std::vector<const Row*>& rows, int32_t id) {
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i]->m_Id == id) return static_cast<int>(i);
  return 0;
}

template <class Row>
const Row* At(const std::vector<const Row*>& rows, int index) {
  // Has to come before the clamp, whose upper bound would be -1 for an empty list. Otherwise an
  // index out of range gives the nearest row: with three rows, 5 gives the last and -1 the first.
  if (rows.empty()) return nullptr;
  return rows[std::clamp(index, 0, static_cast<int>(rows.size()) - 1)];
}

}  // namespace

void UIRoleInfo::Describe(Class<UIRoleInfo>& c) {
  using U = UIRoleInfo;
  c.Bind("tTab1", &U::tTab1, "RoleSex Tab/Tab 1")
      .Bind("tTab2", &U::tTab2, "RoleSex Tab/Tab 2")
      .Bind("sprTab1", &U::sprTab1, "RoleSex Tab/Tab 1/TabIcon")
      .Bind("sprTab2", &U::sprTab2, "RoleSex Tab/Tab 2/TabIcon")
      .Bind("btnFront", &U::btnFront, "BtnFront")
      .Bind("btnNext", &U::btnNext, "BtnNext")
      .Bind("sprSkinBg", &U::sprSkinBg,
            "BtnRoleSkin 1/BtnIcon, BtnRoleSkin 2/BtnIcon, BtnRoleSkin 3/BtnIcon")
      .Bind("sprSkin", &U::sprSkin,
            "BtnRoleSkin 1/BtnIcon/Skin, BtnRoleSkin 2/BtnIcon/Skin, BtnRoleSkin 3/BtnIcon/Skin")
      .Bind("cameraTargetTexture", &U::cameraTargetTexture, "CameraTargetTexture")
      .Bind("texTarget", &U::texTarget, "CameraTargetTexture/TargetTexture")
      .Action("OnFrontClick", &U::OnFrontClick)
      .Action("OnNextClick", &U::OnNextClick)
      .Action("OnMaleTab", &U::OnMaleTab)
      .Action("OnFemaleTab", &U::OnFemaleTab)
      .Action("OnSkinClick", &U::OnSkinClick);
}

void UIRoleInfo::Init() {
  // A second pass would add every row to the lists again.
  if (isInit) return;
  isInit = true;
  ConfigFileDataMgr& tables = GameData::Instance().ConfigFileMgr();
  if (const RoleCfg* roles = tables.RoleCfg())
    for (const auto& [id, row] : roles->Dict()) {
      // A row with any other sex value enters no list. The lists hold plain pointers to rows the
      // table owns, so the table has to outlive this view.
      if (row->m_Sex == static_cast<int32_t>(PlayerSex::Male))
        male_List_RoleCfgItem.push_back(row.get());
      if (row->m_Sex == static_cast<int32_t>(PlayerSex::Female))
        female_List_RoleCfgItem.push_back(row.get());
    }
  if (const RoleSkinCfg* skins = tables.RoleSkinCfg())
    for (const auto& [id, row] : skins->Dict()) {
      if (row->m_Sex == static_cast<int32_t>(PlayerSex::Male))
        male_List_RoleSkinCfgItem.push_back(row.get());
      if (row->m_Sex == static_cast<int32_t>(PlayerSex::Female))
        female_List_RoleSkinCfgItem.push_back(row.get());
    }
  // A sex without a role or a skin cannot be chosen: its tab goes.
  tTab1->SetActive(!male_List_RoleCfgItem.empty() && !male_List_RoleSkinCfgItem.empty());
  tTab2->SetActive(!female_List_RoleCfgItem.empty() && !female_List_RoleSkinCfgItem.empty());
  Mgr::RoleMgr::Instance().SetRecordRoleInfo();
}

const std::vector<const RoleCfgItem*>& UIRoleInfo::Roles() const {
  // Gives the function something to refer to while m_RoleSex is neither sex. The selection is then
  // null and SetRoleDisplay stops early.
  static const std::vector<const RoleCfgItem*> none;
  if (m_RoleSex == PlayerSex::Male) return male_List_RoleCfgItem;
  if (m_RoleSex == PlayerSex::Female) return female_List_RoleCfgItem;
  return none;
}

const std::vector<const RoleSkinCfgItem*>& UIRoleInfo::Skins() const {
  static const std::vector<const RoleSkinCfgItem*> none;
  if (m_RoleSex == PlayerSex::Male) return male_List_RoleSkinCfgItem;
  if (m_RoleSex == PlayerSex::Female) return female_List_RoleSkinCfgItem;
  return none;
}

// The index only has meaning within the current sex's list, which is why SetRoleSex sets both
// indexes anew.
const RoleCfgItem* UIRoleInfo::SelectRoleItem() const { return At(Roles(), current_select_role); }

const RoleSkinCfgItem* UIRoleInfo::SelectRoleSkinItem() const {
  return At(Skins(), current_select_roleSkin);
}

RoleDisplaySingle* UIRoleInfo::StageOf(PlayerSex sex) const {
  return (sex == PlayerSex::Female ? female_RoleDisplaySingle : male_RoleDisplaySingle).Get();
}

void UIRoleInfo::SetRoleInfo() {
  // Fills the lists and sets the tabs' active state, both of which are read below.
  Init();
  const UserItem::UserBaseItem& self = GameData::Instance().PlayerData().BaseItem();
  PlayerSex sex = PlayerSex::Male;
  for (const RoleCfgItem* row : female_List_RoleCfgItem)
    if (row->m_Id == self.m_RoleId) sex = PlayerSex::Female;
  // A sex with no rows shows the other.
  if (sex == PlayerSex::Female && !tTab2->ActiveSelf()) sex = PlayerSex::Male;
  // Also asks for the female tab, so that with neither tab available the sex stays male.
  if (sex == PlayerSex::Male && !tTab1->ActiveSelf() && tTab2->ActiveSelf())
    sex = PlayerSex::Female;
  // Forced, so the view is drawn even when this sex is the one already set.
  SetRoleSex(sex, true);
}

void UIRoleInfo::SetRoleSex(PlayerSex sex, bool force) {
  // Choosing the current sex again keeps the role and skin being looked at, whereas a forced call
  // goes back to the saved ones.
  if (sex == m_RoleSex && !force) return;
  m_RoleSex = sex;
  sprTab1->SetColor(sex == PlayerSex::Male ? col_Select : col_Normal);
  sprTab2->SetColor(sex == PlayerSex::Female ? col_Select : col_Normal);
  const UserItem::UserBaseItem& self = GameData::Instance().PlayerData().BaseItem();
  // Skins and Roles follow m_RoleSex, so it has to be changed before these lookups.
  current_select_roleSkin = IndexOf(Skins(), self.m_RoleSkinId);
  current_select_role = IndexOf(Roles(), self.m_RoleId);
  // Already shows the role as well as the skin, so both indexes have to be set by now.
  SetRoleSkin();
  SetNext_Front();
}

void UIRoleInfo::SetNext_Front() {
  // Never below 0, so the clamp stays valid for an empty list and both arrows are then off. With
  // three roles last is 2: index 0 offers only the next arrow, 1 both and 2 only the front one.
  const int last = std::max(0, static_cast<int>(Roles().size()) - 1);
  // Brings back a step past either end, so the click handlers can move the index without a check.
  current_select_role = std::clamp(current_select_role, 0, last);
  BubbleTools::SetActive(btnFront.Get(), current_select_role > 0);
  BubbleTools::SetActive(btnNext.Get(), current_select_role < last);
  SetRoleDisplay();
}

void UIRoleInfo::OnFrontClick() {
  --current_select_role;
  SetNext_Front();
}

void UIRoleInfo::OnNextClick() {
  ++current_select_role;
  SetNext_Front();
}

void UIRoleInfo::OnSkinClick(int index) {
  // Counts buttons and not skins, so the clicked button is the one highlighted even when it
  // repeats the last skin. SelectRoleSkinItem brings the index back to an existing row.
  current_select_roleSkin = std::clamp(index, 0, kSkinButtons - 1);
  SetRoleSkin();
}

void UIRoleInfo::SetRoleSkin() {
  const std::vector<const RoleSkinCfgItem*>& skins = Skins();
  const PictureCfg* pictures = GameData::Instance().ConfigFileMgr().PictureCfg();
  const int max = m_RoleSex == PlayerSex::Female ? CardItemUtil::MaxLength_RoleSkin_Female
                                                 : CardItemUtil::MaxLength_RoleSkin_Male;
  for (int i = 0; i < kSkinButtons && i < static_cast<int>(sprSkin.size()); ++i) {
    sprSkinBg[i]->SetColor(i == current_select_roleSkin ? col_Select : col_Normal);
    // A sex with fewer skins than buttons repeats its last skin on the rest.
    const RoleSkinCfgItem* skin = At(skins, i);
    // Leaves out only the icon; the button's highlight is already set.
    if (skin == nullptr || pictures == nullptr) continue;
    if (CfgRow<PictureCfgItem> picture = (*pictures)[skin->m_IconId]) {
      sprSkin[i]->SetSpriteName(picture->m_Name);
      CardItemUtil::StandardGoodsIcon(sprSkin[i].Get(), CardItemUtil::AspectRatio::BasedOnWidth,
                                      max, 100);
    }
  }
  SetRoleDisplay();
}

void UIRoleInfo::SetRoleDisplay() {
  const RoleSkinCfgItem* skin = SelectRoleSkinItem();
  const RoleCfgItem* role = SelectRoleItem();
  if (skin == nullptr || role == nullptr) return;
  // A reference to the member, so that a stage borrowed below is kept for this sex.
  Ref<RoleDisplaySingle>& stage =
      m_RoleSex == PlayerSex::Female ? female_RoleDisplaySingle : male_RoleDisplaySingle;
  if (!stage) {
    UISceneMgr* scenes = UISceneMgr::Instance();
    UIRoleDisplay* display = scenes != nullptr ? scenes->m_uiRoleDisplay() : nullptr;
    // The stage stays null here, so the next change of role or skin tries to borrow again.
    if (display == nullptr) return;
    stage = display->SetRoleDisplay(role->m_Id, skin->m_Id, RoleSportCtrl::SportMode::Self_Tween);
    if (!stage) return;
  } else {
    stage->UpdateRoleSkin(role->m_Id, skin->m_Id);
  }
  // Both sexes share one camera texture while each stage has its own camera, so the former camera
  // is released before the current stage's is set.
  cameraTargetTexture->UnloadCamera();
  cameraTargetTexture->SetCamera(stage->CamRole());
  texTarget->SetMainTexture(cameraTargetTexture->m_RenerTexture);
}

void UIRoleInfo::OnDestroyed() {
  // The stages go back to the showcase, or every opening of the dialog would take two more.
  for (Ref<RoleDisplaySingle>* stage : {&male_RoleDisplaySingle, &female_RoleDisplaySingle}) {
    // A sex that was never shown has no stage to return. The reference is emptied afterwards,
    // because another screen may borrow the stage.
    if (*stage) (*stage)->ClearRoleDisplay();
    *stage = {};
  }
  if (cameraTargetTexture) cameraTargetTexture->UnloadCamera();
}

}  // namespace brisvane
