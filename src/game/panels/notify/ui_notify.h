#pragma once
// The notification overlay of a scene: short-lived notices drawn above the screens. It pools and
// places the crate-contents cards, the bullet's anti-wind card, the coin and gem flights towards
// the currency bar and the text bubbles, and shows the press-back-again-to-exit prompt, the
// shortage and free-text toasts and the mission notice. Panels, cells and the player's records
// reach it through Instance, which opens it on first use; a scene without a panel manager has
// none. A press anywhere closes what the last press did not open.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/ref.h"
#include "engine/scene/class_info.h"
#include "game/frame/base/state.h"
#include "game/panels/notify/notify_widgets.h"
#include "game/ui/panel_base.h"

namespace brisvane {

class BoxCfgItem;
class BulletCfgItem;
class GoldParticleSc;
namespace UserItem {
struct AchStateItem;
}

class UINotify : public PanelBase {
 public:
  BRISVANE_MEMBER_ENUM(CrateRewardType, FreeCrate = 0, AccWinCrate = 1, ComCrate = 2)
  BRISVANE_MEMBER_ENUM(CrateRewardAdapteMode, AnchorPoint = 0, SetPos = 1)
  static void Describe(Class<UINotify>& c);

  // The scene's overlay, opened at once on first use; none without a panel manager.
  static UINotify* Instance();

  void EnableCrateReward(CrateRewardType type, Node* target, const BoxCfgItem* box,
                         CrateRewardAdapteMode mode);
  void EnableBulletAntiwind(const BulletCfgItem* bullet, Node* target);
  // Flies coins (currency 0) or gems (1) from origin to target, one to five emitters by amount.
  void EnableCurrenryParticle(int32_t currency, int64_t amount, Node* origin, Node* target);
  void EnableExitGame();
  bool IsShowingExitGame() const { return isShowingExitGame; }
  // The back key on a screen that leaves the game: a second press while the exit notice shows
  // quits, else the notice shows. Nothing happens in a scene without an overlay.
  static void BackToExit();
  void EnableConsumeResult(State::ConsumeResult result);
  void EnableFloatingText(const std::string& text);
  void EnableMissionNotify(const UserItem::AchStateItem* state, float oldProgress,
                           float newProgress, MissionNotify::NotifyType type);
  bool IsShowingMissionNotify() const { return isShowingMissionNotify; }
  // Shows a bubble at the anchor, or takes away the one that it already holds.
  void EnableTextPoint(TextPoint::PointDir dir, const std::string& text, Node* anchor);
  // The one new-crate bubble, which presses leave alone.
  void EnableNewBoxTextPoint(TextPoint::PointDir dir, const std::string& text, Node* anchor);
  void DisableNewBoxTextPoint();
  bool IsShowingNewBoxTextPoint() const { return isShowingNewBoxTextPoint; }

  // Set by the caller that claims a reward; the next currency flight starts there.
  Ref<Node> m_TOriginCurrenryParticle;

  // The templates and fixed parts, bound by the overlay's template.
  Ref<Node> crateRewardTemplate;
  Ref<BulletAntiwindInfo> bulletAntiwindTemplate;
  Ref<GoldParticleSc> goldTemplate, diamondTemplate;
  Ref<Node> exitGame;
  Ref<Node> consumeResultTemplate;  // a toast, with its text on the label "Info"
  Ref<MissionNotify> missionNotify;
  Ref<TextPoint> textPointTemplate;
  Ref<Node> container;              // the overlay's own layer, where SetPos cards go
  float stayTimeExitGame = 2;       // seconds
  float stayTimeMissionNotify = 2;  // seconds of real time

  void Init() override;

 protected:
  void OnDestroyed() override;

 private:
  void OnClickScreen(Node* pressed, bool isPressed);
  static void Place(Node& card, Node& target);
  Ref<Node> Take(std::vector<Ref<Node>>& freeList, const Node& original);
  void ShowToast(const std::string& text, float seconds);
  void ReturnTextPoint(Node& bubble);
  Routine PlayFlights(std::vector<Ref<Node>> emitters, int32_t currency);
  Routine PlayCollectSounds(int32_t currency, float flySeconds, int emitters);
  Routine HideMissionNotify();

  std::vector<Ref<Node>> crateInUse, crateFree, goldInUse, goldFree, diamondInUse, diamondFree,
      textPointInUse, textPointFree;
  bool lockCrateReward = false;
  bool lockBulletAntiwind = true;
  bool lockTextPoint = false;
  Ref<Node> bulletAntiwind, newBoxTextPoint;
  bool isShowingExitGame = false;
  bool isShowingMissionNotify = false;
  bool isShowingNewBoxTextPoint = false;
  TimedCallRef exitHide_;

  static Ref<UINotify>& instance();
};

}  // namespace brisvane
