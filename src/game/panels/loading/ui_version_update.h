#pragma once
// Tells the player that a newer client exists, forced or optional, and what updating brings. The
// later button lets the start-up go on; in the forced mode only the update button is left, and the
// back key does nothing. With no reward for updating, the reward row is hidden.

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/ui/panel_base.h"

namespace brisvane {

class BubbleMgr;
class ButtonBase;
class Node;

class UIVersionUpdate : public PanelBase {
 public:
  static void Describe(Class<UIVersionUpdate>& c);

  float FadeIn() override;
  float FadeOut(bool dontDestroy) override;
  void UpdateLanguage() override;
  void OnEscapeKeyPressed() override {}

  void OnClickLater(ButtonBase* button);
  void OnClickUpdate(ButtonBase* button);
  void SetVersionUpdate();

 protected:
  void Init() override;
  void UpdateAfterStart() override { SetVersionUpdate(); }

 private:
  Node* Part(std::string_view path);

  Ref<BubbleMgr> bubbleMgr;
};

}  // namespace brisvane
