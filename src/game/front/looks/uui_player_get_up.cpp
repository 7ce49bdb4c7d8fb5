/*
 * Runs the page on which the player picks a gender, a face and clothes and sees them on a 3D
 * model. InitPlayer takes the saved ids, and later clicks go through ChooseLook or ChooseGender;
 * all of them work on RoleId_Face_Head, RoleSkinId_Cloth and SelectedGender. A new look only
 * changes the heads and colours of the standing model, while a new gender rebuilds the model and
 * swaps the buttons. Clicks are saved at once, so closing the page has only the preview to clear
 * away. Much of the work runs in routines that wait, and the shared ids may change meanwhile.
 */
#include "game/front/looks/uui_player_get_up.h"

#include <algorithm>

#include "engine/motion/animation.h"
#include "engine/motion/animation_clip.h"
#include "engine/motion/particle_system.h"
#include "engine/motion/tween.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/texture.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_model_view.h"
#include "engine/widgets/ui_texture.h"
#include "engine/widgets/ui_widget.h"
#include "game/frame/base/scene_name_util.h"
#include "game/frame/game_data.h"
#include "game/front/front_motion.h"
#include "game/model/player_data.h"

namespace brisvane {
namespace {

// One name for the idle clip of either gender, so that a replay needn't know which model stands
// there.
constexpr const char* kRestartState = "Restart";

void TintRenderers(Node* node, const Color& tint) {
  if (node == nullptr) return;
  for (const Ref<MeshRenderer>& renderer : node->GetComponentsInChildren<MeshRenderer>(true))
    renderer->GetMaterial()->color = tint;
}

// A pointer into the list, or nullptr when the index is negative or past the end, so a short list
// in the scene data is skipped.
template <class V>
const V* At(const std::vector<V>& list, int32_t index) {
  return index >= 0 && index < static_cast<int32_t>(list.size()) ? &list[index] : nullptr;
}

}  // namespace

void UUIPlayerGetUp::Describe(Class<UUIPlayerGetUp>& c) {
  c.Field("Male3DObject", &UUIPlayerGetUp::Male3DObject)
      .Field("Female3DObject", &UUIPlayerGetUp::Female3DObject)
      .Field("MalePlayerAnimationController", &UUIPlayerGetUp::MalePlayerAnimationController)
      .Field("FemalePlayerAnimationController", &UUIPlayerGetUp::FemalePlayerAnimationController)
      .Field("PlayerParent", &UUIPlayerGetUp::PlayerParent)
      .Field("MatMaleHead", &UUIPlayerGetUp::MatMaleHead)
      .Field("MatFemaleHead", &UUIPlayerGetUp::MatFemaleHead)
      .Field("MatMaleBody", &UUIPlayerGetUp::MatMaleBody)
      .Field("MatMaleHand", &UUIPlayerGetUp::MatMaleHand)
      .Field("MatFemaleBody", &UUIPlayerGetUp::MatFemaleBody)
      .Field("MatFemaleHand", &UUIPlayerGetUp::MatFemaleHand)
      .Field("PlayerCamera", &UUIPlayerGetUp::PlayerCamera)
      .Field("UICanvas", &UUIPlayerGetUp::UICanvas)
      .Field("RTDepth", &UUIPlayerGetUp::RTDepth)
      .Field("RawImagePlayerPreview", &UUIPlayerGetUp::RawImagePlayerPreview)
      .Field("PanelPlayerPreview", &UUIPlayerGetUp::PanelPlayerPreview)
      .Field("PlayerBaseParticle", &UUIPlayerGetUp::PlayerBaseParticle)
      .Field("SteamParticle", &UUIPlayerGetUp::SteamParticle)
      .Field("ColorMale", &UUIPlayerGetUp::ColorMale)
      .Field("ColorFemale", &UUIPlayerGetUp::ColorFemale)
      .Field("WindColorMale", &UUIPlayerGetUp::WindColorMale)
      .Field("WindColorFemale", &UUIPlayerGetUp::WindColorFemale)
      .Field("WaitSeconds", &UUIPlayerGetUp::WaitSeconds)
      .Field("BtnMaleFace1", &UUIPlayerGetUp::BtnMaleFace1)
      .Field("BtnMaleFace2", &UUIPlayerGetUp::BtnMaleFace2)
      .Field("BtnMaleFace3", &UUIPlayerGetUp::BtnMaleFace3)
      .Field("BtnFemaleFace1", &UUIPlayerGetUp::BtnFemaleFace1)
      .Field("BtnFemaleFace2", &UUIPlayerGetUp::BtnFemaleFace2)
      .Field("BtnFemaleFace3", &UUIPlayerGetUp::BtnFemaleFace3)
      .Field("BtnMaleCloth1", &UUIPlayerGetUp::BtnMaleCloth1)
      .Field("BtnMaleCloth2", &UUIPlayerGetUp::BtnMaleCloth2)
      .Field("BtnMaleCloth3", &UUIPlayerGetUp::BtnMaleCloth3)
      .Field("BtnFemaleCloth1", &UUIPlayerGetUp::BtnFemaleCloth1)
      .Field("BtnFemaleCloth2", &UUIPlayerGetUp::BtnFemaleCloth2)
      .Field("BtnFemaleCloth3", &UUIPlayerGetUp::BtnFemaleCloth3)
      .Field("SelectedMale", &UUIPlayerGetUp::SelectedMale)
      .Field("SelectedFemale", &UUIPlayerGetUp::SelectedFemale)
      .Field("ColorSelected", &UUIPlayerGetUp::ColorSelected)
      .Field("ColorDefault", &UUIPlayerGetUp::ColorDefault)
      .Field("duration", &UUIPlayerGetUp::duration)
      .Field("InType", &UUIPlayerGetUp::InType)
      .Field("OutType", &UUIPlayerGetUp::OutType)
      .Action("OnBtnMaleClick", &UUIPlayerGetUp::OnBtnMaleClick)
      .Action("OnBtnFemaleClick", &UUIPlayerGetUp::OnBtnFemaleClick)
      .Action("OnBtnMaleFaceClick", &UUIPlayerGetUp::OnBtnMaleFaceClick)
      .Action("OnBtnFemaleFaceClick", &UUIPlayerGetUp::OnBtnFemaleFaceClick)
      .Action("OnBtnMaleClothClick", &UUIPlayerGetUp::OnBtnMaleClothClick)
      .Action("OnBtnFemaleClothClick", &UUIPlayerGetUp::OnBtnFemaleClothClick)
      .Action("OnCloseBtnClick", &UUIPlayerGetUp::OnCloseBtnClick);
}

UUIPlayerGetUp::~UUIPlayerGetUp() = default;

// Turns an id into a position from 0 to 2 among the three looks of its kind: face 10001 gives 0
// and cloth 20003 gives 2, while an id outside the ranges gives -1. Male and female share the
// formula, so each gender's ids must start a multiple of three after the base number.
int32_t UUIPlayerGetUp::LookIndex(int32_t id) {
  if (IsMaleFace(id) || IsFemaleFace(id)) return (id - 10001) % 3;
  if (IsMaleCloth(id) || IsFemaleCloth(id)) return (id - 20001) % 3;
  return -1;
}

// The pointers lead to members of this page, so they outlive the returned list. A gender that is
// neither of the two gives an empty list, and the loops over it do nothing.
std::vector<const UUIPlayerGetUp::Button*> UUIPlayerGetUp::Faces(std::string_view gender) const {
  if (gender == kMale) return {&BtnMaleFace1, &BtnMaleFace2, &BtnMaleFace3};
  if (gender == kFemale) return {&BtnFemaleFace1, &BtnFemaleFace2, &BtnFemaleFace3};
  return {};
}

std::vector<const UUIPlayerGetUp::Button*> UUIPlayerGetUp::Clothes(std::string_view gender) const {
  if (gender == kMale) return {&BtnMaleCloth1, &BtnMaleCloth2, &BtnMaleCloth3};
  if (gender == kFemale) return {&BtnFemaleCloth1, &BtnFemaleCloth2, &BtnFemaleCloth3};
  return {};
}

const UUIPlayerGetUp::Button* UUIPlayerGetUp::ButtonOf(int32_t id) const {
  const int32_t index = LookIndex(id);
  if (index < 0) return nullptr;
  const bool male = IsMaleFace(id) || IsMaleCloth(id);
  const bool face = IsMaleFace(id) || IsFemaleFace(id);
  // The index is in range here: LookIndex gives 0 to 2 and each list has three entries.
  return (face ? Faces(male ? kMale : kFemale) : Clothes(male ? kMale : kFemale))[index];
}

// The second node of a button is its selection mark, shown at scale 1 and hidden at 0. The first
// is the button itself, which ToggleGenderFaceAndClothes pops in and out.
void UUIPlayerGetUp::Mark(const Button* button, float scale) {
  if (button != nullptr && button->size() > 1)
    ScaleTo((*button)[1].Get(), scale, duration, OutType);
}

// The gender coming in eases with InType and the one going out with OutType, so both labels change
// over the same time.
void UUIPlayerGetUp::TintGenders(bool male) {
  TintTo(SelectedMale.Get(), male ? ColorSelected : ColorDefault, duration,
         male ? InType : OutType);
  TintTo(SelectedFemale.Get(), male ? ColorDefault : ColorSelected, duration,
         male ? OutType : InType);
}

// The ids go in first because everything started below reads them, and SetSelected_OnInit has to
// settle the gender before the model is built.
void UUIPlayerGetUp::InitPlayer(int32_t roleid, int32_t roleskinid) {
  RoleId_Face_Head = roleid;
  RoleSkinId_Cloth = roleskinid;
  SetSelected_OnInit();
  StartRoutine(Generate3DPlayer());
  StartRoutine(EaseInPanels());
}

void UUIPlayerGetUp::ResetAllFaceSelected() {
  for (std::string_view gender : {kMale, kFemale})
    for (const Button* button : Faces(gender)) Mark(button, 0);
}

void UUIPlayerGetUp::ResetAllClothSelected() {
  for (std::string_view gender : {kMale, kFemale})
    for (const Button* button : Clothes(gender)) Mark(button, 0);
}

// The face id alone decides the gender. With a face outside both ranges the gender stays what it
// was and nothing is marked here.
void UUIPlayerGetUp::SetSelected_OnInit() {
  ResetAllClothSelected();
  ResetAllFaceSelected();
  const bool male = IsMaleFace(RoleId_Face_Head);
  // The saved ids also become the remembered pair of their gender, to which ChooseGender returns
  // after a visit to the other one.
  if (male || IsFemaleFace(RoleId_Face_Head)) {
    (male ? malelastroleid : femalelastroleid) = RoleId_Face_Head;
    (male ? malelastroleskinid : femalelastroleskinid) = RoleSkinId_Cloth;
    SelectedGender = male ? kMale : kFemale;
    TintGenders(male);
    Mark(ButtonOf(RoleId_Face_Head), 1);
    // Clothes of the other gender get no mark, though their id is kept.
    if (male ? IsMaleCloth(RoleSkinId_Cloth) : IsFemaleCloth(RoleSkinId_Cloth))
      Mark(ButtonOf(RoleSkinId_Cloth), 1);
  }
  StartRoutine(ToggleGenderFaceAndClothes(SelectedGender));
}

// Takes the gender as a string of its own, because it is needed again after the wait, when the
// caller has long returned. The buttons of both genders go out, then those of the given one come
// in.
Routine UUIPlayerGetUp::ToggleGenderFaceAndClothes(std::string gendertype) {
  for (std::string_view gender : {kMale, kFemale})
    for (const Button* button : Faces(gender))
      if (!button->empty()) PopOut(this, (*button)[0].Get(), duration, OutType);
  ResetAllFaceSelected();
  for (std::string_view gender : {kMale, kFemale})
    for (const Button* button : Clothes(gender))
      if (!button->empty()) PopOut(this, (*button)[0].Get(), duration, OutType);
  ResetAllClothSelected();
  // Lets the pop-outs finish, so the two sets of buttons don't overlap.
  co_await Seconds(duration);
  for (const Button* button : Faces(gendertype))
    if (!button->empty()) PopIn((*button)[0].Get(), duration, InType);
  for (const Button* button : Clothes(gendertype))
    if (!button->empty()) PopIn((*button)[0].Get(), duration, InType);
  // The marks were cleared above, so the current look has to be marked again once its buttons are
  // back.
  SetOnGenderChange();
}

// The cloth is marked only when it belongs to the same gender as the face.
void UUIPlayerGetUp::SetOnGenderChange() {
  Mark(ButtonOf(RoleId_Face_Head), 1);
  if (IsMaleFace(RoleId_Face_Head)
          ? IsMaleCloth(RoleSkinId_Cloth)
          : IsFemaleFace(RoleId_Face_Head) && IsFemaleCloth(RoleSkinId_Cloth))
    Mark(ButtonOf(RoleSkinId_Cloth), 1);
}

// Tints and plays the particles first, then replaces the model after WaitSeconds, so that the
// effect covers the change. The old model stays in view until then.
Routine UUIPlayerGetUp::Generate3DPlayer() {
  const bool male = SelectedGender == kMale;
  if (male || SelectedGender == kFemale) {
    const std::vector<Color>& glow = male ? ColorMale : ColorFemale;
    // Two colours are needed, the start and the end of the fade; with fewer the particles keep
    // their own.
    if (PlayerBaseParticle && glow.size() >= 2) {
      PlayerBaseParticle->colorOverLifetimeStart = glow[0];
      PlayerBaseParticle->colorOverLifetimeEnd = glow[1];
    }
    if (SteamParticle) SteamParticle->startColor = male ? WindColorMale : WindColorFemale;
  }
  if (PlayerBaseParticle) PlayerBaseParticle->Play();
  if (SteamParticle) SteamParticle->Play();
  co_await Seconds(WaitSeconds);
  if (male || SelectedGender == kFemale) {
    if (Player3DObject) Destroy(Player3DObject.Get());
    Player3DObject = Scenes::Instantiate(male ? Male3DObject : Female3DObject, PlayerParent.Get());
    if (Node* model = Player3DObject.Get()) {
      model->SetLayerRecursively(SceneLayer::Player);
      model->SetLocalPosition(glm::vec3(0));
      model->SetLocalScale(glm::vec3(1));
      PlayerBody = model->Find("Body");
      PlayerHand = model->Find("Hand");
      // In the order that LookIndex counts, so index 0 is Head1. A part that the model lacks is
      // skipped by the null tests further on.
      PlayerHead = {model->Find("Head/Head1"), model->Find("Head/Head2"),
                    model->Find("Head/Head3")};
      const std::string& idle =
          male ? MalePlayerAnimationController : FemalePlayerAnimationController;
      Ref<Animation> anim = model->GetComponent<Animation>();
      if (anim && !idle.empty()) {
        if (auto clip = AnimationClip::Load(idle)) anim->AddClip(clip, kRestartState);
        anim->Play(kRestartState);
      }
    }
  }
  // A fresh model knows nothing of the player's choice, so the current ids are applied to it. They
  // are read only now, after the wait, so a look picked meanwhile is included.
  SetHeadMaterial();
  ChangePlayerFace_Head();
  ChangePlayerCloth_Hand_Body();
}

// Gives all three heads the tint of the gender, so a later change of face has only to show another
// head.
void UUIPlayerGetUp::SetHeadMaterial() {
  const Color tint = SelectedGender == kMale ? MatMaleHead : MatFemaleHead;
  if (SelectedGender != kMale && SelectedGender != kFemale) return;
  for (const Ref<Node>& head : PlayerHead) TintRenderers(head.Get(), tint);
}

void UUIPlayerGetUp::ChangePlayerFace_Head() {
  // All heads go off first, so that at most one shows. With an id outside the face ranges none
  // does.
  for (const Ref<Node>& head : PlayerHead)
    if (head) head->SetActive(false);
  if (!IsMaleFace(RoleId_Face_Head) && !IsFemaleFace(RoleId_Face_Head)) return;
  if (const Ref<Node>* head = At(PlayerHead, LookIndex(RoleId_Face_Head)); head && *head)
    (*head)->SetActive(true);
}

// Clothes are colours, not meshes: the index picks one entry for the body and one for the hands.
// An id outside the ranges leaves the model as it is, and a list that is too short leaves only its
// own part alone.
void UUIPlayerGetUp::ChangePlayerCloth_Hand_Body() {
  const bool male = IsMaleCloth(RoleSkinId_Cloth);
  if (!male && !IsFemaleCloth(RoleSkinId_Cloth)) return;
  const int32_t index = LookIndex(RoleSkinId_Cloth);
  if (const Color* body = At(male ? MatMaleBody : MatFemaleBody, index))
    TintRenderers(PlayerBody.Get(), *body);
  if (const Color* hand = At(male ? MatMaleHand : MatFemaleHand, index))
    TintRenderers(PlayerHand.Get(), *hand);
}

// The one path behind the four look buttons; `face` and `male` say which list was clicked. It
// stores the id, moves the mark, saves, and then dresses the standing model.
void UUIPlayerGetUp::ChooseLook(int32_t id, bool face, bool male) {
  if (face) {
    ResetAllFaceSelected();
    // Sets the current id and the remembered one of that gender together, so that a change of
    // gender and back finds this choice again.
    RoleId_Face_Head = (male ? malelastroleid : femalelastroleid) = id;
  } else {
    ResetAllClothSelected();
    RoleSkinId_Cloth = (male ? malelastroleskinid : femalelastroleskinid) = id;
  }
  const bool own = face ? (male ? IsMaleFace(id) : IsFemaleFace(id))
                        : (male ? IsMaleCloth(id) : IsFemaleCloth(id));
  if (own) Mark(ButtonOf(id), 1);
  SetPlayerLook();
  if (face)
    ChangePlayerFace_Head();
  else
    ChangePlayerCloth_Hand_Body();
  // Starts the idle clip again as an answer to the click. There may be no model yet while
  // Generate3DPlayer waits; it then applies the new id itself.
  if (Player3DObject)
    if (Ref<Animation> anim = Player3DObject->GetComponent<Animation>()) anim->Play(kRestartState);
}

void UUIPlayerGetUp::OnBtnMaleFaceClick(int32_t index) { ChooseLook(index, true, true); }
void UUIPlayerGetUp::OnBtnFemaleFaceClick(int32_t index) { ChooseLook(index, true, false); }
void UUIPlayerGetUp::OnBtnMaleClothClick(int32_t index) { ChooseLook(index, false, true); }
void UUIPlayerGetUp::OnBtnFemaleClothClick(int32_t index) { ChooseLook(index, false, false); }

void UUIPlayerGetUp::OnBtnMaleClick() { ChooseGender(kMale); }
void UUIPlayerGetUp::OnBtnFemaleClick() { ChooseGender(kFemale); }

void UUIPlayerGetUp::ChooseGender(std::string_view gender) {
  // A second click on the current gender would otherwise rebuild the same model and pop the
  // buttons out and in for nothing.
  if (SelectedGender == gender) return;
  const bool male = gender == kMale;
  // Both ids change before the routines start, because the model, the marks and the save all take
  // them from here.
  RoleId_Face_Head = male ? malelastroleid : femalelastroleid;
  RoleSkinId_Cloth = male ? malelastroleskinid : femalelastroleskinid;
  SelectedGender = gender;
  StartRoutine(Generate3DPlayer());
  TintGenders(male);
  StartRoutine(ToggleGenderFaceAndClothes(SelectedGender));
  SetPlayerLook();
}

void UUIPlayerGetUp::SetPlayerLook() {
  GameData& data = GameData::Instance();
  // Face and cloth are handed over as a pair, so a new face passes the current clothes along with
  // it.
  data.PlayerData().SetPlayerLook(RoleId_Face_Head, RoleSkinId_Cloth);
  data.Player_Role_LoadAfterSave();
}

void UUIPlayerGetUp::OnCloseBtnClick() {
  // Left before it opened (its tab, then another, while the list slid away): nothing to close.
  if (!GetNode().ActiveInHierarchy()) return;
  StartRoutine(EaseOutPanels());
}

Routine UUIPlayerGetUp::EaseInPanels() {
  co_await Seconds(0);
  ScaleTo(PanelPlayerPreview.Get(), 1, duration, InType);
}

// Shrinks the preview and tidies up only afterwards, so that the model stays in the picture while
// it closes.
Routine UUIPlayerGetUp::EaseOutPanels() {
  co_await Seconds(0);
  Tween* tween = ScaleTo(PanelPlayerPreview.Get(), 0, duration, OutType);
  auto close = [this] {
    GetNode().SetActive(false);
    if (PlayerBaseParticle) PlayerBaseParticle->Stop();
    if (SteamParticle) SteamParticle->Stop();
    // Gone with the page; the next InitPlayer builds a new one.
    if (Player3DObject) Destroy(Player3DObject.Get());
  };
  // Without a preview panel there is no tween whose end could close the page, so it closes at
  // once.
  if (tween == nullptr)
    close();
  else
    tween->OnComplete(this, close);
}

// Prepares the camera that films the model and, for a plain texture widget, the texture it films
// into. Without a camera it does nothing.
void UUIPlayerGetUp::CreatePlayerRenderTexture() {
  if (!PlayerCamera) return;
  PlayerCamera->GetNode().SetActive(true);
  // With no canvas the width and height keep the values they already had.
  if (UICanvas) {
    RTWidth = UICanvas->Width();
    RTwHeight = UICanvas->Height();
  }
  // A 3D view films the camera into a texture of its own that follows its size whenever its
  // anchors or the screen change it: one made here, while the page still pops in from nothing,
  // would keep the size the view had before it was anchored.
  if (dynamic_cast<UIModelView*>(RawImagePlayerPreview.Get()) != nullptr) return;
  // A texture needs a real size, so nothing is made while either side is zero or less.
  if (RTWidth <= 0 || RTwHeight <= 0) return;
  if (RawImagePlayerPreview) RawImagePlayerPreview->SetDimensions(RTWidth, RTwHeight);
  PlayerPreviewRenderTexture =
      std::make_shared<RenderTexture>(RTWidth, RTwHeight, RTDepth, "PlayerPreview");
  PlayerCamera->SetTargetTexture(PlayerPreviewRenderTexture);
  // The aspect is reset after the new target is set, so that the picture follows the texture's
  // shape and the model isn't stretched.
  PlayerCamera->ResetAspect();
  if (RawImagePlayerPreview) RawImagePlayerPreview->SetMainTexture(PlayerPreviewRenderTexture);
}

}  // namespace brisvane
