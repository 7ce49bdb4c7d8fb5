#pragma once
// The three lessons of the main menu after the tutorial match: opening the prize crate, buying the
// special offer, equipping and upgrading the sight it brings. A lesson does none of the menu's
// work: it hears every click, knows the control pressed by its name, moves its hole, pointer and
// hand on to the next control, and asks the open screens to show their own masks for the step.
// A lesson that ends hands over to the next through the controller.

#include <glm/vec2.hpp>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/routine.h"
#include "game/panels/tutorial/ui_tutorial_black_mask_sc.h"
#include "game/single/tutorial_info_mgr.h"

namespace brisvane {

class ButtonBase;
class Node;

// What the lessons share: the every-click listener, added once and removed as the panel goes.
class UITutorial_MenuLesson : public UITutorial_BlackMaskSc {
 public:
  static void Describe(Class<UITutorial_MenuLesson>& c) { c.Base<UITutorial_BlackMaskSc>(); }
  float FadeIn() override { return 0; }
  float FadeOut(bool) override;
  virtual void OnClickAll(Node* clicked) = 0;

 protected:
  void Init() override;
  void OnPanelDisable() override { Listen(false); }
  void OnDestroyed() override { Listen(false); }
  virtual void Listen(bool on);
  // The prize crate's slot, if it holds a crate: its state, turning an unlock run out into
  // Box_CanOpen.
  static int32_t CrateSlotState();
  static bool CrateSlotFilled();
  float fadeOutSeconds = 0;
  RoutineRef wait_;
};

class UITutorial_OpenCrate : public UITutorial_MenuLesson {
 public:
  static constexpr float kUnlockLimit = 6, kOpenLimit = 10;  // seconds of unscaled time
  static void Describe(Class<UITutorial_OpenCrate>& c);

  void OnClickAll(Node* clicked) override;
  void OnClickCrateVs(ButtonBase* button, int32_t slotId, int32_t state);
  void OnClickUnlock();
  void OnClickImmOpen();
  void OnClickOpen();
  void Init_To_CrateVs();
  void CrateVs_To_Unlock();
  void Unlock_To_ImmOpen();
  void ImmOpen_To_Open();
  void Open_To_None();

  static inline glm::vec2 mask_CrateVsExtent{200, 340}, mask_UnlockExtent{192, 72},
      mask_ImmOpenExtent{192, 72}, mask_OpenExtent{192, 72};
  Ref<Node> tAnchorCrateVs, tPositionCrateVs, tGestureCrateVs;
  Ref<Node> tAnchorUnlock, tPositionUnlock, tGestureUnlock;
  Ref<Node> tAnchorImmOpen, tPositionImmOpen, tGestureImmOpen;
  Ref<Node> tAnchorOpen, tPositionOpen, tGestureOpen;
  // The way of opening the player chose: immOpen or open.
  TutorialCrateStep tutorialCrateStep = TutorialCrateStep::none;

 protected:
  void UpdateAfterStart() override { Init_To_CrateVs(); }
  void PanelUpdate() override;
  void Listen(bool on) override;

 private:
  Routine UnlockWait();
  Routine OpenWait();
};

class UITutorial_SpecialOffer : public UITutorial_MenuLesson {
 public:
  static constexpr float kPurchaseLimit = 10;  // seconds of unscaled time
  static void Describe(Class<UITutorial_SpecialOffer>& c);

  void OnClickAll(Node* clicked) override;
  void OnWindowClose(UIPanelType type);
  void Init_To_Store();
  void Store_Complete();
  void Store_To_SpecialOffer();
  void SpecialOffer_To_Purchase();
  void Purchase_To_Confirm();
  void Confirm_To_None();

  glm::vec2 mask_ExtentStore{184.8f, 148.8f}, mask_ExtentSpecialOffer{237.6f, 336},
      mask_ExtentPurchase{286, 78}, mask_ExtentConfirm{233.99998f, 78};
  Ref<Node> tAnchorStore, tPositionStore, tGestureStore;
  Ref<Node> tAnchorSpecialOffer, tPositionSpecialOffer, tGestureSpecialOffer;
  Ref<Node> tAnchorPurchase, tPositionPurchase, tGesturePurchase;
  Ref<Node> tAnchorConfirm, tPositionConfirm, tGestureConfirm;

 protected:
  void UpdateAfterStart() override;
  void Listen(bool on) override;

 private:
  Routine PurchaseWait();
};

class UITutorial_EquipUpgrade : public UITutorial_MenuLesson {
 public:
  static void Describe(Class<UITutorial_EquipUpgrade>& c);

  void OnClickAll(Node* clicked) override;
  // The arsenal's sight list has laid out the lesson's sight: the window opens on its card.
  void SetWeaponWindowPosition(Node* node);
  void Init_To_Arsenal();
  void Arsenal_Complete();
  void Arsenal_To_EquippedTab();
  void EquippedTab_To_SelectedCard();
  void SelectedCard_Complete();
  void SelectedCard_To_WeaponWindow();
  void WeaponWindow_To_Equip();
  void Equip_To_Upgrade();
  void Upgrade_To_None();

  glm::vec2 mask_ExtentArsenal{184.8f, 148.8f}, mask_ExtentEquippedTab{240, 74.4f},
      mask_ExtentSelectedCard{184.8f, 234}, mask_ExtentWeaponWindow{184.8f, 234},
      mask_ExtentEquip{192, 72}, mask_ExtentUpgrade{192, 72}, mask_ExtentConfirm{234, 78},
      mask_NoneExtent{1000, 1600};
  Ref<Node> tAnchorArsenal, tPositionArsenal, tGestureArsenal;
  Ref<Node> tAnchorEquippedTab, tPositionEquippedTab, tGestureEquippedTab;
  Ref<Node> tAnchorSelectedCard, tPositionSelectedCard, tGestureSelectedCard;
  Ref<Node> tAnchorWeaponWindow, tPositionWeaponWindow, tGestureWeaponWindow;
  Ref<Node> tAnchorEquip, tPositionEquip, tGestureEquip;
  Ref<Node> tAnchorUpgrade, tPositionUpgrade, tGestureUpgrade;
  Ref<Node> tAnchorConfirm, tPositionConfirm, tGestureConfirm;

 protected:
  void UpdateAfterStart() override { Init_To_Arsenal(); }
};

}  // namespace brisvane
