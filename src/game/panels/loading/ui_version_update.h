#pragma once
// Tells the player that a newer client exists, forced or optional, and what updating brings. The
// later button lets the start-up go on; in the forced mode only the update button is left, and the
// back key does nothing. With no reward for updating, the reward row is hidden.

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/ui/panel_base.h"

namespace brisvane {

class BubbleMgr;
class Node;
class UILabel;
class UISprite;

class UIVersionUpdate : public PanelBase {
 public:
  static void Describe(Class<UIVersionUpdate>& c);

  float FadeIn() override;
  float FadeOut(bool dontDestroy) override;
  void UpdateLanguage() override;
  void OnEscapeKeyPressed() override {}

  void OnClickLater();
  void OnClickUpdate();
  void SetVersionUpdate();

 protected:
  void UpdateAfterStart() override { SetVersionUpdate(); }

 private:
  Ref<BubbleMgr> bubbleMgr;
  Ref<Node> title, hintInfo, rewardInfo, rewardRow, btnLater, btnUpdate, laterInfo, updateInfo;
  Ref<UILabel> goodsNum;
  Ref<UISprite> goodsIcon;
};

}  // namespace brisvane
