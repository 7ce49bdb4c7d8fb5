#pragma once
// The looks screen of the older front end: a gender, then one of three faces and one of three
// clothes, shown on a live model that a camera draws into a texture. Every choice is saved in
// the player record at once. Face ids 10001-10003 are male and 10004-10006 female; clothes ids
// 20001-20003 male and 20004-20006 female.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/motion/tween_ease.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace brisvane {

class Camera;
class Node;
class ParticleSystem;
class RenderTexture;
class UITexture;
class UIWidget;

class UUIPlayerGetUp : public Component {
 public:
  static void Describe(Class<UUIPlayerGetUp>& c);
  ~UUIPlayerGetUp() override;

  static constexpr std::string_view kMale = "Male";
  static constexpr std::string_view kFemale = "Female";
  static bool IsMaleFace(int32_t id) { return id >= 10001 && id <= 10003; }
  static bool IsFemaleFace(int32_t id) { return id >= 10004 && id <= 10006; }
  static bool IsMaleCloth(int32_t id) { return id >= 20001 && id <= 20003; }
  static bool IsFemaleCloth(int32_t id) { return id >= 20004 && id <= 20006; }
  // 0 to 2 within its gender; -1 for an id of no look.
  static int32_t LookIndex(int32_t id);

  void InitPlayer(int32_t roleid, int32_t roleskinid);
  void OnBtnMaleClick();
  void OnBtnFemaleClick();
  void OnBtnMaleFaceClick(int32_t index);
  void OnBtnFemaleFaceClick(int32_t index);
  void OnBtnMaleClothClick(int32_t index);
  void OnBtnFemaleClothClick(int32_t index);
  void OnCloseBtnClick();
  void SetPlayerLook();
  void SetSelected_OnInit();
  void ResetAllFaceSelected();
  void ResetAllClothSelected();
  void SetOnGenderChange();
  void ChangePlayerFace_Head();
  void ChangePlayerCloth_Hand_Body();
  void SetHeadMaterial();
  void CreatePlayerRenderTexture();

  static inline Ref<UUIPlayerGetUp> Instance;
  std::string SelectedGender;
  int32_t RoleId_Face_Head = 0, RoleSkinId_Cloth = 0;
  int32_t malelastroleid = 10001, malelastroleskinid = 20001;
  int32_t femalelastroleid = 10004, femalelastroleskinid = 20004;

  std::string Male3DObject, Female3DObject;                                    // model templates
  std::string MalePlayerAnimationController, FemalePlayerAnimationController;  // idle clips
  Ref<Node> PlayerParent, Player3DObject, PlayerBody, PlayerHand;
  std::vector<Ref<Node>> PlayerHead;
  Color MatMaleHead = Color::White(), MatFemaleHead = Color::White();
  // Tints of the body and hand materials, by clothes index.
  std::vector<Color> MatMaleBody, MatMaleHand, MatFemaleBody, MatFemaleHand;

  Ref<Camera> PlayerCamera;
  Ref<UIWidget> UICanvas;  // its rectangle sizes the texture
  int32_t RTWidth = 0, RTwHeight = 0, RTDepth = 24;
  std::shared_ptr<RenderTexture> PlayerPreviewRenderTexture;
  Ref<UITexture> RawImagePlayerPreview;
  Ref<Node> PanelPlayerPreview;
  // The glow at the shooter's feet, tinted over its life from the first colour of the sex's pair
  // to the second, and the steam behind, in the sex's colour; both play as a shooter comes in.
  Ref<ParticleSystem> PlayerBaseParticle, SteamParticle;
  std::vector<Color> ColorMale, ColorFemale;
  Color WindColorMale = Color::White(), WindColorFemale = Color::White();
  float WaitSeconds = 0.2f;

  // Element 0 is the button, element 1 its selection marker.
  std::vector<Ref<Node>> BtnMaleFace1, BtnMaleFace2, BtnMaleFace3, BtnFemaleFace1, BtnFemaleFace2,
      BtnFemaleFace3, BtnMaleCloth1, BtnMaleCloth2, BtnMaleCloth3, BtnFemaleCloth1, BtnFemaleCloth2,
      BtnFemaleCloth3;
  Ref<UIWidget> SelectedMale, SelectedFemale;
  Color ColorSelected = Color::White(), ColorDefault = Color::White();
  float duration = 0.25f;
  Ease InType = Ease::OutBack, OutType = Ease::InQuad;

 protected:
  void OnCreated() override { Instance = this; }
  void OnStarted() override { CreatePlayerRenderTexture(); }

 private:
  using Button = std::vector<Ref<Node>>;
  std::vector<const Button*> Faces(std::string_view gender) const;
  std::vector<const Button*> Clothes(std::string_view gender) const;
  const Button* ButtonOf(int32_t id) const;
  void Mark(const Button* button, float scale);
  void ChooseGender(std::string_view gender);
  void TintGenders(bool male);
  void ChooseLook(int32_t id, bool face, bool male);
  Routine Generate3DPlayer();
  Routine EaseInPanels();
  Routine EaseOutPanels();
  Routine ToggleGenderFaceAndClothes(std::string gendertype);
};

}  // namespace brisvane
