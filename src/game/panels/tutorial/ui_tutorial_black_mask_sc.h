#pragma once
// The base of the lessons that point at one control: a dark mask over the whole screen with an
// elliptical hole that jumps or glides to a rectangle, a text pointer that hangs under a node after
// a delay, and a hand that plays under a node after a delay. The mask only shows the way: touches
// pass through it to the screen below, whose own mask decides what can be pressed.

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/core/ref.h"
#include "engine/motion/key_curve.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "game/ui/panel_base.h"

namespace brisvane {

class Material;
class Node;
class UIWidget;

// The mask itself: it keeps the hole's rectangle (lower-left corner and size, in the mask's
// units), glides it, and hands the ellipse inscribed in it to the mask's material every frame.
class TutorialBlackMaskSc : public Component {
 public:
  static constexpr int state_fix = 0, state_change = 1;
  static void Describe(Class<TutorialBlackMaskSc>& c);

  // A hole of size (ex, ey) centred on (x, y), at once.
  void SetFixedArea(float x, float y, float ex, float ey);
  void SetFixedArea(glm::vec4 rect, float ex, float ey);
  // The same, gliding there from the hole as it is now in `time` seconds.
  void SetMoveToArea(float x, float y, float ex, float ey, float time);
  void SetMoveToArea(glm::vec4 rect, float ex, float ey, float time);
  void SetExit(bool shown);
  void UpdateTweenArea();
  // The ellipse's foci and half long axis, as the material receives them.
  struct Ellipse {
    glm::vec2 focus1{0}, focus2{0};
    float a = 0;
  };
  static Ellipse EllipseOf(float px, float py, float width, float height);

  KeyCurve animationCurve{{{0, 0, 1, 1}, {1, 1, 1, 1}}};  // the glide: a straight line
  float px = -240, py = -400, width = 480, height = 800;
  int state = state_fix;
  glm::vec4 startVec4{0}, finalVec4{0}, tweenVec4{0};
  float value = 0;
  float durationTime = 0;

 protected:
  void OnStarted() override;
  void OnFrame() override;

 private:
  Ref<UIWidget> tex;
  std::shared_ptr<Material> material_;
};

class UITutorial_BlackMaskSc : public PanelBase {
 public:
  BRISVANE_MEMBER_ENUM(PointMode, Point_Down = 0, Point_Up = 1)
  static constexpr int Max_Wrap_Num = 16, Max_Wrap_Length = 240;
  static void Describe(Class<UITutorial_BlackMaskSc>& c);

  // The node's place in the space of its grandparent, the screen-fitting node of the anchors.
  static glm::vec2 GetPositionOfTran(Node* node);
  // The hole at a place of the anchors' node, scaled as that node fits the screen.
  void TutorialBlackMaskSc_SetFixedArea(float x, float y, glm::vec3 extent);
  void TutorialBlackMaskSc_SetMoveToArea(float x, float y, glm::vec3 extent, float time);
  void Do_SetPoint(float delay, Node* tParent, std::string strInfo, PointMode pointMode,
                   bool isPreClose);
  void SetPoint(Node* tParent, const std::string& strInfo, PointMode pointMode);
  void ClosePoint(bool isTween);
  void Do_SetGesture(float delay, Node* tParent, bool isPreClose);
  void SetGesture(Node* tParent);
  void CloseGesture(bool isTween);
  // Pointer and hand gone at once.
  void CloseAll() {
    ClosePoint(false);
    CloseGesture(false);
  }
  // The hole at a position node (GetPositionOfTran), at once or gliding.
  void HoleAt(Node* position, glm::vec2 extent);
  void GlideTo(Node* position, glm::vec2 extent, float time);
  // A pointer whose text is a text key, relabelled when the language changes.
  void PointAt(float delay, Node* anchor, std::string_view key,
               PointMode mode = PointMode::Point_Down);
  void UpdateLanguage() override;

  // The pointer's show: past 1 (about 1.16 at 0.83), then back to 1.
  KeyCurve animCurve{{{0, 0, 0, 0}, {1, 1, -2, -2}}};
  Ref<TutorialBlackMaskSc> tutorialBlackMaskSc;
  Ref<Node> tAdapteS;  // the screen-fitting node of the anchors
  Ref<Node> gTutorialPointDown, gTutorialPointUp, gTutorialGesture;
  Ref<Node> run_gTutorialPointDown, run_gTutorialPointUp, run_gTutorialGesture;
  Ref<Node> m_Point_TParent;
  std::string m_StrInfo;
  std::string pointKey_;  // the key of m_StrInfo, when it came from one
  PointMode m_PointMode = PointMode::Point_Down;
  float point_time = -1, point_delayTime = 0;
  Ref<Node> m_Gesture_TParent;
  float gesture_time = -1, gesture_delayTime = 0;

 protected:
  // The anchors' node's scale in the mask's units: the screen's self rate where it fits itself.
  float AnchorsScale() const;
  // Every open screen shows or hides its own tutorial mask for the step now.
  static void Refresh();
  // The lesson is over: it no longer stays over other screens, and closes.
  void CloseLesson();

 private:
  Routine PointWait();
  Routine GestureWait();
  // The pointer's text, on one centred line or wrapped, and its plate around it.
  static void WritePoint(Node& point, const std::string& strInfo);
  static Ref<Node> Hang(Ref<Node>& live, const Ref<Node>& original, Node* parent);
};

}  // namespace brisvane
