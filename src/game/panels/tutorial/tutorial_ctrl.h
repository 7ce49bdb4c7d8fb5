#pragma once
// The tutorial's conductor in the scenes "TutorialMatch" and "MainUI": as the scene starts it
// opens the lesson that belongs to the scene and the stage (the match rules, or the menu lesson
// of the stage), it hands one menu lesson over to the next, starts the match tracker and runs the
// name lesson. It also carries the hand-overs between scenes: from the shooting lesson to the
// tutorial match, and from the chooser of "MainUI" to the scene where the stage is played.

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/frame/base/singleton.h"
#include "game/ui/ui_panel_type.h"

namespace brisvane {

class Node;

class TutorialCtrl : public Singleton<TutorialCtrl> {
 public:
  static void Describe(Class<TutorialCtrl>& c) { (void)c; }

  void Init_To_OpenCrate();
  void OpenCrate_To_SpecialOffer();
  void SpecialOffer_To_EquipUpgrade();
  void Go_MatchShoot();
  // The name lesson, from the main menu's pop-up chain.
  void Go_AlterName();
  void OnWindowClose(UIPanelType type);
  // The arsenal's sight list reports the card of the lesson's sight to the equip lesson.
  void SetWeaponWindowPosition(Node* node);

  // After the shooting lesson: the tutorial match is played in a scene of its own.
  static void GoToTutorialMatch();
  // The chooser of "MainUI" asks where the stage is played: true when it has left for the
  // shooting lesson's range or for "TutorialMatch", false when the stage belongs to the lobby
  // (or no stage runs).
  static bool HandOver();
  // A lesson of the stage is played in the lobby.
  static bool InLobbyStage();

  bool IsOpenCrate = false;
  bool IsSpecialOffer = false;

 protected:
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  Routine Opening();
  void Open(UIPanelType type);
};

}  // namespace brisvane
