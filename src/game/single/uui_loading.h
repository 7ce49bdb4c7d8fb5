#pragma once
// The loader of the older screens: it reads the scene named under "Scene Name" (a first start
// when none is stored), reads the tables on a first start, types what it loads and shows the
// background load's progress on a bar and as a percentage.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace brisvane {

class SceneLoad;
class UILabel;
class UISlider;

class UUILoading : public Component {
 public:
  static void Describe(Class<UUILoading>& c);

  // "Start" reads the tables and opens the menu, "Home" opens the menu, any other text is a scene.
  void Identify_Loadable_Scene(std::string text);
  void LoadHome();
  void LoadGamePlay(std::string sceneName);

  // The shown fraction of a background load: the engine's progress stops at 0.9 until it switches.
  static float ShownProgress(float loadProgress);
  // The percentage text of a shown fraction, rounded half to even.
  static std::string PercentText(float shown);

  Ref<UISlider> LoadingProgress;
  Ref<UILabel> TextPercentageValue;
  std::vector<Ref<UILabel>> TextLoading;  // two labels of one text

 protected:
  void OnStarted() override;

 private:
  Routine Run();
  // Types the key's text into both labels while the scene loads behind.
  Routine Load(std::string sceneName, std::string key, std::vector<std::string> args);
  Routine Follow(Ref<SceneLoad> load);
};

}  // namespace brisvane
