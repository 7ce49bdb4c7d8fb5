#pragma once
// The two steps of asking for a store rating: UIRate asks whether the player enjoys the game
// (not really: refused for the day; yeah: the second step), UIRateFiveStars asks for five stars
// (OK: the rating is done for good and the device is asked to rate; the cross just closes).

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/ui/ui_dialog.h"

namespace brisvane {

class Node;

class UIRate : public UIDialog {
 public:
  static void Describe(Class<UIRate>& c);

  float FadeIn() override;
  void UpdateLanguage() override;

  void OnClickNotReally();
  void OnClickYeah();

 private:
  Ref<Node> title, enjoyGame, notReallyInfo, yeahInfo;
};

class UIRateFiveStars : public UIDialog {
 public:
  static void Describe(Class<UIRateFiveStars>& c);

  void UpdateLanguage() override;

  void OnClickOk();
  void OnClickCross();

 private:
  Ref<Node> title, giveFiveStars, okInfo;
};

}  // namespace brisvane
