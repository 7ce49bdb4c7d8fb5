#pragma once
// The dialog that the start-up offers when the first connection to the game server fails: play
// offline, or try again. It is a main panel, so the back key leaves it open.

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/ui/panel_base.h"

namespace brisvane {

class BubbleMgr;
class Node;

class UINetWorkError : public PanelBase {
 public:
  static void Describe(Class<UINetWorkError>& c);

  float FadeIn() override;
  float FadeOut(bool dontDestroy) override;
  void UpdateLanguage() override;

  void OnClickPlayInOffline();
  // With no start-up machine to connect again, there is nothing to retry: the game plays offline.
  void OnClickRetry();

  static constexpr float kOfflineDelay = 0.3f;  // seconds after the dialog starts to close
  static constexpr float kRetryDelay = 0.1f;

 private:
  Ref<BubbleMgr> bubbleMgr;
  Ref<Node> title, message, offlineInfo, retryInfo;
  bool delaysSet_ = false;
};

}  // namespace brisvane
