#pragma once
// Fitting objects laid out for 720 x 1280 (aspect 0.5625) to the real screen as they are made:
// stretching or shrinking scales, widening a panel's clip region, and undoing a stretch where an
// element must keep its proportions.

#include "engine/core/enum_names.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "game/frame/base/singleton_registry.h"

namespace brisvane {

class UIPanel;

class AdapteScreen : public Component {
 public:
  BRISVANE_MEMBER_ENUM(AdapteMode, FullScreen = 1, Horizontal = 2, Vertical = 3, SelfAdaption = 4,
                       ResetScale = 5, NoAdaption = 6)
  static void Describe(Class<AdapteScreen>& c);
  static constexpr int STANDARD_SCREEN_WIDTH = 720, STANDARD_SCREEN_HEIGHT = 1280;

  // The screen's aspect over 0.5625 on screens narrower than the design, else 1; taken once.
  static float AdapteSelfRate();
  // Width over height of the screen.
  static float Aspect();

  AdapteMode Adapte_Mode = AdapteMode::FullScreen;

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  static RunValue<float> adapteSelfRate;
};

// Widens (Horizontal, on wider screens) or heightens (Vertical, on narrower ones) a panel's clip.
class AdaptePanel : public Component {
 public:
  BRISVANE_MEMBER_ENUM(Movement, Horizontal = 1, Vertical = 2, Null = 3)
  static void Describe(Class<AdaptePanel>& c);

  Movement movement = Movement::Vertical;
  Ref<UIPanel> m_Panel;

 protected:
  void OnCreated() override;
};

// Stretches x by the screen's aspect over 0.6, for content laid out for 480 x 800.
class AdaptPanelScale : public Component {
 public:
  static void Describe(Class<AdaptPanelScale>&) {}

 protected:
  void OnStarted() override;
};

// Keeps a widget's designed width under a stretched panel.
class SpriteAdapt : public Component {
 public:
  static void Describe(Class<SpriteAdapt>&) {}

 protected:
  void OnStarted() override;
};

// Evens out the world scale of a scroll view's panel along its axis and keeps its cells' size:
// SubPanelPosition for the toolkit's scroll view, SubPanelPositionSelf for the game's own.
class SubPanelPosition : public Component {
 public:
  static void Describe(Class<SubPanelPosition>&) {}

 protected:
  void OnStarted() override;
};

class SubPanelPositionSelf : public Component {
 public:
  static void Describe(Class<SubPanelPositionSelf>&) {}

 protected:
  void OnStarted() override;
};

}  // namespace brisvane
