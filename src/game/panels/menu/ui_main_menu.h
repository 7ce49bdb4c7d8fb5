#pragma once
// The lobby's bar along the bottom of the main scene: the offline levels (the road to a stage),
// the arsenal and the store. It comes with the scene, not through the panel manager, whose data
// and badge broadcasts reach it after the open panels. It answers the back key on the home page
// with the exit notice and shows the arsenal's red point.

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/routine.h"
#include "game/frame/base/scene_name_util.h"
#include "game/ui/panel_base.h"

namespace brisvane {

class ButtonBase;
class Node;

class UIMainMenu : public PanelBase {
 public:
  static void Describe(Class<UIMainMenu>& c);
  // The bar of the current scene, or null.
  static UIMainMenu* Instance() { return instance_.Get(); }

  void OnOfflineBtnClick();
  void OnArsenalBtnClick();
  void OnStoreBtnClick();
  // Refuses a click on the tab whose index is curPressedBtnIndex; otherwise lights the clicked
  // tab alone.
  bool IsBtnClickValid(ButtonBase* button);
  // The home page is no tab of the bar: back on it, no tab is lit.
  void HideHighlights();
  // The offline-levels click, from code.
  void OnOfflineClick();
  // Loads the battle scene of that kind after two seconds.
  void LoadGameScene(SceneNameUtil::SceneType sceneType);
  void SetRedPoint();

  void UpdateNotify() override { SetRedPoint(); }
  void OnEscapeKeyPressed() override;

  // Element 0 is the tab's button, element 1 its highlight.
  std::vector<Ref<Node>> BtnOffline, BtnArsenal, BtnStore;
  Ref<Node> sprRedPointArsenal;
  int curPressedBtnIndex = -1;

 protected:
  void PanelAwake() override { instance_ = this; }
  void Init() override;
  void UpdateAfterStart() override;

 private:
  Routine DelayLoad(SceneNameUtil::SceneType sceneType);

  static inline Ref<UIMainMenu> instance_;
};

}  // namespace brisvane
