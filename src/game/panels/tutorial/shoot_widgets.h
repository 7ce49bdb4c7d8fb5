#pragma once
// The small parts of the shooting lesson's heads-up panel: the press-and-hold hand, the retry
// banner that tells the player to try again after a miss, the closing banner, and the two bullet
// marks that count the wind shots.

#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class Node;
class UILabel;
class UISprite;

class ShootPressHold : public Component {
 public:
  static void Describe(Class<ShootPressHold>& c);
  void Init() {}
  // Shows the hand and plays its tweens from the start.
  void ShowPressHold();
  void HidePressHold();

  Ref<Node> gGesture;
};

class ShootRetry : public Component {
 public:
  static constexpr float kShownSeconds = 1.2f, kGoneSeconds = 0.2f;
  static void Describe(Class<ShootRetry>& c);
  void Init();
  // Shows the banner; 1.2 s later it hides, and 0.2 s after that onHideUp fires.
  void ShowRetry();
  void HideRetry();
  void HideUp() { onHideUp.Fire(); }
  void ShowUp() {}

  Ref<Node> tRetry;
  Event<> onHideUp;

 private:
  Routine Showing();
};

class ShootComplete : public Component {
 public:
  static void Describe(Class<ShootComplete>& c);
  void Init();
  void OnClickScreen();
  void ShowComplete();
  void HideComplete();
  void ShowUp() {}
  void HideUp() {}

  Ref<Node> tFloor, tLabArea;
  Ref<UILabel> lanComplete, labPlayMatch, labTapToContinue;
};

class BulletShootSign : public Component {
 public:
  static void Describe(Class<BulletShootSign>& c);
  void Init() { ResetShootSign(); }
  void ResetShootSign();
  // The first call marks the first sign as shot, the second the second.
  void SetShootSign();

  Ref<UISprite> sprShootSign1, sprShootSign2;
  int shootSignTimes = 0;
  std::string strBulletShootSignName = "zidan_01";
  std::string strUnBulletShootSignName = "zidan_02";
};

}  // namespace brisvane
