#pragma once
// The small widgets that the notification overlay pools and places: a text bubble with an
// arrow (TextPoint), the bullet's anti-wind card (BulletAntiwindInfo) and the mission-progress
// notice (MissionNotify).

#include <string>
#include <utility>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace brisvane {

class AchCfgItem;
class BulletCfgItem;
class UILabel;
class UISlider;
class UISprite;
class UIWidget;

// A text bubble: a "Down" and an "Up" branch, each a floor sprite and an "Info" label, of which
// the pointing direction shows one.
class TextPoint : public Component {
 public:
  BRISVANE_MEMBER_ENUM(PointDir, Down = 0, Up = 1)
  static void Describe(Class<TextPoint>& c);

  void SetTextInfo(PointDir dir, const std::string& text);
  // Every widget of the bubble at its template's depth plus the anchor's: the same depths at
  // every show, however often the bubble has been pooled.
  void PlaceAbove(int anchorDepth);

  Ref<Node> down, up;
  Ref<UILabel> downInfo, upInfo;
  int Max_Wrap_Num = 20;      // characters a line may hold before the label wraps
  int Max_Wrap_Length = 250;  // the wrapping label's width

 private:
  std::vector<std::pair<Ref<UIWidget>, int>> ownDepths_;  // taken at the first show
  Ref<UILabel> shown_;                                    // the label used last
};

class BulletAntiwindInfo : public Component {
 public:
  static void Describe(Class<BulletAntiwindInfo>& c);
  // The bullet's anti-wind, one decimal; the description keeps its template text.
  void SetInfo(const BulletCfgItem& bullet);

  Ref<UILabel> AntiWindDes, AntiWindNum;
};

class MissionNotify : public Component {
 public:
  BRISVANE_MEMBER_ENUM(NotifyType, FirstAppear = 0, Complete_Half = 1, Complete_All = 2)
  static void Describe(Class<MissionNotify>& c);

  // Fills the notice from the achievement's row and rolls its bar and count from the old
  // progress to the new in a second of real time; both are clamped to the row's target.
  void SetInfo(const AchCfgItem& row, float oldProgress, float newProgress);

  Ref<UILabel> MissionName, MissionDescription, ProgressNumber;
  Ref<UISprite> MissionICON, MissionICONLv;
  Ref<UISlider> MissonProgress;
};

}  // namespace brisvane
