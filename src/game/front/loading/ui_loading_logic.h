#pragma once
// The loading screen of the toolkit screens and the one road between scenes: its entry points
// remember what to load and go to "Loading", where the panel carries the load out behind an eased
// progress bar. It also shows the steps of the online start-up, and three seconds after it opens
// on a visit that loads nothing of its own it starts the game offline.

#include <cstdint>
#include <string>

#include "engine/core/enum_names.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/routine.h"
#include "game/frame/base/singleton_registry.h"
#include "game/ui/panel_base.h"

namespace brisvane {

class Node;
class SceneLoad;
class TweenTextPoint;
class UILabel;
class UISlider;

class UILoadingLogic : public PanelBase {
 public:
  BRISVANE_MEMBER_ENUM(LoadType, StartGame = 1, LoadMainScene = 2, LoadGameScene = 3,
                       ReloadGame = 4)
  BRISVANE_MEMBER_ENUM(LoadStep, None = 0, UnpackLocalRs = 1, Connect = 2, CheckRsAndVersion = 3,
                       DownLoadRs = 4, LoadRs = 5, CreateAccount = 6, Login = 7, CheckRequire = 8,
                       LoadScene = 9)
  static void Describe(Class<UILoadingLogic>& c);
  ~UILoadingLogic() override;

  static void LoadToMainScene();
  static void LoadToGameScene(std::string sceneName);
  static void ReloadGame();
  static void PlayOffline();
  static void Cache_LoadStep(LoadStep step) { STARTUP_LOAD_STEP = step; }
  static UILoadingLogic* Instance() { return instance_.Get(); }
  static LoadType NET_STARTUP_LOAD_TYPE() { return STARTUP_LOAD_TYPE; }
  // Whether this visit of "Loading" is this panel's: at start-up, and once after each entry
  // point asked; the older loader takes the others.
  static bool TakesVisit();

  void SetLoadStep(LoadStep step);
  void StartLoadMainScene();
  void StartLoadGameScene(std::string sceneName);
  void StartReloadGame();
  void SetBattleSceneMode();
  // The shown progress, 0 to 1.
  float Progress() const { return progressValue; }
  bool RunsThisVisit() const { return runs_; }

  static inline RunValue<LoadType> STARTUP_LOAD_TYPE{LoadType::StartGame};
  static inline RunValue<LoadStep> STARTUP_LOAD_STEP{LoadStep::None};
  static inline RunValue<std::string> Load_SceneName;
  static inline RunValue<std::string> Text_DownLoadRs;

  LoadStep LOAD_STEP = LoadStep::None;
  float progressValue = 0;
  float loadSpeed = 2;
  Ref<SceneLoad> asyncOperation;
  int64_t alreadyDlRsSize = -1, dlRsTotalSize = -1;
  Ref<TweenTextPoint> tweenTextPoint_Des;
  Ref<Node> tLoading, tGameIcon, tProgress;
  // Reads the sheets of the match display and its result while a match loads (an inactive
  // UIAtlasWarmer), so that the battle's first frame does not read them.
  Ref<Node> battleSheets;
  Ref<UILabel> labProgress;
  Ref<UISlider> sldProgress;

 protected:
  void PanelAwake() override;
  void Init() override;
  void UpdateAfterStart() override;
  void PanelUpdate() override;
  void OnEscapeKeyPressed() override;
  void OnDestroyed() override;

 private:
  static void Request(LoadType type, std::string sceneName);
  void ShowProgress();
  void BeginLoad(std::string sceneName);
  Routine LoadScene(std::string sceneName);
  void OnOfflineSwitch();
  void ReadAhead(std::string sceneName);

  static inline Ref<UILoadingLogic> instance_;
  static inline RunValue<bool> requested_{false};  // an entry point asked for the next visit
  bool runs_ = false;
  bool loadBegun_ = false;
  Ref<SceneLoad> readAhead_;
};

}  // namespace brisvane
