#pragma once
// The page that confirms a social network's link: the player's picture, cups and name, and
// Continue, which reloads the game. The back key is ignored: Continue is the only way out.

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/ui/ui_dialog.h"

namespace brisvane {

class AvatarNodeSc;
class Node;
class UILabel;

class UISecuredSuccess : public UIDialog {
 public:
  static void Describe(Class<UISecuredSuccess>& c);

  float FadeIn() override;
  void UpdateVal() override;
  void UpdateLanguage() override;
  void OnEscapeKeyPressed() override {}

  void OnClickContinue();

 private:
  Ref<AvatarNodeSc> avatarModeSc;
  Ref<UILabel> labCup, labName;
  Ref<Node> title, continueInfo;
  bool delaysSet_ = false;
};

}  // namespace brisvane
