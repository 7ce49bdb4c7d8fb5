#pragma once
// The level list of the older front end: 120 buttons made one a frame from a hidden template,
// each showing its lock or its stars, and the list scrolled to the last unlocked level once all
// are made. A button starts its level through the loading scene.

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace brisvane {

class Node;
class UIButton;
class UILabel;
class UIScrollView;

class UUILevelButton : public Component {
 public:
  static void Describe(Class<UUILevelButton>& c);

  // Reads the level's stars: locked below 0, else open with that many stars lit.
  void UpdateButtonInfo();
  // Lights the first n stars; the others keep their template state.
  void SetStarsInfo(int32_t n);
  void OnLevelButtonClick() { StartLevel(LevelIndex); }
  // Starts level n of the single-player game, as its button does.
  static void StartLevel(int32_t n);

  static inline Ref<UUILevelButton> Instance;
  int32_t LevelIndex = 0;
  bool isLocked = true;
  Ref<UILabel> TextLevelNo;
  Ref<Node> LevelLock, StarPanel;
  Ref<Node> NextMark;  // shown on the last unlocked level
  std::vector<Ref<Node>> StarIcon;

 protected:
  void OnStarted() override { Instance = this; }

 private:
  bool listening_ = false;
};

class UUILevels : public Component {
 public:
  static void Describe(Class<UUILevels>& c);

  // Scrolls the list so that the button sits near the top of the view.
  void SnapToOccupied(Node* button);

  static inline Ref<UUILevels> Instance;
  Ref<Node> LevelBtn;        // the first level's button, the template of the others
  Ref<Node> LevelContainer;  // the grid the buttons go in
  Ref<UIScrollView> ScrollView;
  std::vector<Ref<UUILevelButton>> AllLevelButton;

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  Routine InitLevels();
};

}  // namespace brisvane
