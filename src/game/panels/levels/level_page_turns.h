#pragma once
// Page turns of the engine-UI screens: one page slides out to its parking place beside the shown
// one as the next slides in, easing each frame. OfflineLevels_MyCode and GameUIExtraCode turn the
// pages of 20 levels and light the shown page's dot; MatchField_MyCode turns the arena panels.
// StageButton is a stage button's plain record.

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class Node;

class PageTurn : public Component {
 public:
  static void Describe(Class<PageTurn>& c);

  void Next();
  void Previous();

  int CurIndex = 0;                      // the shown page
  std::string SetablePosition = "NONE";  // "NONE", "NEXT" or "PREVIOUS"
  Ref<Node> LeftPosition, RightPosition;

 protected:
  explicit PageTurn(int lastPage) : lastPage_(lastPage) {}
  virtual std::vector<Ref<Node>>& Pages() = 0;
  // The shown page changed from `from`.
  virtual void Turned(int /*from*/) {}
  void OnStarted() override;
  void OnFrame() override;

 private:
  Node* Page(int index);
  int lastPage_;
};

// The dots of the pages of levels.
class LevelPageTurn : public PageTurn {
 public:
  static void Describe(Class<LevelPageTurn>& c);
  void OnNextLevelGroup() { Next(); }
  void OnPreviousLevelGroup() { Previous(); }

  std::vector<Ref<Node>> Panel20Levels, ObjPagination;
  Color DefaultColorPagination{1, 1, 1, 0.4f}, CurrentColorPagination{1, 1, 1, 1};

 protected:
  LevelPageTurn() : PageTurn(5) {}
  std::vector<Ref<Node>>& Pages() override { return Panel20Levels; }
  void Turned(int from) override;
};

class OfflineLevels_MyCode : public LevelPageTurn {
 public:
  static void Describe(Class<OfflineLevels_MyCode>& c);
};

class GameUIExtraCode : public LevelPageTurn {
 public:
  static void Describe(Class<GameUIExtraCode>& c);
};

class MatchField_MyCode : public PageTurn {
 public:
  static void Describe(Class<MatchField_MyCode>& c);
  MatchField_MyCode() : PageTurn(8) {}
  void OnNextMatchField() { Next(); }
  void OnPreviousMatchField() { Previous(); }

  std::vector<Ref<Node>> PanelMatchFields;
  // Kept for the screen's data; the turn does not use them.
  Color ColorClassMode, ColorRushMode;
  Ref<Node> ClassModeSelectedArrow, RushModeSelectedArrow;

 protected:
  std::vector<Ref<Node>>& Pages() override { return PanelMatchFields; }
};

class StageButton : public Component {
 public:
  static void Describe(Class<StageButton>& c);
  int buttonIndex = 0;
  Ref<Node> btnSprite, btnLabel;
};

}  // namespace brisvane
