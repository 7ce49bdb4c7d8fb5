#pragma once
// The arsenal's preview: the chosen gun assembled with its parts in 3D and drawn by its own
// camera into a texture on the page, which a swipe turns; its title, five statistics bars read
// from the tables (each with its rating out of 100), and the buy or use button with the price,
// or the stage it needs while the player has not reached it.

#include <cstdint>
#include <memory>

#include "engine/core/ref.h"
#include "engine/motion/tween_ease.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/front/arsenal/uui_arsenal_setup.h"

namespace brisvane {

class Camera;
class Node;
class ParticleSystem;
class RenderTexture;
class UILabel;
class UISlider;
class UITexture;

// The five bars of a gun as the tables give them at its first level.
struct GunStats {
  float range = 0, speed = 0, zoomIn = 0, stability = 0, stamina = 0;
};

class UUIPreviewSelected : public Component {
 public:
  static void Describe(Class<UUIPreviewSelected>& c);
  ~UUIPreviewSelected() override;

  // Range and stability are the gun's reach and accuracy, speed its power, stamina its
  // magazine, zoom its sight's; all zero for ids the tables lack.
  static GunStats StatsOf(int32_t gunId, int32_t sightId);
  // A statistic as its bar shows it: the share of the best of the list, 0 to 100.
  static int32_t StatRating(float value, float best);
  // Whether a balance pays a price; equal pays.
  static bool CanPay(int64_t coins, int64_t gems, int32_t cashPrice, int32_t coinPrice);

  void UpdatePreview(UUIArsenalSetup* uuiarsenal);
  void SetupUpPurchaseInfo();
  void InitGun();
  void InitBullet(UUIArsenalSetup* item);
  void InitScope(UUIArsenalSetup* item);
  void InitMuzzle(UUIArsenalSetup* item);
  void InitSupportplat(UUIArsenalSetup* item);
  void InitHandle(UUIArsenalSetup* item);
  void DoArsenalShine();
  void Instantial3DPreviewObject();
  void OnBtnPurchaseClick();
  void OnBtnUsethisClick() { SetThisOccupied(); }
  void OnSwipeDown() { isSwipeActive = true; }
  void OnSwipeUp() { isSwipeActive = false; }
  void UnlockThisItem();
  void SetThisOccupied();
  void UpdateOccuiedInPrefrence();
  // The preview animator's two states: reset (false) puts the model back, the animation (true)
  // swings it in.
  void PlayPreviewState(bool animate);

  static inline Ref<UUIPreviewSelected> Instance;
  int32_t ID = 0;
  Ref<UUIArsenalSetup> _uuiarsenalsetup;
  Ref<UITexture> PreviewRendureTexture;
  Ref<Camera> PreviewCamera;
  std::shared_ptr<RenderTexture> WeaponRenderTexture;
  Ref<Node> Object3D, ObjectPostion, AnimatorWeapon3D, GunLight;
  Ref<ParticleSystem> ParticleOccupiedEffect;
  Ref<Node> BtnUseThis, BtnPurchase, LockedLabel, OccupiedLabel;
  Ref<UILabel> TextTitle;
  Ref<Node> PartScopePosition, PartSPPosition, PartHandlePosition, PartMuzzlePosition;
  int32_t CurrentLevel = 0, MinLevelRequire = 0;
  Ref<Node> PlusObj, PanelCoin, PanelUnlockAfterLevel, PanelNotEnoughMoney;
  Ref<UILabel> ValueCash, ValueCoin, TextMinLevelNumber;
  Ref<UILabel> TextInfoRange, TextInfoSpeed, TextInfoZoomIn, TextInfoStability, TextInfoStamina;
  Ref<UISlider> SliderInfoRange, SliderInfoSpeed, SliderInfoZoomIn, SliderInfoStability,
      SliderInfoStamina;
  Ref<ParticleSystem> PSRange, PSSpeed, PSZoomIn, PSStability, PSStamina;
  float AnimationSpeed = 0.25f;
  Ease AnimationInType = Ease::OutBack, AnimationOutType = Ease::InBack;
  float RotationSpeed = 0.4f;  // degrees per layout pixel of drag
  Ease SwipeAnimationType = Ease::OutQuad;
  float SwipeSpeed = 0.1f;
  bool isSwipeActive = false, isSwipeComplete = true;

 protected:
  void OnStarted() override;
  void OnFrame() override;

 private:
  void CreateWeaponRenderTexture();
  Ref<Node> AddPart(UUIArsenalSetup* item, Node* mount);
  Routine ResetBeforeUpdate();
  Routine InitInfo();
};

}  // namespace brisvane
